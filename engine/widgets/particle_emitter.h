#pragma once
// A particle emitter: sprites (or plain squares) born at the emitter's position, flying with a
// random velocity under gravity and fading in size and colour over their lifetime. It emits
// `rate` particles per second while playing, and `burst` at once on each play(); emission stops
// after `duration` seconds (0: until stop()). Live particles run on after a stop and drawing
// them needs nothing else. Positions are in layout units relative to the emitter, so a moving
// emitter carries its particles with it.
//
// The spread is drawn from the emitter's own generator, never the game's random stream: a run
// that draws (and so runs particles) deals the same games as one that does not.
//
//   auto& e = object.add_component<ParticleEmitter>();
//   e.burst = 30; e.lifetime = 1.2f; e.velocity_min = {-200, 100}; e.velocity_max = {200, 400};
//   e.gravity = {0, -600}; e.play();   // live_count() counts them as they live
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/widgets/widget.h"

namespace bv {

class ParticleEmitter : public Widget {
 public:
  struct Particle {
    Vec2 position;  // layout units from the emitter
    Vec2 velocity;  // layout units per second
    float age = 0;
    float lifetime = 1;
    float spin = 0;  // degrees, turned at `spin_speed`
  };

  // Emission.
  float rate = 0;      // particles per second while playing
  int burst = 0;       // particles at once on play()
  float duration = 0;  // seconds of emission after play(); 0 emits until stop()
  size_t max_particles = 100;
  // Each particle.
  float lifetime = 1;       // seconds
  Vec2 spawn_extent{0, 0};  // born uniformly within ±extent of the emitter
  Vec2 velocity_min{0, 0}, velocity_max{0, 0};
  Vec2 gravity{0, 0};  // layout units per second²
  float start_size = 16, end_size = 16;
  Color start_color{1, 1, 1, 1}, end_color{1, 1, 1, 0};
  float spin_speed = 0;     // degrees per second
  float spin_spread = 360;  // each particle is born turned by up to this many degrees
  // The picture; an empty sprite name draws squares of the particle's colour.
  std::string atlas;
  std::string sprite_name;

  void play();
  void stop() { emitting_ = false; }
  // Stops and clears every live particle.
  void clear();
  bool emitting() const { return emitting_; }
  size_t live_count() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  void seed(uint32_t s) { rng_.seed(s); }

  // Advances every particle and the emission by `seconds` (update() does it by the frame step).
  void simulate(float seconds);
  void update() override;
  void draw(Canvas& canvas) const override;

 private:
  void emit(int count);
  float uniform(float lo, float hi);

  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345};
  bool emitting_ = false;
  double emitted_for_ = 0;  // seconds since play()
  double owed_ = 0;         // fractional particles carried to the next step
};

}  // namespace bv
