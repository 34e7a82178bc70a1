#pragma once
// The on-screen keyboard's 40 keys: digits, the three letter rows, space, delete and done, and
// an end marker ("xxx", Index 99). Key objects are named in lower case ("Key q") and type
// upper-case letters.
#include <array>
#include <cstdint>
#include <string>

namespace bv {
class GameObject;
}

namespace bv::game {

inline constexpr int MAXKEYS = 40;
inline constexpr int kEndOfKeys = 99;

struct key_struct {
  int32_t Index = 0;
  GameObject* game_object = nullptr;  // not filled
  std::string name_txt;
  char16_t character = u' ';
  std::array<float, 3> Startpos{};  // not used
};

using KeyTable = std::array<key_struct, MAXKEYS>;

KeyTable MakeKeys();

}  // namespace bv::game
