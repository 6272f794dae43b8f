#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

/// Tells the player by a toast when the game's progress can no longer be saved, as on a full disk: once, and once
/// more only after a save has worked again.
class SaveNotice : public Component {
public:
    static constexpr std::string_view kText = "The game could not be saved.";

private:
    void onCreate() override;
    void tell();
};

}  // namespace blorvik
