#pragma once
// The names under which the drawn art is registered: atlases, symbol pictures (plain and lit,
// by image number), button artwork appendices (by Button value) and cards.
#include <array>
#include <string>
#include <string_view>

namespace bv::game::art {

inline constexpr std::string_view kSymbolsAtlas = "Symbols";
inline constexpr std::string_view kButtonsAtlas = "Buttons";
inline constexpr std::string_view kCabinetAtlas = "Cabinet";
inline constexpr std::string_view kCardsAtlas = "Cards";
inline constexpr std::string_view kWheelAtlas = "Wheel";
inline constexpr std::string_view kHighScoresAtlas = "HighScores";

inline constexpr int kSymbolCount = 16;
// By image number: red seven, melon, orange, lemon, cherry, ace, king, queen, jack, ten, wild,
// top game, feature, GC, blank, free.
inline constexpr std::array<std::string_view, kSymbolCount> kSymbolNames = {
    "Sym_Red7",    "Sym_Melon", "Sym_Orange", "Sym_Lemon", "Sym_Cherry", "Sym_Ace",
    "Sym_King",    "Sym_Queen", "Sym_Jack",   "Sym_Ten",   "Sym_Wild",   "Sym_TopGame",
    "Sym_Feature", "Sym_GC",    "Sym_Blank",  "Sym_Free"};
// The lit picture of a symbol: "SymHL_" and the same suffix.
std::string symbol_sprite(int image);
std::string symbol_lit_sprite(int image);

inline constexpr int kButtonCount = 30;
// The artwork appendix of each button, in Button order; the auto-start button's is "06" and
// its gamble artwork "Gam".
inline constexpr std::array<std::string_view, kButtonCount> kButtonAppendix = {
    "Start",  "06",     "GetCredit", "Bet",      "Line",      "Help",    "HighScores", "Payout",
    "Spin",   "GamA",   "GamJQKA",   "GamKA",    "GamBlack",  "GamRed",  "GamCollect", "Nudge1",
    "Nudge2", "Nudge3", "Nudge4",    "Nudge5",   "Hold1",     "Hold2",   "Hold3",      "Hold4",
    "Hold5",  "TakeIt", "LeaveIt",   "KOTakeIt", "SubmitYes", "SubmitNo"};
inline constexpr std::string_view kGambleAppendix = "Gam";
// The Start button while it collects the win at the gamble offer.
inline constexpr std::string_view kCollectAppendix = "Collect";
// Not a panel button: the options panel's toggle.
inline constexpr std::string_view kOptionsAppendix = "Options";
// Nor this: the level map's toggle.
inline constexpr std::string_view kMapAppendix = "Map";
std::string button_off_sprite(std::string_view appendix);  // "ButtonsOff_" + appendix
std::string button_lit_sprite(std::string_view appendix);  // "ButtonsLit_" + appendix

inline constexpr int kCardFaces = 12;  // ring positions 0..11; "CardsBig_12" is the back
inline constexpr int kCardBack = 12;
std::string big_card_sprite(int index);    // "CardsBig_" + index
std::string small_card_sprite(int index);  // "CardsSmall_" + index

}  // namespace bv::game::art
