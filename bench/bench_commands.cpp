// Every palette opening compares the commands folder's fingerprint, and every keystroke in root
// mode asks for a keyword: both over a folder of 300 scripts, with a full rescan beside them.

#include "core/commands/CommandRegistry.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pelko;

namespace {

// 300 scripts with manifests, keywords "kw0" to "kw299", in a folder kept for the whole run.
const QString& commandsFolder()
{
    static QTemporaryDir folder;
    static const bool filled = [] {
        for (int i = 0; i < 300; ++i) {
            QFile file(folder.filePath(QStringLiteral("script-%1.sh").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("#!/bin/sh\n# A script command of the benchmark.\n# pelko: {\"name\":\"Script "
                       + QByteArray::number(i) + "\",\"keyword\":\"kw" + QByteArray::number(i) + "\"}\necho hi\n");
        }
        return true;
    }();
    (void)filled;
    static const QString path = folder.path();
    return path;
}

CommandRegistry& registry()
{
    static CommandRegistry loaded = [] {
        CommandRegistry registry(commandsFolder());
        registry.reload();
        return registry;
    }();
    return loaded;
}

void BM_CommandsFingerprint(benchmark::State& state)
{
    CommandRegistry& commands = registry();
    for (auto _ : state) {
        const bool changed = commands.directoryModificationDate() != commands.lastModified();
        benchmark::DoNotOptimize(changed);
    }
}
BENCHMARK(BM_CommandsFingerprint)->Unit(benchmark::kMillisecond);

void BM_CommandsKeywordMatch(benchmark::State& state)
{
    const CommandRegistry& commands = registry();
    const CommandRegistry::Allowed allowed = [](const ScriptCommand&) { return true; };
    // A word still being typed, the last script's keyword, and a keyword nothing has.
    const QString queries[] = {QStringLiteral("kw29"), QStringLiteral("kw299 berlin"), QStringLiteral("nothing here")};
    const QString& query = queries[state.range(0)];
    for (auto _ : state) {
        auto match = commands.keywordMatch(query, allowed);
        benchmark::DoNotOptimize(match);
    }
}
BENCHMARK(BM_CommandsKeywordMatch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_CommandsReload(benchmark::State& state)
{
    // Each rescan logs one line; the measurement should not print it.
    QLoggingCategory::setFilterRules(QStringLiteral("pelko.info=false"));
    CommandRegistry commands(commandsFolder());
    for (auto _ : state) {
        commands.reload();
        benchmark::DoNotOptimize(commands.commands().size());
    }
}
BENCHMARK(BM_CommandsReload)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
