#include <gmock/gmock.h>

#include "app/launch/game_entry.h"
#include "engine/config/settings.h"

namespace bv::app {
namespace {

// The game talks to its server over HTTP(S) only: any other scheme stops the start.
TEST(ServerUrl, OnlyHttpAndHttpsAddressesAreTaken) {
  const struct {
    const char* url;
    bool taken;
  } cases[] = {{"", true},
               {"https://pots.example:8443", true},
               {"http://127.0.0.1:8080", true},
               {"ftp://pots.example", false},
               {"file:///etc/passwd", false},
               {"pots.example:8080", false}};
  for (const auto& c : cases) {
    config::Settings settings(game_setting_specs());
    config::CommandLine line;
    line.overrides.emplace_back("server_url", c.url);
    const auto errors = settings.load(line);
    EXPECT_EQ(errors.empty(), c.taken) << c.url;
    if (!c.taken) {
      EXPECT_THAT(errors.front(), ::testing::HasSubstr("an http:// or https:// address")) << c.url;
    }
  }
}

}  // namespace
}  // namespace bv::app
