// The quicklink store follows its file through every change a user or another program makes.
#include "core/quicklinks/QuicklinkStore.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace pelko {
namespace {

// Gives the file an exact modification time, so that the steps below can keep it or move it by
// a single nanosecond.
void setModified(const QString& path, qint64 seconds, long nanoseconds)
{
    // Both entries get the same time: the first is the access time and the second the modification
    // time, and flag 0 follows a symbolic link at the path.
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0) << path.toStdString();
}

// One store is driven through every step in order, so each expectation depends on the state the
// steps before it left behind: the links held and the modification time last seen.
TEST(QuicklinkStore, FollowsTheFileThroughItsChanges)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("quicklinks.json"));
    const QByteArray mine = R"([{"keyword": "m", "name": "Mine", "url": "https://mine.example/?q={query}"}])";
    const std::vector<Quicklink> mineList{Quicklink{.name = "Mine", .url = "https://mine.example/?q={query}", .keyword = "m"}};
    const QByteArray broken = "[{\"keyword\": \"m\",";
    const std::vector<Quicklink> none;
    const std::vector<Quicklink>& defaults = Quicklinks::defaults();

    // Written before the store exists, yet not read until the first reload.
    test::writeFile(path, mine);
    setModified(path, 1'700'000'000, 5);
    QuicklinkStore store(path);
    EXPECT_EQ(store.links(), defaults);
    EXPECT_EQ(store.lastModified(), std::nullopt);

    enum class Call { reload, reloadIfChanged };
    // links points at one of the lists above instead of holding a copy; lastModified is the
    // expected time in nanoseconds, or nullopt when the store should have seen no file.
    struct Step {
        const char* name;
        std::function<void()> change;
        Call call;
        const std::vector<Quicklink>* links;
        std::optional<qint64> lastModified;
    };
    // Returns a step that writes the bytes and then stamps the time; bytes and both numbers are
    // captured by value because this factory's parameters are gone by the time the step runs.
    const auto write = [&](const QByteArray& bytes, qint64 seconds, long nanoseconds) {
        return [&, bytes, seconds, nanoseconds] {
            test::writeFile(path, bytes);
            setModified(path, seconds, nanoseconds);
        };
    };
    const auto nothing = [] {};
    // Times are counted in nanoseconds, so 1'700'000'000 s and 5 ns become
    // 1'700'000'000'000'000'005. The steps show that only the time decides: "[]" written under the
    // same time leaves mineList, one nanosecond more reads it, an earlier time (1'600'000'000 s
    // after 1'700'000'100 s) is still a change, and a time remembered from a broken file keeps the
    // repaired file unread until reload.
    const Step steps[] = {
        {"the first reload reads the file", nothing, Call::reload, &mineList, 1'700'000'000'000'000'005},
        {"an unchanged file is not read again", write("[]", 1'700'000'000, 5), Call::reloadIfChanged, &mineList,
         1'700'000'000'000'000'005},
        {"one nanosecond later is a change", [&] { setModified(path, 1'700'000'000, 6); }, Call::reloadIfChanged, &none,
         1'700'000'000'000'000'006},
        {"a broken file gives the defaults, its time remembered", write(broken, 1'700'000'100, 0), Call::reloadIfChanged,
         &defaults, 1'700'000'100'000'000'000},
        {"repaired under the same time it is not read again", write(mine, 1'700'000'100, 0), Call::reloadIfChanged, &defaults,
         1'700'000'100'000'000'000},
        {"reload reads whatever the time", nothing, Call::reload, &mineList, 1'700'000'100'000'000'000},
        {"a deleted file is a change and gives the defaults", [&] { QFile::remove(path); }, Call::reloadIfChanged, &defaults,
         std::nullopt},
        {"no file and no time: nothing to do", nothing, Call::reloadIfChanged, &defaults, std::nullopt},
        {"a file that appears is read", write("\xEF\xBB\xBF" + mine, 1'600'000'000, 0), Call::reloadIfChanged, &mineList,
         1'600'000'000'000'000'000},
        {"the same contents under a new time are read again", write(mine, 1'600'000'001, 0), Call::reloadIfChanged, &mineList,
         1'600'000'001'000'000'000},
        {"an empty list stays empty", write("[]", 1'600'000'002, 0), Call::reloadIfChanged, &none, 1'600'000'002'000'000'000},
        {"a pipe at the path is never read", [&] {
             // mkfifo fails when the path exists, so the file left by the step before is removed
             // first.
             QFile::remove(path);
             ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             setModified(path, 1'600'000'003, 0);
         },
         Call::reloadIfChanged, &defaults, 1'600'000'003'000'000'000},
        {"a folder at the path gives the defaults", [&] {
             QFile::remove(path);
             ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
             setModified(path, 1'600'000'004, 0);
         },
         Call::reloadIfChanged, &defaults, 1'600'000'004'000'000'000},
    };
    // A fatal assertion inside step.change only returns from that lambda, so the store is still
    // called and checked for that step.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        if (step.call == Call::reload)
            store.reload();
        else
            store.reloadIfChanged();
        EXPECT_EQ(store.links(), *step.links);
        EXPECT_EQ(store.lastModified(), step.lastModified);
    }
}

// Each content is written fresh and read by a new store, which falls back to the defaults, still
// records the file's time and leaves the bytes on disk as they were, empty contents included.
TEST(QuicklinkStore, LeavesAnUnreadableFileAsItIs)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("quicklinks.json"));
    for (const QByteArray& bytes : {QByteArray("{not json"), QByteArray("[{\"keyword\": 1, \"name\": \"n\", \"url\": \"u\"}]"),
                                    QByteArray("\xff\xfe[]"), QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        test::writeFile(path, bytes);
        QuicklinkStore store(path);
        store.reload();
        EXPECT_EQ(store.links(), Quicklinks::defaults());
        EXPECT_TRUE(store.lastModified());
        EXPECT_EQ(test::readFile(path), bytes);
    }
}

} // namespace
} // namespace pelko
