#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class Button;
class Text;

/// The speed shop's counter: opens its panel once each time the player steps up to it.
class BUySeeds : public Component {
private:
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool once = false;
};

/// One item of the speed shop.
class MakeBuyPlantButton : public Component {
public:
    float SpeedINC = 0;  ///< m/s.
    float SpeedPrice = 0;
    Ref<Button> buyWithCashButton;
    Ref<Text> priceText;

    void BuyWithCash();

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace blorvik
