/*
 * Gives the console a view of the recall screen and a command that prints a finished game as JSON.
 * The state only reports what RecallView shows, and the command reads GameHistory without opening
 * that view.
 */
#include "src/scenes/console_state_recall.h"

#include <string>

#include "engine/console/command_text.h"
#include "src/record/game_history.h"
#include "src/scenes/recall_summary.h"
#include "src/scenes/recall_view.h"

namespace bv::game {

void register_recall_console(Console& console) {
  console.add_state("recall", [] {
    const RecallView* view = RecallView::instance;
    return view ? nlohmann::json{{"showing", true}, {"recalled", view->Recalled}}
                : nlohmann::json{{"showing", false}};
  });
  // The lambda keeps a reference to the console, which must outlive the command.
  console.add_command("recall", [&console](const Console::Args& args) -> std::string {
    if (auto e = Console::expect_args(args, 1, "recall N"); !e.empty()) return e;
    const auto count = static_cast<int64_t>(GameHistory::Games().size());
    if (count == 0) return "no finished game to recall yet";
    const auto n = parse_count(args[0], count);
    // A failed parse leaves n empty, so Recall is skipped and both failures share the message
    // below.
    const RecalledGame* game = n ? GameHistory::Recall(*n) : nullptr;
    if (!game) {
      return "N must be 1 (the latest game) to " + std::to_string(count) + ", not " + args[0];
    }
    nlohmann::ordered_json line{{"recall", *n}};
    line.update(recall_json(*game));
    console.print(line);
    return {};
  });
}

}  // namespace bv::game
