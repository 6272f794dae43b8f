#pragma once

#include "engine/scene/component.h"

namespace blorvik {

class Image;
class Text;

/// A progress bar that fills at a steady pace and loads nothing.
class LoadingDelayNew : public Component {
public:
    Ref<Image> SliderBar;
    Ref<Text> loadingText;
    float Loading_Time = 1.2F;  ///< A speed: tenths of the bar a second.

private:
    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;
};

}  // namespace blorvik
