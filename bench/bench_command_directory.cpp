// The command directory's online index at the size of a large catalogue: 100,000 entries read
// from their JSON form, merged behind the examples, and written back as the cache file.

#include "core/commands/DirectoryEntry.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

constexpr int kEntries = 100'000;

// Built on first call and kept for the whole process, so every benchmark reads the same 100,000
// entries and building them is never timed. Each entry has its own name, keyword and file; for
// example, i = 7 gives "command-7", keyword "k7" and file "scripts/command-7".
const std::vector<DirectoryEntry>& index()
{
    static const std::vector<DirectoryEntry> entries = [] {
        std::vector<DirectoryEntry> out;
        out.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            const QString name = QStringLiteral("command-%1").arg(i);
            out.push_back(DirectoryEntry{.name = name,
                                         .keyword = QStringLiteral("k%1").arg(i),
                                         .subtitle = QStringLiteral("Entry number %1 of the index").arg(i),
                                         .icon = QStringLiteral("terminal"),
                                         .file = QStringLiteral("scripts/") + name,
                                         .url = QStringLiteral("https://example.org/scripts/") + name,
                                         .requirements = QStringList{QStringLiteral("curl")}});
        }
        return out;
    }();
    return entries;
}

// Encoded once from the cached index, so the read benchmark parses bytes written by the same
// listToJson the write benchmark times.
const QByteArray& indexJson()
{
    static const QByteArray bytes = DirectoryEntry::listToJson(index());
    return bytes;
}

// Six bundled examples with only name, file and url set. "command-7" has the same name as entry 7
// of the index, so the merge meets one name on both sides.
std::vector<DirectoryEntry> examples()
{
    std::vector<DirectoryEntry> out;
    for (const char* name : {"docker", "gh-repos", "kill-process", "ports", "projects", "command-7"})
        out.push_back(DirectoryEntry{.name = QString::fromLatin1(name),
                                     .file = QStringLiteral("commands/") + QString::fromLatin1(name),
                                     .url = QStringLiteral("file:///usr/share/pelko/commands/") + QString::fromLatin1(name)});
    return out;
}

void BM_ReadIndex(benchmark::State& state)
{
    const QByteArray& bytes = indexJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectoryEntry::listFromJson(bytes));
    // Bytes processed are the JSON size times the iteration count, so the report gives a parse
    // rate beside the time.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadIndex)->Unit(benchmark::kMillisecond);

void BM_MergeIndex(benchmark::State& state)
{
    // Both inputs are ready before the loop, the examples here and the index from its cache, so
    // each iteration times the merge call alone.
    const std::vector<DirectoryEntry> bundled = examples();
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectoryEntry::merge(bundled, index()));
}
BENCHMARK(BM_MergeIndex)->Unit(benchmark::kMillisecond);

void BM_WriteIndex(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DirectoryEntry::listToJson(index()));
}
BENCHMARK(BM_WriteIndex)->Unit(benchmark::kMillisecond);

} // namespace

// Runs the benchmarks inside a QCoreApplication through the shared entry point.
int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
