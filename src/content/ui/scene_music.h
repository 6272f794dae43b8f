#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace blorvik {

/// Has the audio service play a tune for as long as its node is active.
class SceneMusic : public Component {
public:
    explicit SceneMusic(std::string_view tune) : tune_(tune) {}

private:
    void onEnable() override { setUpdating(true); }
    void onUpdate() override;
    void onDisable() override;

    Sound tune_;
};

}  // namespace blorvik
