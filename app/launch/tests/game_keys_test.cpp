// The keys page: while the game scene shows, each key means one thing (the recall view and the
// help scene have their own keys, which take over while they show).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "app/launch/game_entry.h"

namespace bv::app {
namespace {

bool own_view(const std::string& action) {
  return action.starts_with("Recall:") || action.starts_with("Help:");
}

TEST(GameKeys, EachKeyOfTheGameSceneHasOneMeaningOnTheKeysPage) {
  std::map<std::string, std::string> meaning;
  for (const auto& line : key_help()) {
    if (own_view(line.action)) continue;
    std::istringstream keys(line.keys);
    for (std::string key; std::getline(keys, key, '/');) {
      key.erase(0, key.find_first_not_of(' '));
      key.erase(key.find_last_not_of(' ') + 1);
      const auto [it, added] = meaning.emplace(key, line.action);
      EXPECT_TRUE(added) << key << ": " << it->second << " and " << line.action;
    }
  }
  EXPECT_EQ(meaning["A"], "Auto start, or gamble the win");
  EXPECT_EQ(meaning["Z"], "Gamble: red");
}

}  // namespace
}  // namespace bv::app
