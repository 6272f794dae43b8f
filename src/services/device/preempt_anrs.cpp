/*
 * Calls static methods of the Java class `ANRSupervisor`, at start and from a test button, and
 * turns a Java error into a logged warning.
 */
#include "services/device/preempt_anrs.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"

namespace blorvik {
namespace {

// Methods run in the order given, and the first to throw ends the list: if `create` fails, `start`
// is not called.
void callSupervisor(std::initializer_list<std::string_view> methods) {
    try {
        for (const std::string_view method : methods) device().java().callStatic("ANRSupervisor", method);
    } catch (const JavaError& error) {
        logWarning("The watchdog could not be reached: {}", error.what());
    }
}

}  // namespace

void PreemptANRs::onStart() {
    node().keepAcrossScenes();
    callSupervisor({"create", "start"});
}

void PreemptANRs::OnTestButtonClicked() {
    callSupervisor({"start", "generateANROnMainThreadTEST"});
}

}  // namespace blorvik
