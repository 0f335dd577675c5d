/*
 * Tests CommandDirectory, which lists example scripts found in a folder, merges them with an
 * online index fetched through WebFetch, caches that index in a file, and reports the last error
 * and the last load time. A held fetch stands in for the network, so each test decides when and
 * how a request is answered, and a fake clock drives the staleness rule of loadIfStale. The
 * fixture builds an examples folder in which only two files yield entries and sets an https index
 * address. Its refresh helper runs one loadIfStale call to completion.
 */
#include "app/Commands/CommandDirectory.h"

#include "app/App/WebFetch.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
namespace {

using namespace std::chrono_literals;
using Outcome = WebFetchReply::Outcome;

// Keeps each request and answers it when the test says so.
class HeldIndexFetch final : public WebFetch {
public:
    // Keeps the request and its callback without answering, so the test controls the order and
    // content of replies.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) override
    {
        requests.push_back(request);
        pending.push_back(std::move(done));
    }
    // Answers the oldest held request first. The ASSERT fails the test when nothing is pending.
    void answer(WebFetchReply reply)
    {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(reply);
    }

    std::vector<WebFetchRequest> requests;
    std::vector<std::function<void(const WebFetchReply&)>> pending;
};

// An HTTP answer with the given body; a status other than 200 makes it a failed fetch in the
// failure test.
WebFetchReply indexReply(const QByteArray& body, int status = 200)
{
    WebFetchReply reply;
    reply.outcome = Outcome::answered;
    reply.status = status;
    reply.body = body;
    return reply;
}

// A fetch that got no HTTP answer at all. Status and body keep their defaults.
WebFetchReply unanswered(Outcome outcome, const QString& error = {})
{
    WebFetchReply reply;
    reply.outcome = outcome;
    reply.error = error;
    return reply;
}

void writeDirectoryFixture(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readDirectoryFixture(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the manifest on a "# pelko: " comment line right after the shebang.
QByteArray exampleScript(const QByteArray& manifest)
{
    return "#!/bin/sh\n# pelko: " + manifest + "\necho '[]'\n";
}

QStringList entryNames(const std::vector<DirectoryEntry>& entries)
{
    QStringList names;
    for (const DirectoryEntry& entry : entries)
        names << entry.name;
    return names;
}

const QString kIndexAddress = QStringLiteral("https://commands.example.org/directory/index.json");

// Four entries. After the merge with the two examples, only Weather and Clock remain: Plain http
// is dropped for its http address, and Shadowed is dropped because its file name matches the
// example A.sh.
const QByteArray kOnlineIndex = R"([
  {"name":"Weather","file":"scripts/weather.sh","url":"https://example.org/weather.sh","requires":["curl"]},
  {"name":"Plain http","file":"plain.sh","url":"http://example.org/plain.sh"},
  {"name":"Shadowed","file":"x/A.sh","url":"https://example.org/A.sh"},
  {"name":"Clock","file":"clock","url":"https://example.org/clock","keyword":"clk"}
])";

// An examples folder of two usable scripts (A.sh and b.sh) beside files that give no entry,
// a cache file in the caches folder, the preferences and a clock.
class DirectoryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeDirectoryFixture(examples.file("b.sh"), exampleScript(R"({"name":"Bee","keyword":"bee"})"));
        // No name in the manifest, so the entry is named after the file, "A.sh".
        writeDirectoryFixture(examples.file("A.sh"),
                              exampleScript(R"({"subtitle":"First","icon":"star","requires":["gh","ss"]})"));
        // The hidden file, the file without a manifest, and the one whose manifest starts after
        // 5000 bytes all give no entry.
        writeDirectoryFixture(examples.file(".c.sh"), exampleScript(R"({"name":"Hidden"})"));
        writeDirectoryFixture(examples.file("notes.txt"), "no manifest here\n");
        writeDirectoryFixture(examples.file("late"), QByteArray(5000, '#') + "\n# pelko: {\"name\":\"Late\"}\n");
        // A symlink, a folder and a FIFO with script-like names are also left out, although the
        // link points at a usable script.
        ASSERT_EQ(::symlink(QFile::encodeName(examples.file("b.sh")).constData(),
                            QFile::encodeName(examples.file("link.sh")).constData()),
                  0);
        ASSERT_TRUE(QDir(examples.path()).mkdir(QStringLiteral("folder.sh")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(examples.file("fifo.sh")).constData(), 0644), 0);
        preferences.setString(QString::fromLatin1(CommandDirectory::kIndexURLPreference), kIndexAddress);
    }

    std::unique_ptr<CommandDirectory> makeDirectory(std::optional<QString> source = std::nullopt)
    {
        // With no source given, the fixture's examples folder is used. Tests pass another path to
        // drop the examples or to point at a missing folder.
        return std::make_unique<CommandDirectory>(source ? source : std::optional<QString>(examples.path()), cacheFile,
                                                  preferences, clock);
    }

    // Starts a refresh, answers it when it fetches, and waits until it is over.
    void refresh(CommandDirectory& directory, std::optional<WebFetchReply> reply, std::chrono::seconds maxAge = 600s)
    {
        bool finished = false;
        // loadIfStale may finish without fetching, when the last attempt is recent or the address
        // is refused, so a reply is given only if a request is actually waiting.
        directory.loadIfStale(maxAge, fetch, [&finished] { finished = true; });
        if (reply && !fetch.pending.empty())
            fetch.answer(*reply);
        ASSERT_TRUE(test::processEventsUntil([&finished] { return finished; }));
    }

    test::TempDir examples;
    test::TempDir caches;
    // The nested folder does not exist at first, so a successful refresh must create it before it
    // can save the cache.
    QString cacheFile = caches.file(QStringLiteral("nested/command-directory.json"));
    Preferences preferences;
    FakeClock clock;
    HeldIndexFetch fetch;
};

TEST_F(DirectoryFixture, ExamplesAreTheVisibleScriptsWithAManifestInPlainOrder)
{
    const auto directory = makeDirectory();
    // Plain order sorts "A.sh" before "b.sh" because 'A' (65) comes before 'b' (98). Each file
    // gets a "commands/" prefix and a local file URL.
    const std::vector<DirectoryEntry> expected{
        DirectoryEntry{.name = "A.sh",
                       .subtitle = "First",
                       .icon = "star",
                       .file = "commands/A.sh",
                       .url = QUrl::fromLocalFile(examples.file("A.sh")).toString(),
                       .requirements = QStringList{"gh", "ss"}},
        DirectoryEntry{.name = "Bee",
                       .keyword = "bee",
                       .file = "commands/b.sh",
                       .url = QUrl::fromLocalFile(examples.file("b.sh")).toString()},
    };
    EXPECT_EQ(directory->bundled(), expected);
    EXPECT_EQ(directory->entries(), expected);
    EXPECT_EQ(directory->lastError(), std::nullopt);
    // No refresh has been tried yet, so there is no load time.
    EXPECT_EQ(directory->lastLoad(), std::nullopt);

    // The static reader gives nothing when there is no folder or the folder is missing.
    EXPECT_TRUE(CommandDirectory::bundledEntries(std::nullopt).empty());
    EXPECT_TRUE(CommandDirectory::bundledEntries(examples.file("missing")).empty());
}

TEST_F(DirectoryFixture, ARefreshShowsTheMergedListAndCachesTheOnlineListAsRead)
{
    auto directory = makeDirectory();
    refresh(*directory, indexReply(kOnlineIndex));
    ASSERT_EQ(fetch.requests.size(), 1u);
    EXPECT_EQ(fetch.requests[0].url, QUrl(kIndexAddress));
    EXPECT_EQ(entryNames(directory->entries()), (QStringList{"A.sh", "Bee", "Weather", "Clock"}));
    EXPECT_EQ(directory->lastError(), std::nullopt);
    // lastLoad is the clock's time when the attempt finished.
    EXPECT_EQ(directory->lastLoad(), clock.now());

    // The cache holds the index's four entries, the two the merge drops among them, and no example.
    EXPECT_EQ(DirectoryEntry::listFromJson(readDirectoryFixture(cacheFile)), DirectoryEntry::listFromJson(kOnlineIndex));

    // The next launch starts with the examples, then the cached entries, before any request.
    directory.reset();
    // A fresh directory reads the saved cache when it is built, before any fetch.
    directory = makeDirectory();
    EXPECT_EQ(entryNames(directory->entries()), (QStringList{"A.sh", "Bee", "Weather", "Clock"}));
    // Without examples there is no A.sh, so Shadowed is kept, while Plain http is still dropped
    // for its http address.
    const auto withoutExamples = std::make_unique<CommandDirectory>(examples.file("none"), cacheFile, preferences, clock);
    EXPECT_EQ(entryNames(withoutExamples->entries()), (QStringList{"Weather", "Shadowed", "Clock"}));
}

TEST_F(DirectoryFixture, RefreshesOnlyOnceTheLastAttemptIsAsOldAsTheMaximumAge)
{
    struct Case {
        const char* what;
        std::chrono::milliseconds age;
        bool fetches;
    };
    // The cut-off is inclusive at exactly 600 s. A negative age, from a clock set back, also
    // counts as stale.
    const Case cases[] = {
        {"just now", 0ms, false},
        {"599 seconds", 599s, false},
        {"a moment before 600 seconds", 599'999ms, false},
        {"600 seconds", 600s, true},
        {"an hour", 3600s, true},
        {"a clock set back", -1s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto directory = makeDirectory();
        fetch.requests.clear();
        // The first refresh always fetches and answers with an empty list, so the entries are just
        // the two examples until a second fetch brings Weather and Clock.
        refresh(*directory, indexReply("[]"));
        ASSERT_EQ(fetch.requests.size(), 1u);
        clock.advance(c.age);
        refresh(*directory, indexReply(kOnlineIndex));
        EXPECT_EQ(fetch.requests.size(), c.fetches ? 2u : 1u);
        EXPECT_EQ(directory->entries().size(), c.fetches ? 4u : 2u);
    }

    // A cleared lastLoad refreshes at once, failed attempts count as attempts.
    const auto directory = makeDirectory();
    fetch.requests.clear();
    // The failed 500 attempt still sets lastLoad, so the next refresh inside 600 s does not fetch.
    refresh(*directory, indexReply("", 500));
    refresh(*directory, indexReply(kOnlineIndex));
    EXPECT_EQ(fetch.requests.size(), 1u);
    // Clearing lastLoad makes the directory stale regardless of age.
    directory->clearLastLoad();
    refresh(*directory, indexReply(kOnlineIndex));
    EXPECT_EQ(fetch.requests.size(), 2u);
    EXPECT_EQ(directory->entries().size(), 4u);
}

TEST_F(DirectoryFixture, AFailedRefreshKeepsTheEntriesAndTheCacheAndSaysWhy)
{
    const QByteArray cached = R"([{"name":"Saved","file":"saved","url":"https://example.org/saved"}])";
    struct Case {
        const char* what;
        WebFetchReply reply;
    };
    // Each case fails in its own way: a status other than 200, including 0; no connection; a body
    // too large; a body that is not a list; or one element without a url, which rejects the whole
    // list.
    const Case cases[] = {
        {"404", indexReply(kOnlineIndex, 404)},
        {"500", indexReply(kOnlineIndex, 500)},
        {"a redirect status", indexReply(kOnlineIndex, 302)},
        {"a 200 that is not HTTP", indexReply(kOnlineIndex, 0)},
        {"no connection", unanswered(Outcome::failed, "Connection refused")},
        {"a body over the limit", unanswered(Outcome::tooLarge)},
        {"an HTML page", indexReply("<html><body>Moved</body></html>")},
        {"an element without url", indexReply(R"([{"name":"A","file":"a","url":"https://e.org/a"},{"name":"B","file":"b"}])")},
        {"an empty body", indexReply("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With entries, the cache and the examples give three entries and the error is
        // kOnlineUnavailable. Without them, there are none and the error is kCouldNotLoad.
        for (const bool withEntries : {true, false}) {
            QDir().mkpath(QFileInfo(cacheFile).absolutePath());
            if (withEntries)
                writeDirectoryFixture(cacheFile, cached);
            else
                QFile::remove(cacheFile);
            const auto directory = makeDirectory(withEntries ? examples.path() : examples.file("none"));
            const std::vector<DirectoryEntry> before = directory->entries();
            ASSERT_EQ(before.size(), withEntries ? 3u : 0u);
            // Moves the clock so that lastLoad can be checked against the time of this attempt.
            clock.advance(1s);
            refresh(*directory, c.reply);
            EXPECT_EQ(directory->entries(), before);
            EXPECT_EQ(directory->lastError(), QString::fromLatin1(withEntries ? CommandDirectory::kOnlineUnavailable
                                                                              : CommandDirectory::kCouldNotLoad));
            EXPECT_EQ(directory->lastLoad(), clock.now());
            // A failure never rewrites the cache: an existing one keeps its bytes, and a missing
            // one stays missing.
            EXPECT_EQ(readDirectoryFixture(cacheFile), withEntries ? cached : QByteArray());
        }
    }
}

TEST_F(DirectoryFixture, NoRequestWithoutAnHttpsIndexAddress)
{
    struct Case {
        const char* what;
        std::optional<QString> address;
    };
    // Only an https address with a host and the expected path is accepted. A different path on the
    // same host is refused as well.
    const Case cases[] = {
        {"never set", std::nullopt},
        {"empty", ""},
        {"plain http", "http://commands.example.org/directory/index.json"},
        {"a file URL", "file:///srv/directory/index.json"},
        {"another path", "https://commands.example.org/index.json"},
        {"no host", "https:///directory/index.json"},
        {"not a URL", "commands directory please"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.address)
            preferences.setString(QString::fromLatin1(CommandDirectory::kIndexURLPreference), *c.address);
        else
            preferences.remove(QString::fromLatin1(CommandDirectory::kIndexURLPreference));
        for (const bool withExamples : {true, false}) {
            const auto directory = makeDirectory(withExamples ? examples.path() : examples.file("none"));
            EXPECT_EQ(directory->indexURL(), std::nullopt);
            // No reply is given, because no request should be made. The refresh still finishes and
            // records an attempt.
            refresh(*directory, std::nullopt);
            EXPECT_TRUE(fetch.requests.empty());
            EXPECT_EQ(directory->lastError(), QString::fromLatin1(withExamples ? CommandDirectory::kOnlineUnavailable
                                                                               : CommandDirectory::kCouldNotLoad));
            EXPECT_EQ(directory->lastLoad(), clock.now());
            EXPECT_EQ(directory->entries().size(), withExamples ? 2u : 0u);
        }
    }
}

TEST_F(DirectoryFixture, AnUnreadableCacheIsIgnoredAndReplacedByTheNextGoodList)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // An object instead of a list, a single element without a url, or text cut short each make the
    // whole cache unreadable.
    const Case cases[] = {
        {"garbage", "\x00\xff not json at all"},
        {"an object", R"({"name":"X","file":"x","url":"https://e.org/x"})"},
        {"one bad element", R"([{"name":"X","file":"x","url":"https://e.org/x"}, {"name":"Y"}])"},
        {"cut short", R"([{"name":"X","file":"x","url":"https://e.org/x"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFileInfo(cacheFile).absolutePath());
        writeDirectoryFixture(cacheFile, c.bytes);
        const auto directory = makeDirectory();
        // An unreadable cache is skipped silently: only the examples remain, and no error is
        // reported.
        EXPECT_EQ(entryNames(directory->entries()), (QStringList{"A.sh", "Bee"}));
        EXPECT_EQ(directory->lastError(), std::nullopt);
        // 601 s is past the 600 s default maximum age that refresh uses.
        clock.advance(601s);
        refresh(*directory, indexReply(kOnlineIndex));
        EXPECT_EQ(DirectoryEntry::listFromJson(readDirectoryFixture(cacheFile)), DirectoryEntry::listFromJson(kOnlineIndex));
    }

    // A folder where the cache file should be: nothing read, nothing saved, the refresh still works.
    QFile::remove(cacheFile);
    // A folder now sits at the cache path, so the cache can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(cacheFile));
    const auto directory = makeDirectory();
    EXPECT_EQ(entryNames(directory->entries()), (QStringList{"A.sh", "Bee"}));
    refresh(*directory, indexReply(kOnlineIndex));
    EXPECT_EQ(entryNames(directory->entries()), (QStringList{"A.sh", "Bee", "Weather", "Clock"}));
    // Failing to save the cache is not reported as an error once the fetch itself succeeded.
    EXPECT_EQ(directory->lastError(), std::nullopt);
}

TEST_F(DirectoryFixture, AnAnswerAfterTheDirectoryIsGoneIsDropped)
{
    auto directory = makeDirectory();
    // The finish callback must never run once the directory is destroyed.
    directory->loadIfStale(600s, fetch, [] { ADD_FAILURE() << "finished after the directory was gone"; });
    ASSERT_EQ(fetch.pending.size(), 1u);
    directory.reset();
    fetch.answer(indexReply(kOnlineIndex));
    QCoreApplication::processEvents();
    // The late answer is dropped without writing the cache file.
    EXPECT_FALSE(QFile::exists(cacheFile));
}

TEST(CommandDirectoryCache, LivesInTheCachesFolder)
{
    Paths paths;
    // A default Paths has no caches folder, so there is no cache file.
    EXPECT_EQ(CommandDirectory::defaultCacheFile(paths), std::nullopt);
    paths.caches = QStringLiteral("/home/u/.cache/pelko");
    EXPECT_EQ(CommandDirectory::defaultCacheFile(paths), QStringLiteral("/home/u/.cache/pelko/command-directory.json"));
}

} // namespace
} // namespace pelko
