// The chat history as the Ask screen reads it on every draw, with ten archived chats of 512 KiB
// each: all() while nothing changed (served from what was decoded), all() right after another
// writer replaced the file (one full decode), one archive (the whole list encoded and written
// atomically), and for comparison one save of the preferences file while it would hold the same
// history as a value, and one without it.
#include "BenchMain.h"

#include "core/assistant/ChatHistory.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace pelko {
namespace {

using Message = AssistantConversation::Message;

// A chat of about 512 KiB of UTF-8: a question and an answer of mixed text with line breaks,
// quotation marks and accented letters, as real answers have.
std::vector<Message> bigChat(int index)
{
    const QString line = QString::fromUtf8("Une réponse \"citée\" sur plusieurs lignes, avec des accents é à ü.\n");
    const int repeats = 256 * 1024 / int(line.toUtf8().size());
    return {Message{QUuid::createUuid(), Message::Role::user, QStringLiteral("Question %1\n").arg(index) + line.repeated(repeats)},
            Message{QUuid::createUuid(), Message::Role::assistant, line.repeated(repeats)}};
}

struct FullHistory {
    QTemporaryDir dir;
    FakeClock clock;
    QString path = dir.filePath("chat-history.json");
    ChatHistory history{path, clock};

    FullHistory()
    {
        for (int i = 0; i < int(ChatHistory::kLimit); ++i)
            history.archive(bigChat(i));
    }
};

void BM_ChatHistoryAllUnchanged(benchmark::State& state)
{
    FullHistory full;
    ChatHistory reader(full.path, full.clock);
    benchmark::DoNotOptimize(reader.all().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.all().size());
    state.counters["entries"] = double(reader.all().size());
}
BENCHMARK(BM_ChatHistoryAllUnchanged)->Unit(benchmark::kMicrosecond);

void BM_ChatHistoryAllAfterAChange(benchmark::State& state)
{
    FullHistory full;
    ChatHistory reader(full.path, full.clock);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        full.history.archive(bigChat(100 + turn++ % 10));
        state.ResumeTiming();
        benchmark::DoNotOptimize(reader.all().size());
    }
}
BENCHMARK(BM_ChatHistoryAllAfterAChange)->Unit(benchmark::kMillisecond);

void BM_ChatHistoryArchive(benchmark::State& state)
{
    FullHistory full;
    int turn = 0;
    for (auto _ : state)
        full.history.archive(bigChat(200 + turn++ % 10));
}
BENCHMARK(BM_ChatHistoryArchive)->Unit(benchmark::kMillisecond);

// One save of the preferences file after a small setting changed, with the history's bytes as
// one of its values (range 1) or without them (range 0).
void BM_PreferencesSave(benchmark::State& state)
{
    FullHistory full;
    QTemporaryDir dir;
    Preferences prefs(dir.filePath("prefs.json"));
    if (state.range(0) != 0)
        prefs.setData("chatHistory", ChatHistory::encode(full.history.all()));
    prefs.setString("assistantProvider", "local");
    prefs.flush();
    bool flag = false;
    for (auto _ : state) {
        prefs.setBool("menuBarIcon", flag = !flag);
        prefs.flush();
    }
    state.SetLabel(state.range(0) != 0 ? "with the history" : "without the history");
}
BENCHMARK(BM_PreferencesSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelko

int main(int argc, char** argv)
{
    return pelko::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
