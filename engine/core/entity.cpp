#include "engine/core/entity.h"

namespace bv {

std::unordered_set<uint64_t>& Entity::live() {
  static std::unordered_set<uint64_t> s;
  return s;
}

Entity::Entity() : uid_(next_uid_++) {
  live().insert(uid_);
}

Entity::~Entity() {
  live().erase(uid_);
}

bool Entity::alive(uint64_t uid) {
  return live().count(uid) != 0;
}

void Entity::mark_destroying() {
  destroying_ = true;
  live().erase(uid_);
}

}  // namespace bv
