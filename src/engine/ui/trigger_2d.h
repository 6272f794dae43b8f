#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/ui/widget.h"

namespace blorvik {

/// A disc round a widget's centre that notices others moving into it.
class Trigger2D : public Component {
public:
    float radius = 10;  ///< Canvas units.
    /// Those that it looks out for. With none it is only something to be met, and costs nothing.
    std::vector<Ref<Trigger2D>> watched;
    Event<Trigger2D&> onEnter;

private:
    void onEnable() override;
    void onUpdate() override;

    /// Where each watched one was in the last frame, seen from this one; none while either was not shown.
    std::vector<std::optional<Vec2>> lastSeen_;
};

}  // namespace blorvik
