// The assistant's readers, asked on every keystroke of the palette (readiness, privacy phrase and
// name of each provider), and the local model engine and the command-line agent's engine reading a
// long streamed answer: the time per line of the first and of the last thousand of 20,000 lines,
// which must stay close, since an answer that is re-encoded or copied whole per piece makes late
// lines ever slower.
#include "BenchMain.h"

#include "app/Assistant/AppAssistant.h"
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/assistant/LocalModelEngine.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeSecretStore.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/FakeStreamingHttp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace pelko {
namespace {

void BM_AssistantReaders(benchmark::State& state)
{
    const auto provider = AssistantSettings::kAllProviders[std::size_t(state.range(0))];
    Preferences prefs;
    prefs.setString("assistantProvider", AssistantSettings::rawValue(provider));
    prefs.setString("assistantModel", "llama3.2");
    prefs.setString("assistantEndpoint", "192.168.1.20:8080");
    FakeSecretStore secrets;
    FakeProcessRunner runner;
    AppAssistant assistant({.prefs = prefs, .runner = runner, .secrets = secrets, .notifications = nullptr,
                            .builtinCache = nullptr, .report = {}});
    const Intelligence& router = assistant.router();
    for (auto _ : state) {
        benchmark::DoNotOptimize(router.statusMessage());
        benchmark::DoNotOptimize(router.privacyNote());
        benchmark::DoNotOptimize(router.name());
    }
    state.SetLabel(AssistantSettings::rawValue(provider).toStdString());
}
BENCHMARK(BM_AssistantReaders)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// How long one line takes early and late in a long answer: the mean of the first and of the last
// kWindow of kLines lines, summed over the benchmark's iterations.
struct LineTimes {
    static constexpr int kLines = 20000;
    static constexpr int kWindow = 1000;
    double firstNs = 0;
    double lastNs = 0;

    void measure(const std::function<void()>& oneLine)
    {
        using Clock = std::chrono::steady_clock;
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kLines; ++i) {
            if (i == kLines - kWindow)
                start = Clock::now();
            oneLine();
            if (i == kWindow - 1)
                firstNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kWindow;
        }
        lastNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kWindow;
    }
    void report(benchmark::State& state) const
    {
        const double runs = double(state.iterations());
        state.counters["first_1000_ns_per_line"] = firstNs / runs;
        state.counters["last_1000_ns_per_line"] = lastNs / runs;
        state.counters["last_over_first"] = lastNs / firstNs;
    }
};

void BM_LocalEngineEventLines(benchmark::State& state)
{
    const QByteArray line = "data: {\"choices\":[{\"delta\":{\"content\":\"word \\u00e9 \"}}]}\n\n";
    LineTimes times;
    for (auto _ : state) {
        Preferences prefs;
        prefs.setString("assistantModel", "m");
        test::FakeStreamingHttp http;
        LocalModelEngine engine(AssistantSettings(prefs), http);
        AnswerStream stream = engine.stream("long answer", "", false);
        qsizetype shown = 0;
        stream.read([&shown](const QString& text) { shown = text.size(); }, [](const std::optional<AssistantError>&) {});
        test::FakeStreamingHttp::Sent& sent = *http.requests.front();
        sent.head(200);
        times.measure([&] { sent.data(line); });
        sent.end();
        benchmark::DoNotOptimize(shown);
    }
    times.report(state);
}
BENCHMARK(BM_LocalEngineEventLines)->Unit(benchmark::kMillisecond);

// The agent's stream-json lines as the runner hands them over, each followed by the main thread's
// turn to show the answer so far.
void BM_AgentEngineLines(benchmark::State& state)
{
    const QByteArray line = R"({"type":"stream_event","event":{"type":"content_block_delta","index":0,)"
                            R"("delta":{"type":"text_delta","text":"word \u00e9 "}},"session_id":"0f3e"})"
                            "\n";
    LineTimes times;
    for (auto _ : state) {
        Preferences prefs;
        prefs.setString("claudeCodeExecutable", "/bin/sh");
        ScriptRunner::Request run;
        std::function<void(const ScriptRunner::Result&)> finish;
        ClaudeCodeEngine engine(prefs, nullptr, nullptr,
                                [&](ScriptRunner::Request request, const CancellationToken&,
                                    std::function<void(const ScriptRunner::Result&)> done) {
                                    run = std::move(request);
                                    finish = std::move(done);
                                });
        AnswerStream stream = engine.stream("long answer", "", false);
        qsizetype shown = 0;
        stream.read([&shown](const QString& text) { shown = text.size(); }, [](const std::optional<AssistantError>&) {});
        times.measure([&] {
            run.onStandardOutput(line);
            QCoreApplication::processEvents();
        });
        finish(ScriptRunner::Output{});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(shown);
    }
    times.report(state);
}
BENCHMARK(BM_AgentEngineLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
