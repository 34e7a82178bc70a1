#pragma once
// The adverts' prefabs: "FreeCredit", the pop-up that pays the free credit over the game scene
// (anchored to the middle of the screen, wherever the glass has slid), and "HouseAdvert", the
// local advertising service's full-screen advert made of the game's own art, with its countdown
// and its close button "AdvertClose".
namespace bv::game {

void register_advert_prefabs();

}  // namespace bv::game
