#pragma once

// The main of a benchmark executable: the benchmarks named on the command line, run inside the
// application object that their code needs.

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace pelko::bench {

template <class Application>
int runBenchmarks(int argc, char** argv)
{
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// For benchmarks that build widgets or the palette: a QApplication on Qt's offscreen platform,
// so that no display is needed.
inline int runOffscreenBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}

} // namespace pelko::bench
