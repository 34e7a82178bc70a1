#pragma once
// Starting helper programs without a shell, so no argument is ever parsed as a command line.
#include <string>
#include <vector>

namespace bv {

// Starts argv[0] (looked up in PATH) with the other elements as its arguments, in a new session,
// without waiting for it to finish and without leaving a zombie. Returns an empty string once
// the program is running, else the reason it could not be started.
std::string spawn_detached(const std::vector<std::string>& argv);

}  // namespace bv
