#pragma once

namespace blorvik {

/// Plays the game as the command line asks and returns the exit code. Whatever goes wrong is one line on stderr,
/// and once the game has begun, a message box too, unless a number of frames was asked for.
int run(int argc, const char* const* argv);

/// From here on, a fault that ends the process at once, by std::terminate, still writes what is stored.
void keepStoredOnFatalErrors();

}  // namespace blorvik
