#pragma once

#include "engine/scene/component.h"

namespace blorvik {

/// Starts the Java side's watchdog for a main thread that has stopped responding.
class PreemptANRs : public Component {
public:
    /// Stalls the main thread on purpose, to try the watchdog.
    void OnTestButtonClicked();

private:
    void onStart() override;
};

}  // namespace blorvik
