#pragma once

#include "frontend/rewards/spin_wheel.h"

namespace blorvik {

/// The prize wheel on a screen of its own, complete and wired. It begins hidden: activate its node to open it.
Korvanne::SpinWheelController& addWheelWindow(Node& screen);

}  // namespace blorvik
