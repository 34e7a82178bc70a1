#pragma once
// The cabinet's static state back to its initial values, for a fresh world.
namespace bv::game {
void reset_cabinet_statics();
}
