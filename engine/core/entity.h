#pragma once
// Identity shared by objects and components, and weak handles to them. Hold a Weak<T> across
// frames, never a raw pointer, to anything that may be destroyed: it reads null once the target
// has been destroyed (from the moment destroy is called).
//
// Every live entity has a slot in one table holding its uid; a slot is reused once its entity
// has gone, and uids never are, so a handle's check is one indexed read and one compare.
#include <cstdint>
#include <vector>

namespace bv {

class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  uint64_t uid() const { return uid_; }
  uint32_t slot() const { return slot_; }
  bool destroying() const { return destroying_; }
  // Whether the entity that had `uid` in `slot` still lives (and is not being destroyed).
  static bool alive(uint64_t uid, uint32_t slot) {
    const auto& t = table();
    return slot < t.uids.size() && t.uids[slot] == uid;
  }

 private:
  friend class World;
  void mark_destroying();
  void free_slot();

  struct Table {
    std::vector<uint64_t> uids;  // 0 marks a free slot
    std::vector<uint32_t> free;
  };
  static Table& table() {
    static Table t;
    return t;
  }

  uint64_t uid_;
  uint32_t slot_;
  bool destroying_ = false;
  bool slot_freed_ = false;
  static inline uint64_t next_uid_ = 1;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p)
      : ptr_(p),
        uid_(p ? p->uid() : 0),
        slot_(p ? p->slot() : 0) {}  // NOLINT: implicit like a pointer
  T* get() const { return ptr_ && Entity::alive(uid_, slot_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return uid_ == o.uid_; }

 private:
  T* ptr_ = nullptr;
  uint64_t uid_ = 0;
  uint32_t slot_ = 0;
};

}  // namespace bv
