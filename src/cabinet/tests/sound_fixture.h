/*
 * Gives sound tests a running Sounds object whose effect and music sources they can inspect
 * directly. Setup resets Gen before building the objects and assigns both sources before the first
 * frame; teardown takes the base fixture down first and then resets Gen, so volumes don't leak
 * into the next test.
 */
#pragma once
// The Sounds object with its effect and music sources, started, and short clips to play.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "src/cabinet/sounds.h"
#include "src/cabinet/tests/cabinet_fixture.h"
#include "src/core/gen.h"

namespace bv::game {

class SoundTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    Gen::reset();
    auto& object = World::create("Sounds");
    auto& sounds = object.add_component<Sounds>();
    sfx = &World::create("SFX", &object).add_component<AudioSource>();
    mus = &World::create("MUS", &object).add_component<AudioSource>();
    sounds.SFXAudioSource = sfx;
    sounds.MUSAudioSource = mus;
    step();
  }
  void TearDown() override {
    CabinetTest::TearDown();
    Gen::reset();
  }
  // The default of 0.1 seconds is six frames, short enough for a test to outlast.
  static ClipRef clip(const std::string& name, float seconds = 0.1f) {
    AudioClip c = synth::tone(440, seconds);
    c.name = name;
    return share(std::move(c));
  }
  // A source can hold a clip without sounding it, so both conditions count.
  static bool playing(const AudioSource* source, const ClipRef& c) {
    return source->clip == c && source->is_playing();
  }

  AudioSource* sfx = nullptr;
  AudioSource* mus = nullptr;
};

}  // namespace bv::game
