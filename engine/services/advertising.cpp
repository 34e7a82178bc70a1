/*
 * Keeps the process-wide advertising service in a function-local static; set destroys the previous
 * one, so pointers from get then dangle.
 */
#include "engine/services/advertising.h"

namespace bv {
namespace {
std::unique_ptr<AdvertisingService>& slot() {
  static std::unique_ptr<AdvertisingService> s;
  return s;
}
}  // namespace

AdvertisingService* AdvertisingService::get() {
  return slot().get();
}

void AdvertisingService::set(std::unique_ptr<AdvertisingService> service) {
  slot() = std::move(service);
}

}  // namespace bv
