#pragma once
// `brightvault par [--lines 0|1] [--json FILE] [--plot DIR]`: the machine's exact report.
namespace bv::game {

int run_par(int argc, const char* const* argv);

}  // namespace bv::game
