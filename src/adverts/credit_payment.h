#pragma once
// Credit given away (a reward, a wheel prize, the free credit): added to the credit meter, or,
// when no scene shows one, to the stored credit itself; stored and saved at once either way, with
// whatever else the caller has set in the store since its last save.
#include <cstdint>

namespace bv::game {

// Returns the credit after the payment.
int32_t pay_credit(int32_t add);

}  // namespace bv::game
