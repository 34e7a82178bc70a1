/*
 * Turns the command line into options, computes one report and prints it, then writes the JSON,
 * the plots and the sheet, in that order, for those asked for. Parsing stops at the first bad
 * argument and leaves its message in the options, which run_par turns into exit status 2 before
 * computing anything. An output that reports an error ends the run with status 1, and what was
 * printed or written earlier stays.
 */
#include "src/par/par_main.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "src/par/par_report.h"

namespace bv::game {
namespace {

constexpr const char* kUsage =
    "usage: brightvault par [--variant NAME]... [--lines 0|1] [--json FILE] [--plot DIR] "
    "[--sheet DIR] [--pot-share FRACTION]\n"
    "  the report is of the first variant named (default: default); --sheet writes both modes of "
    "every variant named, or of all of them; --pot-share is the game server's pot_share (0.01)\n";

struct ParOptions {
  std::vector<int> modes{0, 1};
  std::vector<const MathVariant*> variants;  // named with --variant; the report is the first's
  std::string json_file, plot_dir, sheet_dir;
  double pot_share = par::kDefaultPotShare;  // of every stake, to each pot
  std::string error;
};

ParOptions parse(int argc, const char* const* argv) {
  ParOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool has_value = i + 1 < argc;
    // Another value than 0 or 1 falls through to the last branch, which names --lines as the bad
    // argument; so does an option left without its value.
    if (a == "--lines" && has_value &&
        (std::string_view(argv[i + 1]) == "0" || std::string_view(argv[i + 1]) == "1")) {
      o.modes = {argv[++i][0] - '0'};
    } else if (a == "--json" && has_value) {
      o.json_file = argv[++i];
    } else if (a == "--plot" && has_value) {
      o.plot_dir = argv[++i];
    } else if (a == "--pot-share" && has_value) {
      char* end = nullptr;
      o.pot_share = std::strtod(argv[++i], &end);
      // A leftover character such as the x in 0.01x is refused, and the negated range test also
      // refuses NaN, for which both comparisons are false.
      if (*end != '\0' || !(o.pot_share >= 0 && o.pot_share <= 0.25)) {
        o.error = "brightvault par: --pot-share needs the server's pot_share, 0 to 0.25";
        break;
      }
    } else if (a == "--sheet" && has_value) {
      o.sheet_dir = argv[++i];
    } else if (a == "--variant" && has_value) {
      // An unknown name leaves a null pointer at the back of the list, so run_par must look at
      // `error` before it dereferences a variant.
      o.variants.push_back(MathVariants::Find(argv[++i]));
      if (!o.variants.back()) {
        o.error = "brightvault par: no variant " + std::string(argv[i]) + " (there are " +
                  MathVariants::Names() + ")";
        break;
      }
    } else {
      o.error = "brightvault par: unknown or incomplete argument " + std::string(a);
      break;
    }
  }
  return o;
}

}  // namespace

int run_par(int argc, const char* const* argv) {
  const ParOptions o = parse(argc, argv);
  if (!o.error.empty()) {
    std::cerr << o.error << '\n' << kUsage;
    return 2;
  }
  const MathVariant& first = o.variants.empty() ? MathVariants::Default() : *o.variants[0];
  const par::ParReport report = par::make_report(o.modes, first, 0, o.pot_share);
  std::cout << par::report_text(report);
  if (!o.json_file.empty()) {
    std::ofstream out(o.json_file);
    out << par::report_json(report);
    if (!out) {
      std::cerr << "brightvault par: cannot write " << o.json_file << '\n';
      return 1;
    }
  }
  if (!o.plot_dir.empty()) {
    if (const std::string error = par::write_plots(report, o.plot_dir); !error.empty()) {
      std::cerr << "brightvault par: " << error << '\n';
      return 1;
    }
  }
  if (!o.sheet_dir.empty()) {
    // Both modes of the variants named, or of every variant: what an operator chooses among.
    std::vector<par::ParReport> reports;
    // Only one of the two loops adds reports: with no variant named the second has nothing to
    // walk. --lines narrows the printed report, not these.
    if (o.variants.empty())
      for (const MathVariant& v : MathVariants::All())
        reports.push_back(par::make_report({0, 1}, v, 0, o.pot_share));
    for (const MathVariant* v : o.variants)
      reports.push_back(par::make_report({0, 1}, *v, 0, o.pot_share));
    if (const std::string error = par::write_sheet(reports, o.sheet_dir); !error.empty()) {
      std::cerr << "brightvault par: " << error << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace bv::game
