#pragma once

#include "frontend/rewards/spin_wheel.h"

namespace blorvik {

/// The prize wheel over a shaded screen, complete and wired. It begins hidden: activate its node to open it.
Korvanne::SpinWheelController& addWheelWindow(Node& screen);

}  // namespace blorvik
