#pragma once

#include <stdexcept>
#include <string>

namespace blorvik {

/// A mistake in how a scene was built or used: a missing node, an unset reference, a wrong name.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something outside the game keeps it from running. The text is the one line that the player is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace blorvik
