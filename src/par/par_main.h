#pragma once
// `brightvault par [--variant NAME]... [--lines 0|1] [--json FILE] [--plot DIR] [--sheet DIR]
// [--pot-share F]`: the machine's exact report, and with --sheet the PAR sheet of the variants
// named (or all).
namespace bv::game {

int run_par(int argc, const char* const* argv);

}  // namespace bv::game
