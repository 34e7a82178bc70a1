#pragma once
// Credit and bank keep a plain copy of their value in the engine's settings store, from which
// they are restored when the start-up code reports that the secured store did not carry over
// (a change of the device's operating system, or the store's files lost). The copy is signed with
// the secured store's key material and only believed beside the record of the first-run gift
// (First::FirstRunGiftRecorded), so neither an edited value nor a removed gift record makes money.
#include <cstdint>
#include <optional>

#include "src/cabinet/meter.h"

namespace bv::game {

// The set-up of a meter with a plain copy under `plain_key`: in the fast test mode the stored
// value is forced to `fast_value` first; then the value is read, and when the store holds none
// and First::RestoreValues is set, restored from a trusted copy (the copy stays: it is the value).
void load_with_plain_copy(StoredMeter& meter, const char* plain_key, int32_t fast_value);
// After every change: the value becomes the plain copy, signed. With saves deferred (the
// simulator's throwaway store) only the last value of each copy is kept, for flush_plain_copies.
void keep_plain_copy(const StoredMeter& meter, const char* plain_key);
// Signs and writes the copies kept back while saves were deferred; before the run's last save.
void flush_plain_copies();
// The copy when it is signed by this device's store and within the meter's range; otherwise
// nothing, logged when a copy was there.
std::optional<int32_t> trusted_plain_copy(const StoredMeter& meter, const char* plain_key);

}  // namespace bv::game
