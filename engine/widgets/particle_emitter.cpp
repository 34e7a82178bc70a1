/*
 * Ages, moves and draws short-lived particles held in one vector. play() restarts the emission
 * clock, emits the burst and wakes the widget; update() then passes the frame step to simulate(),
 * which removes the dead and emits the newly owed through emit(). Ending emission leaves live
 * particles running, so update() goes idle only once the last has died.
 */
#include "engine/widgets/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace bv {
namespace {
constexpr double kSlack = 1e-4;
}  // namespace

void ParticleEmitter::play() {
  emitting_ = true;
  emitted_for_ = 0;
  owed_ = 0;
  emit(burst);
  set_idle(false);
}

void ParticleEmitter::clear() {
  emitting_ = false;
  particles_.clear();
}

void ParticleEmitter::update() {
  if (!emitting_ && particles_.empty()) {
    set_idle(true);  // until played again
    return;
  }
  simulate(Time::delta_time());
}

float ParticleEmitter::uniform(float lo, float hi) {
  // The distribution needs its lower bound first, so a range may be given either way round.
  return std::uniform_real_distribution<float>(std::min(lo, hi), std::max(lo, hi))(rng_);
}

void ParticleEmitter::emit(int count) {
  for (int i = 0; i < count && particles_.size() < max_particles; ++i) {
    Particle p;
    p.position = {uniform(-spawn_extent.x, spawn_extent.x),
                  uniform(-spawn_extent.y, spawn_extent.y)};
    p.velocity = {uniform(velocity_min.x, velocity_max.x), uniform(velocity_min.y, velocity_max.y)};
    p.lifetime = lifetime;
    p.spin = uniform(0, spin_spread);
    particles_.push_back(p);
  }
}

void ParticleEmitter::simulate(float seconds) {
  if (seconds <= 0) return;
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity = p.velocity + gravity * seconds;
    p.position = p.position + p.velocity * seconds;
    p.spin += spin_speed * seconds;
  }
  // The dead go before emission, so their places under max_particles are free in this same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  double span = seconds;
  if (duration > 0) {
    // Only the part of the step inside the duration emits: with 0.9 s of 1 s spent, a 0.25 s step
    // counts as 0.1 s.
    span = std::min<double>(seconds, std::max(0.0, duration - emitted_for_));
    emitted_for_ += seconds;
    if (emitted_for_ + kSlack >= duration) emitting_ = false;
  }
  // Frame steps are float sums: the slack lets rate x duration come out whole.
  owed_ += rate * span;
  const auto whole = static_cast<int>(std::floor(owed_ + kSlack));
  // At rate 10 a 0.25 s step owes 2.5: two are emitted, 0.5 is carried. The clamp keeps the slack
  // from leaving a negative debt.
  owed_ = std::max(0.0, owed_ - whole);
  emit(whole);
}

void ParticleEmitter::draw(Canvas& canvas) const {
  if (particles_.empty()) return;
  const Vec3 origin = game_object().world_position();
  const Vec3 scale = game_object().world_scale();
  const SpriteFrame* frame = sprite_name.empty() ? nullptr : Atlases::find(atlas, sprite_name);
  for (const auto& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const float s = start_size + (end_size - start_size) * t;
    Color c = Color::lerp(start_color, end_color, t);
    // The widget's tint reaches particles through its alpha alone.
    c.a *= draw_color().a;
    const Quad quad{{origin.x + p.position.x * scale.x, origin.y + p.position.y * scale.y},
                    {s * scale.x, s * scale.y},
                    p.spin};
    if (frame) {
      canvas.draw_sprite(*frame, quad, c, {});
    } else {
      canvas.fill_rect(quad, c);
    }
  }
}

}  // namespace bv
