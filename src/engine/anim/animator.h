#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/callback.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace blorvik {

struct AnimGraph;
/// Finished states and clips, shared by every body that moves alike. See graph.h.
using AnimGraphPtr = std::shared_ptr<const AnimGraph>;

class Playback;

/// A component that moves on in the frame's animation step, while it is enabled.
class Animated : public Component {
public:
    float speed = 1;
    TimeBase timeBase = TimeBase::Game;

protected:
    void onEnable() override;

private:
    friend class Animation;
    virtual void advance(float seconds) = 0;

    bool listed_ = false;
};

/// What an `Animator` and a `ClipPlayer` share: they pose the joints below their node and tell of clip events.
/// Disabling one freezes it; deactivating its node also sends it back to its first state.
class ClipDriver : public Animated {
public:
    ClipDriver();
    ~ClipDriver() override;

    /// Listens to the clip event of that name.
    void on(AnimId event, Callback<AnimEvent> listener);
    /// Gives a clip's value track somewhere to go. `set` is skipped once `owner` is gone.
    void bindValue(AnimId name, Object& owner, std::function<void(float)> set);
    /// Puts the joints back in their rest pose, starts over, and looks for the joints afresh, active ones first.
    void rebind();

    /// If above 0, metres round the node within which all of its body and its shadow lie. While none of that is on
    /// the screen, time, states and events go on, but the joints are left as they are: for crowds, whose joints
    /// nothing else reads. Bodies on a stage are always posed.
    float posedInViewWithin = 0;

protected:
    void onDisable() override;
    void advance(float seconds) override;

    std::unique_ptr<Playback> playback_;

private:
    Event<AnimId, AnimEvent> clipEvent_;
};

/// Plays a graph of states, steered by parameters. A parameter that the graph lacks is ignored and reads as 0.
class Animator : public ClipDriver {
public:
    void setGraph(AnimGraphPtr graph);

    void setFloat(AnimId name, float value);
    void setInt(AnimId name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(AnimId name, bool value) { setFloat(name, value ? 1.0F : 0.0F); }
    void setTrigger(AnimId name) { setFloat(name, 1); }
    float getFloat(AnimId name) const;
    bool getBool(AnimId name) const { return getFloat(name) != 0; }

    /// Plays a state from its start, in whichever layer has it. An unknown name is a warning.
    void play(std::string_view state);
    /// Whether some layer is in that state or fading into it.
    bool isIn(AnimId state) const;

    /// Turns the graph's head towards a world point. Call it every frame; the head eases back when the calls stop.
    void lookAt(Vec3 point);
};

/// Plays one named clip at a time and holds its last pose: doors, locks, camera shakes, screen fades.
class ClipPlayer : public ClipDriver {
public:
    std::string playOnEnable;  ///< A clip's name, or empty.

    void setClips(std::vector<Clip> clips);

    /// Starts the clip, unless it is playing already. An unknown name is a warning.
    void play(std::string_view clip);
    bool isPlaying() const;
    bool isPlaying(AnimId clip) const;
    /// Seconds; 0 for an unknown name.
    float length(AnimId clip) const;

private:
    void onEnable() override;
};

}  // namespace blorvik
