#pragma once
// Identity shared by objects and components, and weak handles to them. Hold a Weak<T> across
// frames, never a raw pointer, to anything that may be destroyed: it reads null once the target
// has been destroyed (from the moment destroy is called).
#include <cstdint>
#include <unordered_set>

namespace bv {

class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  uint64_t uid() const { return uid_; }
  bool destroying() const { return destroying_; }
  static bool alive(uint64_t uid);

 private:
  friend class World;
  void mark_destroying();

  uint64_t uid_;
  bool destroying_ = false;
  static inline uint64_t next_uid_ = 1;
  static std::unordered_set<uint64_t>& live();
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) : ptr_(p), uid_(p ? p->uid() : 0) {}  // NOLINT: implicit like a pointer
  T* get() const { return ptr_ && Entity::alive(uid_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return uid_ == o.uid_; }

 private:
  T* ptr_ = nullptr;
  uint64_t uid_ = 0;
};

}  // namespace bv
