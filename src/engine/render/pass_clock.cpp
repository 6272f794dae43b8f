/*
 * Measures laps as differences between successive readings of two clocks, each taken after
 * glFinish, so that queued GL work counts in the lap that issued it. start() takes the first
 * reading and each lap replaces it, so no time is booked to two passes. Details go into a list of
 * their own and also add up in detailed_, which the next lap() gives to its pass and clears.
 */
#include "engine/render/pass_clock.h"

#include <algorithm>
#include <ctime>

#include "engine/render/gl.h"

namespace blorvik {
namespace {

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

PassClock::Reading PassClock::read() {
    glFinish();
    return {milliseconds(CLOCK_MONOTONIC), milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

void PassClock::start() {
    last_ = read();
    detailed_ = {};
}

PassClock::Reading PassClock::sinceLastLap() {
    const Reading now = read();
    const Reading spent{now.wall - last_.wall, now.processor - last_.processor};
    last_ = now;
    return spent;
}

void PassClock::book(std::vector<PassTime>& times, std::string_view name, Reading spent) {
    auto found = std::ranges::find(times, name, &PassTime::name);
    if (found == times.end()) found = times.insert(times.end(), {.name = std::string(name)});
    found->wall += spent.wall;
    found->processor += spent.processor;
}

void PassClock::lap(std::string_view pass) {
    const Reading spent = sinceLastLap();
    // Details of 2 ms and 3 ms, then 1 ms until this call, book 6 ms to the pass.
    book(passes_, pass, {spent.wall + detailed_.wall, spent.processor + detailed_.processor});
    detailed_ = {};
}

void PassClock::lapDetail(std::string_view detail) {
    const Reading spent = sinceLastLap();
    book(details_, detail, spent);
    detailed_.wall += spent.wall;
    detailed_.processor += spent.processor;
}

void PassClock::clear() {
    passes_.clear();
    details_.clear();
}

}  // namespace blorvik
