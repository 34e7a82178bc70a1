/*
 * Decides which connections may stay, with one mutex guarding all the state. admit() and
 * close_all() hand closers back instead of calling them, so one that leads to remove() does not
 * lock the mutex twice. per_address_count_ mirrors entries_, and longest_idle() and forget() rely
 * on their caller holding the lock.
 */
#include "server/connection_registry.h"

namespace bv::server {

ConnectionRegistry::ConnectionRegistry(std::size_t total, std::size_t per_address)
    : total_(total), per_address_(per_address) {}

ConnectionRegistry::Admission ConnectionRegistry::admit(const std::string& address, Closer close,
                                                        Clock::time_point now) {
  std::lock_guard lock(mutex_);
  Admission admission;
  if (closed_) return admission;
  auto make_room = [&](const std::string& from) {
    auto idle = longest_idle(from);
    if (idle == entries_.end()) return false;
    admission.evicted.push_back(std::move(idle->second.close));
    forget(idle);
    return true;
  };
  auto count = per_address_count_.find(address);
  // An address at its own cap can displace only one of its own idle connections, never another
  // address's.
  if (count != per_address_count_.end() && count->second >= per_address_ && !make_room(address)) {
    return admission;
  }
  // An eviction just above has already freed a place, so this one is then not needed.
  if (entries_.size() >= total_ && !make_room("")) return admission;
  admission.id = next_id_++;
  // Starts as busy, so it cannot be evicted before set_idle() marks it idle.
  entries_.emplace(admission.id, Entry{address, std::move(close), false, now});
  ++per_address_count_[address];
  return admission;
}

void ConnectionRegistry::set_idle(std::uint64_t id, bool idle, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto entry = entries_.find(id);
  // The connection may have been evicted already, so an unknown id is ignored.
  if (entry == entries_.end()) return;
  entry->second.idle = idle;
  entry->second.idle_since = now;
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
  per_address_count_.clear();
  return closers;
}

std::size_t ConnectionRegistry::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::unordered_map<std::uint64_t, ConnectionRegistry::Entry>::iterator
ConnectionRegistry::longest_idle(const std::string& address) {
  auto best = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    const Entry& entry = it->second;
    if (!entry.idle || (!address.empty() && entry.address != address)) continue;
    if (best == entries_.end() || entry.idle_since < best->second.idle_since) best = it;
  }
  return best;
}

void ConnectionRegistry::forget(std::unordered_map<std::uint64_t, Entry>::iterator entry) {
  auto count = per_address_count_.find(entry->second.address);
  // Dropping counts that reach zero keeps the map from growing with each address ever seen.
  if (--count->second == 0) per_address_count_.erase(count);
  entries_.erase(entry);
}

}  // namespace bv::server
