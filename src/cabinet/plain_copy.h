#pragma once
// Credit and bank keep their last positive value as a plain copy in the engine's settings
// store, from which they are restored once when the start-up code reports a change of the
// device's operating system (the secured store does not survive such a change).
#include <cstdint>

#include "src/cabinet/meter.h"

namespace bv::game {

// The set-up of a meter with a plain copy under `plain_key`: in the fast test mode the stored
// value is forced to `fast_value` first; then the value is read, and either copied (when
// positive) or restored from the copy once (when First::RestoreValues), clearing the copy.
void load_with_plain_copy(StoredMeter& meter, const char* plain_key, int32_t fast_value);
// After every change: a positive value becomes the plain copy.
void keep_plain_copy(const StoredMeter& meter, const char* plain_key);

}  // namespace bv::game
