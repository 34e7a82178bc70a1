#pragma once
// Quitting from the keyboard. Between games the game quits at once; while one is under way (a
// stored game in progress, or a win not yet collected) the Alert asks first. Either way nothing
// is lost: the game under way is kept and goes on at the next start, as after a closed window.
namespace bv::game {

struct QuitQuestion {
  static constexpr const char* kTitle = "Quit Brightvault?";
  static constexpr const char* kText = "The game under way is kept:\nit goes on at the next start.";
  static constexpr const char* kQuit = "Quit";
  static constexpr const char* kPlayOn = "Play On";

  static void Ask();
};

}  // namespace bv::game
