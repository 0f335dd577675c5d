// The assistant's readers, asked on every keystroke of the palette (readiness, privacy phrase and
// name of each provider), and the local model engine reading a long streamed answer: the time per
// event line of the first and of the last thousand of 20,000 lines, which must stay close, since
// an answer that is re-encoded or copied whole per piece makes late lines ever slower.
#include "BenchMain.h"

#include "app/Assistant/AppAssistant.h"
#include "core/assistant/LocalModelEngine.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/FakeStreamingHttp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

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
    AppAssistant assistant({.prefs = prefs, .secrets = secrets, .notifications = nullptr, .builtinCache = nullptr, .report = {}});
    const Intelligence& router = assistant.router();
    for (auto _ : state) {
        benchmark::DoNotOptimize(router.statusMessage());
        benchmark::DoNotOptimize(router.privacyNote());
        benchmark::DoNotOptimize(router.name());
    }
    state.SetLabel(AssistantSettings::rawValue(provider).toStdString());
}
BENCHMARK(BM_AssistantReaders)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_LocalEngineEventLines(benchmark::State& state)
{
    constexpr int kLines = 20000;
    constexpr int kWindow = 1000;
    const QByteArray line = "data: {\"choices\":[{\"delta\":{\"content\":\"word \\u00e9 \"}}]}\n\n";
    using Clock = std::chrono::steady_clock;
    double firstNs = 0;
    double lastNs = 0;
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
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kLines; ++i) {
            if (i == kLines - kWindow)
                start = Clock::now();
            sent.data(line);
            if (i == kWindow - 1)
                firstNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kWindow;
        }
        lastNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kWindow;
        sent.end();
        benchmark::DoNotOptimize(shown);
    }
    const double runs = double(state.iterations());
    state.counters["first_1000_ns_per_line"] = firstNs / runs;
    state.counters["last_1000_ns_per_line"] = lastNs / runs;
    state.counters["last_over_first"] = lastNs / firstNs;
}
BENCHMARK(BM_LocalEngineEventLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
