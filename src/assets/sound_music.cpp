// The music: short loops of whole bars (they start and end at silence, so they repeat without
// a click) and two one-shot tunes. Eighth-note steps, four beats to the bar.
#include <vector>

#include "src/assets/sound_catalogue.h"
#include "src/assets/sound_kit.h"

namespace bv::game::music {

using namespace sound;

namespace {

struct Chord {
  float root;  // MIDI note
  bool minor = false;
};

float step_of(float bpm) {
  return 60.f / bpm / 2;
}

// Bass on the beats, an arpeggio on every step, a kick on beats 1 and 3 and hats between.
void backing(Track& t, const std::vector<Chord>& bars, float step, Voice arp, bool drums = true) {
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    float at = float(bar) * 8;
    const Chord& c = bars[bar];
    float third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
    std::vector<Note> bass_notes, arp_notes;
    for (int beat = 0; beat < 4; ++beat)
      bass_notes.push_back({at + beat * 2, c.root - 24 + (beat % 2 ? 7 : 0), 1.8f});
    const float pattern[8] = {c.root, third, fifth, c.root + 12, fifth, third, c.root + 12, fifth};
    for (int s = 0; s < 8; ++s) arp_notes.push_back({at + s, pattern[s], 0.9f});
    play(t, bass_notes, Voice::Bass, step, 0.9f);
    play(t, arp_notes, arp, step, 0.55f);
    if (!drums) continue;
    for (int beat = 0; beat < 4; ++beat) {
      if (beat % 2 == 0) t.add(kick(0.45f), (at + beat * 2) * step);
      t.add(hat(0.12f, unsigned(bar * 8 + beat)), (at + beat * 2 + 1) * step);
    }
  }
}

// A loop of `bars` bars at `bpm`; the last step's notes are cut at the loop's end.
Track loop_track(float bpm, int bars) {
  return Track(bars * 8 * step_of(bpm));
}

}  // namespace

AudioClip hold_now() {
  float step = step_of(150);
  Track t = loop_track(150, 2);
  backing(t, {{60}, {67}}, step, Voice::Pluck);
  play(t,
       {{0, 79}, {2, 76}, {3, 79}, {4, 84, 2}, {8, 83}, {10, 79}, {11, 83}, {12, 86, 2}, {14, 83}},
       Voice::Lead, step, 0.8f);
  return t.finish();
}

AudioClip nudge_now() {
  float step = step_of(160);
  Track t = loop_track(160, 2);
  backing(t, {{57, true}, {64}}, step, Voice::Pluck);
  play(t,
       {{0, 81},
        {1, 84},
        {2, 88},
        {4, 86},
        {5, 84},
        {6, 81},
        {8, 80},
        {9, 83},
        {10, 88},
        {12, 86, 2}},
       Voice::Bell, step, 0.7f);
  return t.finish();
}

AudioClip gamble_wait() {
  float step = step_of(120);
  Track t = loop_track(120, 2);
  backing(t, {{62, true}, {57, true}}, step, Voice::Bell, false);
  for (int s = 0; s < 16; s += 2) t.add(hat(0.15f, unsigned(40 + s)), s * step);
  return t.finish();
}

AudioClip free_games_intro() {
  float step = step_of(150);
  Track t(16 * step);
  play(t, {{0, 60}, {1, 64}, {2, 67}, {3, 72}, {4, 76}, {5, 79}, {6, 84, 6}}, Voice::Lead, step);
  play(t, {{6, 88, 8}, {7, 91, 8}}, Voice::Bell, step, 0.8f);
  play(t, {{0, 36, 4}, {4, 43, 4}, {8, 48, 7}}, Voice::Bass, step);
  return t.finish();
}

AudioClip free_games_loop() {
  float step = step_of(150);
  Track t = loop_track(150, 4);
  backing(t, {{60}, {57, true}, {65}, {67}}, step, Voice::Pluck);
  play(t, {{0, 76},     {1, 79},  {2, 84, 2},  {4, 83},     {6, 79, 2}, {8, 81},     {9, 84},
           {10, 88, 2}, {12, 86}, {14, 84, 2}, {16, 81},    {17, 84},   {18, 89, 2}, {20, 88},
           {22, 84, 2}, {24, 83}, {25, 86},    {26, 91, 2}, {28, 89},   {30, 86}},
       Voice::Lead, step, 0.8f);
  return t.finish();
}

AudioClip wait_start() {
  float step = step_of(132);
  Track t = loop_track(132, 2);
  backing(t, {{65}, {60}}, step, Voice::Bell);
  return t.finish();
}

AudioClip wheel_wait() {
  float step = step_of(140);
  Track t = loop_track(140, 2);
  backing(t, {{67}, {62}}, step, Voice::Pluck, false);
  play(t, {{0, 91}, {4, 86}, {8, 91}, {12, 93}}, Voice::Bell, step, 0.6f);
  return t.finish();
}

// The spinning wheel: a rattle of clicks over a driving bass.
AudioClip wheel_spin() {
  float step = step_of(180);
  Track t = loop_track(180, 1);
  for (int s = 0; s < 16; ++s) t.add(hat(0.3f, unsigned(60 + s)), s * step / 2);
  play(t, {{0, 43, 1.8f}, {2, 43, 1.8f}, {4, 46, 1.8f}, {6, 48, 1.8f}}, Voice::Bass, step);
  return t.finish();
}

// The pot win celebration (played once, five seconds).
AudioClip pay_pot_tune() {
  float step = step_of(144);
  Track t(5.0f);
  backing(t, {{60}, {65}, {67}}, step, Voice::Bell);
  play(t,
       {{0, 72},
        {1, 76},
        {2, 79},
        {3, 84, 3},
        {8, 77},
        {9, 81},
        {10, 84},
        {11, 89, 3},
        {16, 79},
        {17, 83},
        {18, 86},
        {19, 91, 3},
        {24, 84, 6}},
       Voice::Lead, step, 0.9f);
  return t.finish();
}

// The big-win fanfare (played once, under three seconds): a rising call of the leads over a
// drum roll, answered by a held major chord on the bells.
AudioClip big_win_fanfare() {
  float step = step_of(150);
  Track t(2.8f);
  play(t, {{0, 67}, {0.67f, 67}, {1.33f, 67}, {2, 72, 2}, {4, 67}, {5, 72}, {6, 76, 2}, {8, 79, 6}},
       Voice::Lead, step, 0.9f);
  play(t, {{8, 72, 6}, {8, 76, 6}, {8, 84, 6}}, Voice::Bell, step, 0.7f);
  play(t, {{0, 36, 2}, {2, 43, 2}, {4, 48, 2}, {6, 43, 2}, {8, 48, 6}}, Voice::Bass, step);
  for (int s = 0; s < 16; ++s) t.add(hat(0.1f + 0.01f * float(s), unsigned(90 + s)), s * step / 2);
  t.add(kick(0.6f), 8 * step);
  return t.finish();
}

}  // namespace bv::game::music
