/*
 * Runs the benchmarks, or with `--write-late-game` only writes a save file and exits.
 */
#include <cstdlib>
#include <string_view>

#include <benchmark/benchmark.h>

#include "LateGameBench.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Checked before the library sees the arguments, as it would report this one as unrecognized.
    if (argc == 3 && std::string_view(argv[1]) == "--write-late-game") {
        return engine::Guarded([argv] { airline::WriteLateGame(argv[2]); }) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv, [] {
        benchmark::PrintDefaultHelp();
        fmt::print("          [--write-late-game <folder that has no save.sav yet>]\n");
    });
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
