// The quick answers and root search together, per keystroke, as the palette runs them on every
// key typed in the root field: a mix of calculator, unit, date, colour, time-zone and plain
// queries over a large fixture (2,000 apps, 5,000 bookmarks, 1,500 notes, 300 script commands).
// Reports the median and the 99th percentile of one keystroke.

#include "BenchMain.h"
#include "SearchFixture.h"

#include "app/Model/BuiltinCommands.h"
#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/URLShortener.h"
#include "app/Search/RootSearch.h"
#include "core/prefs/Preferences.h"
#include "core/quick/DictdDatabase.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/FakeClock.h"
#include "core/util/Paths.h"
#include "platform/fake/FakeVolume.h"


#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace pelko;

namespace {

const QStringList kWords{"Firefox", "Studio", "Terminal", "Calendar", "Notes", "Player", "Editor", "Manager",
                         "Viewer", "Office", "Mail", "Photo", "Music", "Sound", "System", "Monitor", "Text",
                         "Image", "Video", "Game", "Chat", "Browser", "Files", "Backup", "Disk", "Code"};

// The desktop side of the answers as a machine without timers, mail, windows or an assistant
// offers it: its recognisers recognise nothing, so the time goes to the answers themselves.
struct Services : QuickServices {
    bool has(Capability) override { return false; }
    std::optional<std::vector<ResultItem>> shellCommand(const QString&) override { return std::nullopt; }
    bool looksLikePath(const QString&) override { return false; }
    std::vector<ResultItem> pathItems(const QString&) override { return {}; }
    std::optional<QString> folderPath(const QString&, const QString&) override { return std::nullopt; }
    std::optional<std::vector<ResultItem>> eventCapture(const QString&) override { return std::nullopt; }
    std::optional<int> brightnessLevel(const QString&) override { return std::nullopt; }
    std::optional<QString> alarmText(const QString&) override { return std::nullopt; }
    std::optional<QDateTime> alarmTime(const QString&, const QDateTime&) override { return std::nullopt; }
    std::optional<std::int64_t> sleepSeconds(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> sleepRow(std::int64_t) override { return std::nullopt; }
    std::optional<int> pomodoroMinutes(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> pomodoroRow(int) override { return std::nullopt; }
    QStringList installedExtensions() override { return {QStringLiteral("qr")}; }
    std::optional<QString> assistantStatus() override { return QStringLiteral("No assistant"); }
    QString assistantPrivacyNote() override { return {}; }
    QString assistantSymbol() override { return QStringLiteral("gearshape"); }
    std::optional<QString> clipboardText() override { return std::nullopt; }
    QHash<QString, QDateTime> installDates(const std::vector<AppEntry>&) override { return {}; }
    QString screenshotFolder() override { return {}; }
    void copyImage(const QImage&) override {}
    int setBrightness(int) override { return 0; }
    void addTimer(const Timer&) override {}
    std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size&) override { return QStringLiteral("No window to resize."); }
    std::optional<QString> saveImage(const QImage&) override { return QStringLiteral("Not saved."); }
    void ask(const QString&) override {}
    void addReminder(const QString&, std::function<void(std::optional<QString>)> done) override { done(QStringLiteral("Not added.")); }
    void addTask(const QString&) override {}
    void report(const QString&) override {}
    void present(const QString&, const QString&) override {}
};

struct World {
    Preferences prefs;
    FakeClock clock{QDateTime::currentDateTimeUtc(), QTimeZone("Europe/Skopje"), QLocale(QLocale::English)};
    bench::SearchStores stores{prefs, clock};
    BuiltinCommandsCache cache;
    BuiltinCommands table{prefs, cache, clock, Paths::current(), {}};
    BuiltinTableSource builtins{table};
    bench::LargeSources sources{kWords, 0};
    SearchEnvironment search = stores.environment(sources.sources(builtins));
    Services services;
    DictdLibrary dictionary;
    URLShortener shortener;
    FakeVolume volume;
    QuickEnvironment quick{.search = search,
                           .clock = clock,
                           .services = services,
                           .configFolder = "/tmp",
                           .homeFolder = "/tmp",
                           .dictionary = &dictionary,
                           .shortener = &shortener,
                           .volume = &volume};

    World()
    {
        table.all();
        // The palette warms these at launch, off the keystroke path.
        dictionary.warmUp();
        QuickAnswers::answers(QStringLiteral("time in tokyo"), quick);
    }
};

World& world()
{
    static World instance;
    return instance;
}

// Every prefix of each query is one keystroke.
QStringList keystrokes()
{
    const QStringList queries{"5 km to mi", "2^10", "next friday", "in 3 days", "firefox", "terminal",
                              "#ff8800", "time in tokyo", "sha256 abc", "100 f in c", "define apple",
                              "calendar notes", "3 weeks from today"};
    QStringList keys;
    for (const QString& query : queries)
        for (int n = 1; n <= query.size(); ++n)
            keys.append(query.left(n));
    return keys;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void BM_QuickAnswersAndRootSearchKeystroke(benchmark::State& state)
{
    World& w = world();
    const QStringList keys = keystrokes();
    const RootSearch search(w.search);
    std::vector<double> milliseconds;
    int at = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const QString& key = keys.at(at++ % keys.size());
        const auto start = std::chrono::steady_clock::now();
        rows += QuickAnswers::answers(key, w.quick).rows.size();
        rows += search.results(key).size();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    benchmark::DoNotOptimize(rows);
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}
BENCHMARK(BM_QuickAnswersAndRootSearchKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The dispatcher alone, per query of the mix.
void BM_QuickAnswersAlone(benchmark::State& state)
{
    World& w = world();
    static const QStringList queries{"5 km to mi", "2^10", "next friday", "firefox", "#ff8800", "time in tokyo",
                                     "sha256 abc", "define apple"};
    const QString query = queries.at(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickAnswers::answers(query, w.quick));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_QuickAnswersAlone)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runOffscreenBenchmarks(argc, argv);
}
