#pragma once

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class Button;
class Widget;
enum class GrantKind;

/// The shop: a sideways list of offers, and a little money for an ad.
class Shope : public Component {
public:
    static constexpr float kFreeMoney = 500;

    Ref<Widget> content;  ///< Of a scroll view.

    void FreeCoints();
    /// Moves the list's left edge to `target`, which is negative to show later offers.
    void ScrollTo(int target);
};

/// Gives a grant for a rewarded ad.
class GrantOffer : public Component {
public:
    GrantKind kind{};
    const Setting<int>* flag = nullptr;  ///< The entitlement that ends the offer; none if it can be taken again.
    Ref<Button> button;
    Ref<Node> ownedMark;

private:
    void onStart() override;
    void onEnable() override { onUpdate(); }
    /// One grant may set the flags of several offers.
    void onUpdate() override;
    void request();
};

}  // namespace blorvik
