#pragma once
// The extras' static state back to its initial values, for a fresh world.
namespace bv::game {
void reset_extras_statics();
}
