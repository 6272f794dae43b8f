/*
 * `ToastUtils` gives a long-lived `Toaster` the current activity, and the toaster builds each
 * toast from it through the Java bridge.
 */
#include "services/device/toast.h"

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "services/keep_for_run.h"

namespace blorvik {

void Toaster::showToast(std::string_view text) const {
    constexpr std::string_view kToastClass = "android.widget.Toast";
    if (!currentActivity) return;
    try {
        JavaBridge& java = device().java();
        const JavaValue context = currentActivity->call("getApplicationContext");
        const JavaValue javaText = java.create("java.lang.String", {std::string(text)});
        const JavaValue duration = java.staticField(kToastClass, "LENGTH_SHORT");
        // `makeText` only builds the toast; it takes `show` to put it on screen.
        java.callStatic(kToastClass, "makeText", {context, javaText, duration}).object()->call("show");
    } catch (const JavaError& error) {
        logWarning("The toast could not be shown: {}", error.what());
    }
}

void ToastUtils::onCreate() {
    // Each component created adds another toaster and points `Instance` at it; earlier ones stay
    // alive.
    Instance = keepForRun<Toaster>();
    Instance->currentActivity = device().java().currentActivity();
}

}  // namespace blorvik
