#pragma once
// The base game's static state back to its initial values, for a fresh world.
namespace bv::game {
void reset_basegame_statics();
}
