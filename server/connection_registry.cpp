#include "server/connection_registry.h"

namespace bv::server {

ConnectionRegistry::ConnectionRegistry(std::size_t total, std::size_t per_address)
    : total_(total), per_address_(per_address) {}

ConnectionRegistry::Admission ConnectionRegistry::admit(const std::string& address, Closer close,
                                                        Clock::time_point now) {
  std::lock_guard lock(mutex_);
  Admission admission;
  if (closed_) return admission;
  auto count = per_address_count_.find(address);
  if (count != per_address_count_.end() && count->second >= per_address_) {
    auto same_address = sheddable_by_address_.find(address);
    if (same_address == sheddable_by_address_.end() || !shed_from(same_address->second, admission))
      return admission;
  }
  if (entries_.size() >= total_ && !shed_from(sheddable_, admission)) return admission;
  admission.id = next_id_++;
  auto entry = entries_.emplace(admission.id, Entry{address, std::move(close), false, now}).first;
  order(entry);
  ++per_address_count_[address];
  return admission;
}

void ConnectionRegistry::progress(std::uint64_t id, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(id);
  if (entry == entries_.end() || entry->second.handling) return;
  unorder(entry);
  entry->second.last_progress = now;
  order(entry);
}

void ConnectionRegistry::set_handling(std::uint64_t id, bool handling, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(id);
  if (entry == entries_.end() || entry->second.handling == handling) return;
  if (handling) unorder(entry);
  entry->second.handling = handling;
  entry->second.last_progress = now;
  if (!handling) order(entry);
}

void ConnectionRegistry::remove(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(id);
  if (entry != entries_.end()) forget(entry);
}

std::vector<ConnectionRegistry::Closer> ConnectionRegistry::close_all() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  std::vector<Closer> closers;
  for (auto& [id, entry] : entries_) closers.push_back(std::move(entry.close));
  entries_.clear();
  sheddable_.clear();
  sheddable_by_address_.clear();
  per_address_count_.clear();
  return closers;
}

std::size_t ConnectionRegistry::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::uint64_t ConnectionRegistry::shed() const {
  std::lock_guard lock(mutex_);
  return shed_;
}

// `order` may be gone once the shed connection is forgotten.
bool ConnectionRegistry::shed_from(Order& order, Admission& admission) {
  if (order.empty()) return false;
  auto entry = entries_.find(order.begin()->second);
  admission.evicted.push_back(std::move(entry->second.close));
  forget(entry);
  ++shed_;
  return true;
}

void ConnectionRegistry::order(Entries::iterator entry) {
  const std::pair key{entry->second.last_progress, entry->first};
  sheddable_.insert(key);
  sheddable_by_address_[entry->second.address].insert(key);
}

void ConnectionRegistry::unorder(Entries::iterator entry) {
  const std::pair key{entry->second.last_progress, entry->first};
  sheddable_.erase(key);
  auto by_address = sheddable_by_address_.find(entry->second.address);
  by_address->second.erase(key);
  if (by_address->second.empty()) sheddable_by_address_.erase(by_address);
}

void ConnectionRegistry::forget(Entries::iterator entry) {
  if (!entry->second.handling) unorder(entry);
  auto count = per_address_count_.find(entry->second.address);
  if (--count->second == 0) per_address_count_.erase(count);
  entries_.erase(entry);
}

}  // namespace bv::server
