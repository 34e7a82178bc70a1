/*
 * Gives each entity a fresh uid and a new or recycled table slot. mark_destroying frees the slot
 * ahead of the destructor, and slot_freed_ stops it entering the free list twice.
 */
#include "engine/core/entity.h"

namespace bv {

Entity::Entity() : uid_(next_uid_++) {
  Table& t = table();
  if (t.free.empty()) {
    slot_ = static_cast<uint32_t>(t.uids.size());
    t.uids.push_back(uid_);
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
    t.uids[slot_] = uid_;
  }
}

Entity::~Entity() {
  free_slot();
}

void Entity::free_slot() {
  if (slot_freed_) return;
  slot_freed_ = true;
  Table& t = table();
  t.uids[slot_] = 0;
  t.free.push_back(slot_);
}

void Entity::mark_destroying() {
  destroying_ = true;
  free_slot();
}

}  // namespace bv
