#pragma once
// What the rest of the game needs to know of the advert manager while it is being built: whether
// a full-screen advert is showing (the application must not quit under it) and the start-up
// bookkeeping of the daily free credit. Waiting for the adverts-and-free-credit work; until then
// no advert ever shows and no free credit is granted at start-up.
namespace bv::game {

struct AdvertState {
  static inline bool FSAdvertShowing = false;
};

struct FreeCreditStart {
  static void FreeCreditInit() {}
};

}  // namespace bv::game
