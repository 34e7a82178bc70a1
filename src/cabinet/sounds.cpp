/*
 * Sends effects and music through the two sources of the one claimed Sounds object; without it the
 * static calls start nothing. PlayMUSWithIntro only stores a list, and late_update() starts its
 * entries one at a time, each when the music source has fallen silent.
 */
#include "src/cabinet/sounds.h"

#include "engine/core/game_object.h"
#include "src/core/developer_switches.h"
#include "src/core/gen.h"

namespace bv::game {
namespace {

AudioSource* sfx_source() {
  return Sounds::instance ? Sounds::instance->SFXAudioSource.get() : nullptr;
}
AudioSource* mus_source() {
  return Sounds::instance ? Sounds::instance->MUSAudioSource.get() : nullptr;
}

}  // namespace

void Sounds::_Play(AudioSource* source, ClipRef clip, float volume, bool loop, float pitch) {
  if (DeveloperSwitches::InFastAuto || !source) return;
  source->clip = std::move(clip);
  source->volume = volume;
  source->pitch = pitch;
  source->loop = loop;
  source->play();
}

void Sounds::PlaySFX(ClipRef clip, float pitch, bool loop) {
  _Play(sfx_source(), std::move(clip), Gen::SFX_Volume, loop, pitch);
}

void Sounds::PlayMUS(ClipRef clip, float pitch, bool loop) {
  _Play(mus_source(), std::move(clip), Gen::MUS_Volume, loop, pitch);
}

void Sounds::StopSFX() {
  if (auto* s = sfx_source()) s->stop();
}

bool Sounds::isSFXPlaying() {
  auto* s = sfx_source();
  return s && s->is_playing();
}

void Sounds::StopMUS() {
  if (auto* s = mus_source()) s->stop();
  // Without the clear, late_update() would find the source silent and start the next entry.
  PlayList.clear();
  PlayIdx = 0;
}

void Sounds::PlayMUSWithIntro(std::vector<ClipRef> clips) {
  PlayList = std::move(clips);
  PlayIdx = 1;
}

void Sounds::SetSFXVolume(int val) {
  Gen::SetSFXVolume(val);
  // _Play copies the volume only when a sound starts, so the one now playing is set here.
  if (auto* s = sfx_source()) s->volume = Gen::SFX_Volume;
}

void Sounds::SetMUSVolume(int val) {
  Gen::SetMUSVolume(val);
  if (auto* s = mus_source()) s->volume = Gen::MUS_Volume;
}

void Sounds::start() {
  if (!claim_singleton(instance, this)) return;
  PlayIdx = 0;
  PlayList.clear();
  game_object().dont_destroy_on_load();
}

void Sounds::late_update() {
  auto* music = mus_source();
  if (instance != this || PlayList.empty() || !music || music->is_playing()) return;
  if (PlayIdx < 0 || PlayIdx >= static_cast<int>(PlayList.size())) PlayIdx = 1;
  if (PlayIdx >= static_cast<int>(PlayList.size())) return;  // an intro alone: nothing plays
  // Played without looping, or the source would never fall silent and let the list go on. With
  // three entries the index runs 1, 2, 1, 2.
  _Play(music, PlayList[PlayIdx], Gen::MUS_Volume, false, 1);
  if (++PlayIdx >= static_cast<int>(PlayList.size())) PlayIdx = 1;
}

void Sounds::reset() {
  instance = nullptr;
  PlayList.clear();
  PlayIdx = 0;
}

}  // namespace bv::game
