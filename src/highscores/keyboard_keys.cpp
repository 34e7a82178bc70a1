#include "src/highscores/keyboard_keys.h"

#include <cctype>
#include <string_view>

namespace bv::game {

KeyTable MakeKeys() {
  KeyTable keys;
  int at = 0;
  const auto add = [&](int32_t index, std::string name, char16_t character) {
    keys[size_t(at++)] = {index, nullptr, std::move(name), character, {}};
  };
  // Digits, then the letters row by row as they sit on the keyboard.
  constexpr std::string_view kTyped = "0123456789qwertyuiopasdfghjklzxcvbnm";
  for (char c : kTyped)
    add(at, std::string("Key ") + c, char16_t(std::toupper(static_cast<unsigned char>(c))));
  add(36, "Key space", u' ');
  add(36, "Key del", u' ');
  add(36, "Key done", u' ');
  add(kEndOfKeys, "xxx", u'x');
  return keys;
}

}  // namespace bv::game
