// How long a child takes through the process runner, from the call to the result: a list
// command spawns on every keystroke, and a newer keystroke cancels the run before it.
#include "BenchMain.h"

#include "platform/linux/LinuxProcessRunner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace pelko {
namespace {

void BM_SpawnTrueToOutput(benchmark::State& state)
{
    LinuxProcessRunner runner;
    ScriptRunner::Request request;
    request.program = QStringLiteral("/bin/true");
    request.timeout = 10;
    for (auto _ : state) {
        const ScriptRunner::Result result = runner.execute(request);
        if (!result.isOutput() || result.output().status != 0) {
            state.SkipWithError("/bin/true did not run");
            break;
        }
    }
}
BENCHMARK(BM_SpawnTrueToOutput)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The child announces itself and becomes `sleep 10`; the cancel comes from the first progress
// call, so the time covers the spawn, the first output, the tree walk and the SIGTERM.
void BM_SpawnSleepThenCancel(benchmark::State& state)
{
    LinuxProcessRunner runner;
    for (auto _ : state) {
        CancellationSource cancel;
        ScriptRunner::Request request;
        request.program = QStringLiteral("/bin/sh");
        request.arguments = {QStringLiteral("-c"), QStringLiteral("echo up; exec sleep 10")};
        request.timeout = 20;
        request.onOutput = [&](const QString&, const QString&) { cancel.cancel(); };
        const ScriptRunner::Result result = runner.execute(request, cancel.token());
        if (result != ScriptRunner::Result(ScriptRunner::cancelled())) {
            state.SkipWithError("the run was not cancelled");
            break;
        }
    }
}
BENCHMARK(BM_SpawnSleepThenCancel)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
