#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"

namespace blorvik {

/// A keyframed motion of named joints. A joint is any node at or below the one that plays the clip, and ""
/// is that node itself. Keys are relative to the joint's rest pose (how it stood when it was bound), so one clip
/// fits bodies of different builds. Times are in seconds. Keying a track again replaces it.
///
///     Clip("Wave", 1).looped().turn("Arm", {{0, {0, 0, 0}}, {0.5F, {0, 0, 40}}, {1, {0, 0, 0}}}).event(0.5F, "Hi")
class Clip {
public:
    enum class Channel : std::uint8_t { Move, Turn, Scale, Value };

    struct Track {
        std::string joint;
        Channel channel;
        Curve3 curve;
    };

    struct Marker {
        float time;
        std::string name;
    };

    using Keys = std::vector<Key<Vec3>>;

    Clip(std::string name, float length);

    /// Call it before adding tracks, so that they run smoothly through the seam.
    Clip& looped();
    Clip& move(std::string joint, const Keys& metres);   ///< Added to the rest position.
    Clip& turn(std::string joint, const Keys& degrees);  ///< Euler angles on top of the rest rotation.
    Clip& scale(std::string joint, const Keys& factors);
    /// A plain number, such as an opacity, for whoever binds `name` on the player. It rests at 0.
    Clip& value(std::string name, const std::vector<Key<float>>& keys);
    /// One sine wave `centre + swing * sin(360 * (cycles * time / length + phase))` over the whole clip.
    Clip& wave(Channel channel, std::string joint, Vec3 center, Vec3 swing, int cycles = 1, float phase = 0);
    Clip& event(float time, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Marker>& events() const { return events_; }

private:
    Clip& add(Channel channel, std::string joint, const Keys& keys);

    std::string name_;
    float length_;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Marker> events_;
};

/// The hashed name of a parameter, state or event. Strings convert by themselves, literals at no cost.
struct AnimId {
    constexpr AnimId(std::string_view name) {
        for (char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    constexpr AnimId(const char* name) : AnimId(std::string_view(name)) {}
    AnimId(const std::string& name) : AnimId(std::string_view(name)) {}

    bool operator==(const AnimId&) const = default;

    std::uint32_t hash = 2166136261u;
};

/// What a listener hears when a clip passes one of its events.
struct AnimEvent {
    float weight;  ///< The clip's share of a cross-fade, 0 to 1. Of two blended clips only the heavier one speaks.
};

}  // namespace blorvik
