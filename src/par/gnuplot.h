#pragma once
// What the report's and the sheet's plots share: gnuplot run on a script, and the chance of each
// line pay or more (a data file and the commands of its plot).
#include <filesystem>
#include <string>

#include "src/par/par_report.h"

namespace bv::game::par {

// Runs gnuplot on a script (no shell); empty or the error.
std::string run_gnuplot(const std::string& script);
void write_at_least(const ModeReport& m, const std::filesystem::path& file);
// Log-log axes of line pay in stakes against the chance of that pay or more, and the title.
std::string at_least_plot_commands(const std::string& title);

}  // namespace bv::game::par
