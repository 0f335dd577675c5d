// The quick answers and root search together, per keystroke, as the palette runs them on every
// key typed in the root field: a mix of calculator, unit, date, colour, time-zone and plain
// queries over a large fixture (2,000 apps, 5,000 bookmarks, 1,500 notes, 300 script commands).
// Reports the median and the 99th percentile of one keystroke. Each keystroke also ends the way
// the palette ends it: the web-search row reconciled into the root list, the query routed to an
// installed extension, and the quicklinks matched; those three are timed alone as well.

#include "BenchMain.h"
#include "SearchFixture.h"

#include "app/Model/BuiltinCommands.h"
#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/URLShortener.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/RootSearch.h"
#include "app/Search/WebSearchFallback.h"
#include "core/extensions/PelkoExtension.h"
#include "core/quicklinks/Quicklinks.h"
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
    NoPaletteSources cards;
    WebSearchFallback::Context web{.prefs = prefs, .desktop = search.ui(), .cards = cards};
    ExtensionSet installed = ExtensionSet::all();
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

// What every root keystroke does after its rows are listed: the web-search row, the extension
// route and the quicklink match. Returns a count, so that nothing is optimised away.
std::size_t endOfKeystroke(World& w, std::vector<ResultItem> list, const QString& key)
{
    std::size_t count = WebSearchFallback::reconcile(std::move(list), key, w.web).size();
    count += PelkoExtensions::route(key, w.installed).has_value();
    count += Quicklinks::match(key, Quicklinks::defaults()).has_value();
    return count;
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
        std::vector<ResultItem> list = QuickAnswers::answers(key, w.quick).rows;
        std::vector<ResultItem> found = search.results(key);
        list.insert(list.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        rows += endOfKeystroke(w, std::move(list), key);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    benchmark::DoNotOptimize(rows);
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}
BENCHMARK(BM_QuickAnswersAndRootSearchKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(3);

// The end of a keystroke alone, over lists listed beforehand: queries that nothing matches (the
// web row and its searches elsewhere are built), queries with rows, extension and quicklink words.
void BM_WebSearchRoutingAndQuicklinksKeystroke(benchmark::State& state)
{
    World& w = world();
    QStringList keys;
    for (const QString& query : {QStringLiteral("zzqx nothing matches"), QStringLiteral("firefox"),
                                 QStringLiteral("yt cats"), QStringLiteral("g tide tables"), QStringLiteral("brew wget")})
        for (int n = 1; n <= query.size(); ++n)
            keys.append(query.left(n));
    const RootSearch search(w.search);
    std::vector<std::vector<ResultItem>> lists;
    for (const QString& key : keys)
        lists.push_back(search.results(key));
    std::vector<double> microseconds;
    std::size_t at = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::size_t i = at++ % std::size_t(keys.size());
        std::vector<ResultItem> list = lists[i];
        const auto start = std::chrono::steady_clock::now();
        rows += endOfKeystroke(w, std::move(list), keys.at(qsizetype(i)));
        microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    benchmark::DoNotOptimize(rows);
    state.counters["median_us"] = percentile(microseconds, 0.5);
    state.counters["p99_us"] = percentile(microseconds, 0.99);
}
BENCHMARK(BM_WebSearchRoutingAndQuicklinksKeystroke)->Unit(benchmark::kMicrosecond)->MinTime(2);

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
