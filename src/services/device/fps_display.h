#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class Text;

/// A debugging aid: shows the frame time and rate, and lifts the limit on the rate.
class fpsDisplay : public Component {
public:
    Ref<Text> label;

private:
    void onUpdate() override;

    float deltaTime = 0;  ///< Smoothed, in seconds of game time.
};

}  // namespace blorvik
