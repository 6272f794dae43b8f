#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace blorvik {

/// What one part of a frame's drawing cost, summed over the frames since the clock was last cleared.
struct PassTime {
    std::string name;
    double wall = 0;       ///< Milliseconds.
    double processor = 0;  ///< Milliseconds over all the process's threads, the driver's included.
};

/// Splits the drawing of frames into its passes, for measuring. Each lap waits until the driver has drawn everything,
/// which keeps the driver from working on two passes at once, so a frame takes longer while one is in use.
class PassClock {
public:
    /// Waits for the driver, then starts the first lap of a frame.
    void start();
    /// Waits for the driver and books the time since the last lap to `pass`, with what its details have taken.
    void lap(std::string_view pass);
    /// Books the time since the last lap to one detail of the pass under way, such as a shader.
    void lapDetail(std::string_view detail);
    void clear();

    /// In the order first booked.
    const std::vector<PassTime>& passes() const { return passes_; }
    const std::vector<PassTime>& details() const { return details_; }

private:
    struct Reading {
        double wall = 0, processor = 0;
    };
    static Reading read();
    Reading sinceLastLap();
    static void book(std::vector<PassTime>& times, std::string_view name, Reading spent);

    Reading last_;
    Reading detailed_;  ///< Of the pass under way.
    std::vector<PassTime> passes_;
    std::vector<PassTime> details_;
};

/// Laps the clock if there is one.
inline void lap(PassClock* clock, std::string_view pass) {
    if (clock) clock->lap(pass);
}

}  // namespace blorvik
