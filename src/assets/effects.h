#pragma once
// The finishing touches that make flat shapes look like lit glass and plastic: shadows, glows,
// bevels and a glossy shine. Each takes the mask of what it decorates.
#include "src/assets/mask.h"
#include "src/assets/paint.h"

namespace bv::game {

void drop_shadow(Surface& s, const Mask& m, Vec2 offset, float blur, Color color);
// A soft halo around the mask (also under it), painted as added light or over.
void glow(Surface& s, const Mask& m, float radius, Color color, Blend blend = Blend::Add);
// Light from the top left: a bright rim on the upper edges, a dark rim on the lower ones.
void bevel(Surface& s, const Mask& m, float depth, float strength = 0.6f);
// A white gloss over the upper part of the mask, fading downwards.
void shine(Surface& s, const Mask& m, float strength = 0.55f);
// Fill, bevel and shine in one: the glossy look of buttons, lamps and fruit.
void glossy(Surface& s, const Mask& m, const Paint& body, float bevel_depth, float gloss = 0.5f);

}  // namespace bv::game

namespace bv::game {

// Lettering as on a machine's glass: a soft shadow, a dark outline of `outline` pixels, the
// fill, a bevel and a gloss. Returns the mask of everything drawn (for glows around it).
Mask lettering(Surface& s, const Mask& text, const Paint& body, Color outline_color,
               float outline = 3.f);

}  // namespace bv::game
