#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace blorvik {

class Animator;
class NavAgent;
class Text;

/// A clockwork mouse that scurries from one random place to the next. Its parent is the machine.
class Mouse : public Component {
public:
    static constexpr float kOutsideZ = 6.16F;  ///< In the parent's space: where it stands once it has rolled out.

    float runawayDistance = 6;  ///< Metres that one run may take it.
    float lookingSpeed = 10;
    Vec3 runawayDestination{0};
    bool isMove = false;

    void MouseMoveStart();
    void ResetMouse();

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void MovingtheObjectRandomly();
    void StayAndMove();
    void halt();

    Ref<NavAgent> agent;
    Vec3 startPos{0};
    float time = 0;  ///< Seconds since this run began.
};

/// Lets its mice run about the floor until its clock runs out.
class MouseMachine : public Component {
public:
    static constexpr float kGameSeconds = 45;

    Ref<Animator> anim;  ///< With the bool "isOpen".
    std::vector<Ref<Node>> Mouse;
    Ref<Node> PlayBtn, TutorialPanel, InGame, Particles;
    Ref<Text> TimerTxt;
    float Playtime = kGameSeconds;  ///< Seconds left.
    bool isPlaying = false;

    /// Starts the clock and shows the tutorial.
    void PlayGame();
    /// Lets the mice out.
    void StartGame();
    void StopGame();
    void PlayBtnStatus(bool en);
    void MouseMove();
    void DoorClose();

private:
    void onUpdate() override;
    void showTime();
};

}  // namespace blorvik
