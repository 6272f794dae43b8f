#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace blorvik {

class JavaObject;

/// Shows Android toasts. It lasts for the whole run.
class Toaster : public Object {
public:
    std::shared_ptr<JavaObject> currentActivity;
    bool isLongToast = false;  ///< Not heeded: every toast is short.

    void showToast(std::string_view text) const;
    void ToggleToastLength() { isLongToast = !isLongToast; }
};

/// Provides the toaster, which goes on working after the component's scene is gone.
class ToastUtils : public Component {
public:
    /// That of the component created last.
    static inline Ref<Toaster> Instance;

private:
    void onCreate() override;
};

}  // namespace blorvik
