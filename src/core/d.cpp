/*
 * Logs a failed check as an error and goes on, pausing only on request.
 */
#include "src/core/d.h"

namespace bv::game {

void D::Assert(bool condition, std::string_view message, bool pause_on_fail) {
  if (condition) return;
  Log::error("assert failed! " + std::string(message));
  if (pause_on_fail) Log::debugger_pause();
}

}  // namespace bv::game
