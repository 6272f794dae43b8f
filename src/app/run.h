#pragma once

namespace blorvik {

/// Plays the game as the command line asks and returns the exit code. Whatever goes wrong is one line on stderr.
int run(int argc, const char* const* argv);

}  // namespace blorvik
