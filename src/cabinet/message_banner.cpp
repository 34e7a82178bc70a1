#include "src/cabinet/message_banner.h"

#include "engine/core/game_object.h"

namespace bv::game {

void MessageBanner::start() {
  if (!claim_singleton(instance, this)) return;
  if (auto* banner = BannerObject.get()) banner->set_active(false);
}

void MessageBanner::reset() {
  instance = nullptr;
  Text.clear();
}

}  // namespace bv::game
