#pragma once
// The concrete tweens: each interpolates `from` to `to` on one property of its object.
//   TweenPosition  local position        TweenScale  local scale
//   TweenRotation  local Euler angles (degrees, interpolated per axis)
//   TweenAlpha     alpha of every widget on the object and below it (a fading group)
// `tween_to<T>(object, duration, to)` reuses or adds the tween, starts it from the current
// value and plays it forward.
#include "engine/core/game_object.h"
#include "engine/widgets/tween.h"

namespace bv {

template <class V>
class ValueTween : public Tween {
 public:
  V from{};
  V to{};

  ValueTween() = default;
  ValueTween(V from_value, V to_value, float seconds) : from(from_value), to(to_value) {
    duration = seconds;
  }
  // The property's value now.
  virtual V current() const = 0;

 protected:
  void apply(float eased) override { set(lerp(from, to, eased)); }
  virtual void set(V value) = 0;

 private:
  static float lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { return Vec3::lerp(a, b, t); }
};

class TweenPosition : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;
  Vec3 current() const override { return transform().local_position; }

 protected:
  void set(Vec3 v) override { transform().local_position = v; }
};

class TweenRotation : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;
  Vec3 current() const override { return transform().local_euler; }

 protected:
  void set(Vec3 v) override { transform().local_euler = v; }
};

class TweenScale : public ValueTween<Vec3> {
 public:
  using ValueTween::ValueTween;
  Vec3 current() const override { return transform().local_scale; }

 protected:
  void set(Vec3 v) override { transform().local_scale = v; }
};

class TweenAlpha : public ValueTween<float> {
 public:
  using ValueTween::ValueTween;
  // The first widget's alpha, 1 without widgets.
  float current() const override;

 protected:
  void set(float a) override;
};

template <class T, class V>
T& tween_to(GameObject& object, float duration, V to) {
  T* t = object.get_component<T>();
  if (!t) t = &object.add_component<T>();
  t->from = t->current();
  t->to = to;
  t->duration = duration;
  t->sample(0);
  t->play_forward();
  return *t;
}

}  // namespace bv
