// The palette's refresh path: a 12-character query typed one key at a time against 10,000 items.
// Root rows come from a fuzzy scan of every title (the shape of root search); the figures are the
// time per keystroke, median and 99th percentile, through the model's whole query handling; with
// no items the figures are the model's own share.

#include "BenchMain.h"

#include "app/Model/PaletteEnvironment.h"
#include "app/Model/PaletteModel.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/storage/AppStores.h"
#include "core/util/FakeClock.h"
#include "core/util/ManualScheduler.h"
#include "core/util/NotificationCenter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

using namespace pelko;

namespace {

class TitleSources final : public NoPaletteSources {
public:
    // No list of its own: the notes and directory modes always wait for theirs.
    bool remoteListPending(const PaletteMode&) override { return true; }
    CommandInstall commandInstaller() override { return {}; }
    explicit TitleSources(size_t count)
    {
        const QStringList words = {"visual", "studio", "code", "terminal", "files", "settings", "Firefox", "calendar",
                                   "Notes", "music", "photo", "backup", "clipboard", "history", "window", "layout",
                                   "Café", "Straße", "résumé", "project", "README", "main", "build", "test"};
        std::mt19937 random(42);
        for (size_t i = 0; i < count; ++i) {
            QString title;
            const int parts = 1 + int(random() % 4);
            for (int p = 0; p < parts; ++p)
                title += (p ? QStringLiteral(" ") : QString()) + words[int(random() % words.size())];
            m_rows.push_back(ResultItem{.id = QStringLiteral("item:%1").arg(i), .title = title,
                                        .usageKey = QStringLiteral("item:%1").arg(i)});
        }
    }

    std::vector<ResultItem> rootResults(const QString& query) override
    {
        std::vector<std::pair<double, size_t>> scored;
        const Fuzzy::Pattern pattern(query);
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (auto match = pattern.match(QStringView(m_rows[i].title)))
                scored.emplace_back(match->score, i);
        const size_t keep = std::min<size_t>(12, scored.size());
        std::partial_sort(scored.begin(), scored.begin() + ptrdiff_t(keep), scored.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<ResultItem> rows;
        for (size_t i = 0; i < keep; ++i)
            rows.push_back(m_rows[scored[i].second]);
        return rows;
    }

private:
    std::vector<ResultItem> m_rows;
};

void BM_TypeTwelveCharacters(benchmark::State& state)
{
    Preferences prefs;
    FakeClock clock;
    ManualScheduler scheduler(&clock);
    NotificationCenter notifications;
    AppStores stores = AppStores::open(QStringLiteral(":memory:"), true, prefs, clock);
    TitleSources sources(size_t(state.range(0)));
    PaletteModel model(PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler,
                                          .notifications = &notifications, .usage = stores.usage.get(),
                                          .learning = stores.learning.get(), .sources = &sources});
    const QString typed = QStringLiteral("visual studi");
    std::vector<double> perKey;
    for (auto _ : state) {
        model.enter(PaletteMode::root, QString());
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            const auto start = std::chrono::steady_clock::now();
            model.setQuery(typed.left(n));
            perKey.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        benchmark::DoNotOptimize(model.results().size());
    }
    std::sort(perKey.begin(), perKey.end());
    state.counters["median_us"] = perKey[perKey.size() / 2];
    state.counters["p99_us"] = perKey[std::min(perKey.size() - 1, perKey.size() * 99 / 100)];
}
// 0 items: what the model itself costs per keystroke.
BENCHMARK(BM_TypeTwelveCharacters)->Arg(10000)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
