/*
 * Drives TrackerIndex against Tracker's real files miner and extractor on a private D-Bus session
 * bus. TrackerFixture::SetUp writes kFiles with pinned access times and starts the miner. It waits
 * until the crawl has stored every file and folder, then starts the extractor and waits until
 * every file has a MIME type. count polls both conditions through the tracker3 command-line tool.
 * The tests check queries by name, kind, content, extension and scope, item names and dates,
 * recent items, indexing states and an absent service. TearDown stops both processes before the
 * bus goes. TrackerStatement needs no service and checks that typed text reaches the SPARQL only
 * as bound parameters.
 */
#include "platform/linux/TrackerIndex.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"
#include "support/TrackerSettings.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string_view>

namespace pelko {
namespace {

using test::TempDir;
using namespace std::literals;

// The index and the tracker3 polls in count both use this name, so they reach the same miner.
const QString kService = TrackerIndex::defaultService();
// Applies separately to the crawl wait and the extraction wait in SetUp.
constexpr int kIndexingTimeoutMs = 240000;
// The access time for files that must fall outside every recent-items window.
constexpr const char* kLongAgo = "2020-01-01T00:00:00Z";
// The tree's folders: itself, home, its four subfolders and outside.
constexpr int kFolders = 7;

// A one-pixel PNG and a one-page PDF, so that the extractors read them as what their names say.
constexpr std::string_view kPng =
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55"
    "\x00\x00\x00\x0aIDAT\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01\x48\xaf\xa4\x71\x00\x00\x00\x00IEND\xae\x42\x60\x82"sv;
constexpr std::string_view kPdf =
    "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\n"
    "endobj\n3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>\nendobj\nxref\n0 4\n0000000000 65535 f \n"
    "0000000009 00000 n \n0000000058 00000 n \n0000000115 00000 n \ntrailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n184\n"
    "%%EOF\n"sv;

// One fixture file, which SetUp writes and then stamps with its access time.
struct FixtureFile {
    const char* path; // under the fixture root
    std::string_view content;
    const char* accessed; // the file's access time, which the miner records
};

const FixtureFile kFiles[] = {
    {"home/Documents/Report notes.txt", "Quarterly numbers and CAFÉ plans\n"sv, "2026-03-01T10:00:00Z"},
    {"home/Documents/report-2024.pdf", kPdf, "2026-03-05T08:00:00Z"},
    {"home/Documents/Résumé.odt", "PK\x03\x04"sv, kLongAgo},
    {"home/Documents/it's \"quoted\" } .txt", "x\n"sv, kLongAgo},
    {"home/code/todo.md", "# Todo\n\n- tests\n"sv, kLongAgo},
    {"home/Pictures/holiday.png", kPng, "2025-12-24T17:00:00Z"},
    {"home/apps/report.desktop", "[Desktop Entry]\nType=Application\nName=Report\nExec=true\n"sv, kLongAgo},
    {"outside/report.pdf", kPdf, "2026-03-10T00:00:00Z"},
};

// Tracker's own files miner and extractor on a private session bus, indexing a fixture tree of
// real files: the miner's settings (a GSettings key file) name the tree as its only folder, and
// its database lives in the fixture. The tree lies in the temporary folder, which the miner
// leaves out, so the miner is given a temporary folder of its own.
class TrackerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The miner and extractor are run from fixed paths, not looked up on PATH as tracker3 is.
        const QString miner = QStringLiteral("/usr/libexec/tracker-miner-fs-3");
        const QString extractor = QStringLiteral("/usr/libexec/tracker-extract-3");
        tracker = QStandardPaths::findExecutable(QStringLiteral("tracker3"));
        PELKO_REQUIRE(!test::findTool(QStringLiteral("dbus-daemon")).isEmpty() && !tracker.isEmpty()
                          && QFileInfo(miner).isExecutable() && QFileInfo(extractor).isExecutable(),
                      QStringLiteral("dbus-daemon, tracker3, tracker-miner-fs-3 or tracker-extract-3 is not installed"));
        // The bus is created after the tools are found and held by pointer, so TearDown can
        // destroy it only after both processes are stopped.
        bus = std::make_unique<test::PrivateBus>();
        ASSERT_FALSE(bus->address.isEmpty()) << "dbus-daemon did not start";

        root = dir.file(QStringLiteral("tree"));
        for (const FixtureFile& file : kFiles) {
            const QString path = root + u'/' + QString::fromUtf8(file.path);
            // Building from data() and size() keeps embedded zero bytes, which a plain C-string
            // conversion would cut at.
            test::writeFile(path, QByteArray(file.content.data(), qsizetype(file.content.size())));
            QFile handle(path);
            ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
            // The miner records this access time, and the lastUsed expectations in later tests
            // compare against it.
            ASSERT_TRUE(handle.setFileTime(QDateTime::fromString(QString::fromLatin1(file.accessed), Qt::ISODate),
                                           QFileDevice::FileAccessTime));
        }
        QProcessEnvironment env = test::trackerEnvironment(dir.file(QStringLiteral("tracker")), root);
        // Points both processes at the private bus rather than the user's session.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(bus->address));
        for (QProcess* p : {&minerProcess, &extractorProcess}) {
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
        }
        minerProcess.start(miner, {QStringLiteral("--initial-sleep"), QStringLiteral("0")});
        ASSERT_TRUE(minerProcess.waitForStarted(10000));
        // The extractor reads the items the crawl left in the miner's database (and would end
        // at once if it found the database not yet made), so it starts once the crawl is done:
        // every file and folder of the tree is in.
        const int entries = int(std::size(kFiles)) + kFolders;
        ASSERT_TRUE(test::processEventsUntil([&] {
            // Stops waiting early if the miner exits, so the next assertion reports its output
            // instead of a timeout. count gives -1 while the service is not up, which never meets
            // the threshold.
            return minerProcess.state() != QProcess::Running
                   || count("SELECT (COUNT(DISTINCT ?f) AS ?n) { ?f a nfo:FileDataObject }") >= entries;
        }, kIndexingTimeoutMs))
            << "the miner did not crawl the tree:\n" << minerProcess.readAll().toStdString();
        ASSERT_EQ(minerProcess.state(), QProcess::Running) << minerProcess.readAll().toStdString();
        extractorProcess.start(extractor, {});
        ASSERT_TRUE(extractorProcess.waitForStarted(10000));

        // Indexed when the extractor has been through every file and given each its type.
        ASSERT_TRUE(test::processEventsUntil([&] {
            // A file counts once it has an extractor hash and a stored-as resource with a MIME
            // type other than inode/directory. All eight fixture files must reach that state.
            return count("SELECT (COUNT(DISTINCT ?f) AS ?n) { ?f a nfo:FileDataObject ; tracker:extractorHash ?h . "
                         "?e nie:isStoredAs ?f ; nie:mimeType ?m . FILTER (?m != \"inode/directory\") }")
                   >= int(std::size(kFiles));
        }, kIndexingTimeoutMs))
            << "the fixture was not indexed:\n" << minerProcess.readAll().toStdString()
            << extractorProcess.readAll().toStdString();
    }

    void TearDown() override
    {
        // The extractor is stopped before the miner. Each gets 20 s to end after terminate before
        // being killed.
        for (QProcess* p : {&extractorProcess, &minerProcess}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(20000)) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
        // The bus goes last, so neither process loses it while shutting down.
        bus.reset();
    }

    // The number a COUNT query gives, asked with the tracker3 tool; -1 when it did not answer.
    int count(const char* sparql) const
    {
        QProcess query;
        query.start(tracker, {QStringLiteral("sparql"), QStringLiteral("--dbus-service"), kService,
                              QStringLiteral("--query"), QString::fromLatin1(sparql)});
        if (!query.waitForFinished(30000) || query.exitCode() != 0)
            return -1;
        // The number is read from the last line of output; for example, output ending in "15"
        // gives 15. A timeout, a nonzero exit or a non-numeric line gives -1.
        const QList<QByteArray> lines = query.readAllStandardOutput().trimmed().split('\n');
        bool ok = false;
        const int n = lines.isEmpty() ? -1 : lines.back().trimmed().toInt(&ok);
        return ok ? n : -1;
    }

    QStringList found(TrackerIndex& index, const IndexRequest& request)
    {
        const IndexAnswer answer = index.query(request, {});
        EXPECT_EQ(answer.status, IndexAnswer::Status::ok) << answer.detail.toStdString();
        QStringList paths;
        for (const IndexItem& item : answer.items)
            paths << item.path.mid(root.size() + 1);
        paths.sort();
        return paths;
    }

    TempDir dir;
    std::unique_ptr<test::PrivateBus> bus;
    QString tracker;
    QProcess minerProcess;
    QProcess extractorProcess;
    QString root;
};

TEST_F(TrackerFixture, NamesKindsContentAndScope)
{
    TrackerIndex index{kService};
    ASSERT_TRUE(index.isRunning());
    struct Case {
        const char* what;
        IndexMatch match;
        QStringList scope; // under the fixture root
        QStringList expected;
    };
    const Case cases[] = {
        {"name in any case; apps left out", IndexMatch{.name = "REPORT"}, {},
         {"home/Documents/Report notes.txt", "home/Documents/report-2024.pdf", "outside/report.pdf"}},
        {"apps kept when asked", IndexMatch{.name = "report", .excludeApps = false}, {},
         {"home/Documents/Report notes.txt", "home/Documents/report-2024.pdf", "home/apps/report.desktop",
          "outside/report.pdf"}},
        {"accents and case folded", IndexMatch{.name = "resume"}, {}, {"home/Documents/Résumé.odt"}},
        {"quotes and braces are plain text", IndexMatch{.name = "\"quoted\" }"}, {},
         {"home/Documents/it's \"quoted\" } .txt"}},
        {"text that would close the query matches nothing", IndexMatch{.name = "\") } DELETE { ?s ?p ?o } #"}, {}, {}},
        {"a kind takes the types that inherit from it",
         IndexMatch{.mimeTypes = {"text/plain"}}, {},
         {"home/Documents/Report notes.txt", "home/Documents/it's \"quoted\" } .txt", "home/code/todo.md"}},
        {"a family of kinds", IndexMatch{.mimeTypes = {"image/"}}, {}, {"home/Pictures/holiday.png"}},
        {"an unknown kind is an extension", IndexMatch{.extension = "PDF"}, {},
         {"home/Documents/report-2024.pdf", "outside/report.pdf"}},
        {"words inside files", IndexMatch{.content = "cafe"}, {}, {"home/Documents/Report notes.txt"}},
        {"name and kind together", IndexMatch{.name = "report", .mimeTypes = {"application/pdf"}}, {},
         {"home/Documents/report-2024.pdf", "outside/report.pdf"}},
        {"scope keeps the folder's items only", IndexMatch{.name = "report"}, {"home"},
         {"home/Documents/Report notes.txt", "home/Documents/report-2024.pdf"}},
        {"a folder whose name is a prefix of another is not it", IndexMatch{.name = "o"}, {"home/Doc"}, {}},
    };
    for (const Case& c : cases) {
        IndexRequest request{.match = c.match};
        // Scopes are given relative to the tree and made absolute here.
        for (const QString& folder : c.scope)
            request.scope << root + u'/' + folder;
        EXPECT_EQ(found(index, request), c.expected) << c.what;
    }
    // The database is untouched by the text above.
    EXPECT_EQ(found(index, IndexRequest{.match = IndexMatch{.name = "holiday"}}),
              QStringList{"home/Pictures/holiday.png"});
}

TEST_F(TrackerFixture, ItemsCarryNamesDatesAndTheCap)
{
    TrackerIndex index{kService};
    // lastUsed is the access time SetUp pinned for that file.
    const IndexAnswer notes = index.query(IndexRequest{.match = IndexMatch{.name = "notes"}}, {});
    ASSERT_EQ(notes.items.size(), 1u);
    EXPECT_EQ(notes.items[0].name, QStringLiteral("Report notes.txt"));
    EXPECT_EQ(notes.items[0].lastUsed, QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()));
    const IndexAnswer pdf = index.query(IndexRequest{.match = IndexMatch{.extension = "pdf"}}, {});
    EXPECT_EQ(pdf.items.size(), 2u);
    const IndexAnswer resume = index.query(IndexRequest{.match = IndexMatch{.name = "resume"}}, {});
    ASSERT_EQ(resume.items.size(), 1u);
    EXPECT_EQ(resume.items[0].lastUsed, QDateTime(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::utc()));

    // The path test runs before the cap: refused items do not use it up.
    IndexRequest capped{.match = IndexMatch{.name = "report"}, .cap = 1};
    // Only the file outside home passes, yet it is found with a cap of 1 because refused items do
    // not consume the cap.
    capped.accept = [&](const QString& path) { return path.contains(QStringLiteral("/outside/")); };
    EXPECT_EQ(found(index, capped), QStringList{"outside/report.pdf"});
    capped.accept = {};
    // With no accept test, the cap alone cuts the four matches to one.
    EXPECT_EQ(index.query(capped, {}).items.size(), 1u);

    CancellationSource cancelled;
    cancelled.cancel();
    EXPECT_EQ(index.query(capped, cancelled.token()).status, IndexAnswer::Status::cancelled);
}

TEST_F(TrackerFixture, ItemsAndIndexingStates)
{
    TrackerIndex index{kService};
    EXPECT_TRUE(index.hasItem(root + QStringLiteral("/home/Documents/Résumé.odt")));
    EXPECT_FALSE(index.hasItem(root + QStringLiteral("/home/Documents/missing.odt")));

    // A folder path with a trailing slash still counts as indexed.
    EXPECT_TRUE(index.indexingState(root + QStringLiteral("/home/Documents/")).enabled);
    // Music is not in the tree, so the miner never saw it.
    const IndexingState unindexed = index.indexingState(root + QStringLiteral("/home/Music"));
    EXPECT_FALSE(unindexed.enabled);
    EXPECT_TRUE(unindexed.detail.startsWith(QStringLiteral("Tracker does not index this folder"))) << unindexed.detail.toStdString();

    // No process owns this name on the private bus.
    TrackerIndex absent{QStringLiteral("org.pelko.NoSuchIndex")};
    EXPECT_FALSE(absent.isRunning());
    const IndexingState stopped = absent.indexingState(root + QStringLiteral("/home"));
    EXPECT_EQ(stopped, (IndexingState{false, QStringLiteral("Tracker, the file index, is not running, so no file can be found.")}));
    const IndexAnswer failed = absent.query(IndexRequest{.match = IndexMatch{.name = "report"}}, {});
    EXPECT_EQ(failed.status, IndexAnswer::Status::failed);
    EXPECT_FALSE(failed.detail.isEmpty());
}

TEST_F(TrackerFixture, RecentItemsNewestFirstWithinTheScope)
{
    TrackerIndex index{kService};
    const auto utc = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone::utc()); };
    struct Case {
        const char* what;
        QDateTime since;
        QStringList scope; // under the fixture root
        int cap;
        QStringList refused; // what the path test refuses
        QStringList expected; // in order
    };
    const Case cases[] = {
        {"newest first, older and outside left out", utc(2026, 1, 1), {"home"}, 400, {},
         {"home/Documents/report-2024.pdf", "home/Documents/Report notes.txt"}},
        {"just before the picture was opened", utc(2025, 12, 24, 16), {"home"}, 400, {},
         {"home/Documents/report-2024.pdf", "home/Documents/Report notes.txt", "home/Pictures/holiday.png"}},
        {"just after that date", utc(2025, 12, 24, 17), {"home"}, 400, {},
         {"home/Documents/report-2024.pdf", "home/Documents/Report notes.txt"}},
        {"no scope: every folder", utc(2026, 3, 2), {}, 400, {},
         {"outside/report.pdf", "home/Documents/report-2024.pdf"}},
        {"refused items do not use up the cap", utc(2026, 1, 1), {"home"}, 1, {"home/Documents/report-2024.pdf"},
         {"home/Documents/Report notes.txt"}},
        {"nothing used since", utc(2026, 4, 1), {"home"}, 400, {}, {}},
    };
    for (const Case& c : cases) {
        IndexRequest request{.cap = c.cap};
        for (const QString& folder : c.scope)
            request.scope << root + u'/' + folder;
        // Folders carry access times too (the crawl itself reads them); only the files are checked.
        request.accept = [&](const QString& path) {
            return QFileInfo(path).isFile() && !c.refused.contains(path.mid(root.size() + 1));
        };
        const IndexAnswer answer = index.recentItems(request, c.since, {});
        ASSERT_EQ(answer.status, IndexAnswer::Status::ok) << c.what << ": " << answer.detail.toStdString();
        QStringList paths;
        for (const IndexItem& item : answer.items) {
            paths << item.path.mid(root.size() + 1);
            EXPECT_TRUE(item.lastUsed && *item.lastUsed > c.since) << c.what;
        }
        EXPECT_EQ(paths, c.expected) << c.what;
    }
    // No cap is given here, and the single picture under Pictures still comes back with its pinned
    // time.
    const IndexAnswer holiday = index.recentItems(IndexRequest{.scope = {root + QStringLiteral("/home/Pictures")}},
                                                  utc(2025, 1, 1), {});
    ASSERT_EQ(holiday.items.size(), 1u);
    EXPECT_EQ(holiday.items[0].name, QStringLiteral("holiday.png"));
    EXPECT_EQ(holiday.items[0].lastUsed, utc(2025, 12, 24, 17));

    // An invalid cut-off is rejected before any query.
    EXPECT_EQ(index.recentItems(IndexRequest{}, QDateTime(), {}).status, IndexAnswer::Status::rejected);
    CancellationSource cancelled;
    cancelled.cancel();
    EXPECT_EQ(index.recentItems(IndexRequest{}, utc(2025, 1, 1), cancelled.token()).status, IndexAnswer::Status::cancelled);
}

TEST(TrackerStatement, TypedTextIsBoundNeverWritten)
{
    // Each field holds quote, brace or angle-bracket text that must stay out of the SPARQL text.
    IndexRequest request{.match = IndexMatch{.name = "x\" } DROP", .content = "y'z", .extension = "q>"},
                         .scope = {QStringLiteral("/home/a b")}};
    const TrackerIndex::Statement statement = TrackerIndex::statement(request);
    for (const auto& [name, value] : statement.parameters)
        EXPECT_FALSE(statement.sparql.contains(value)) << value.toStdString();
    const std::vector<std::pair<QString, QString>> expected{
        {"p0", "x\" } DROP"}, {"p1", ".q>"}, {"p2", "application/x-desktop"}, {"p3", "y'z"}, {"p4", "file:///home/a%20b/"}};
    EXPECT_EQ(statement.parameters, expected);

    const TrackerIndex::Statement recent =
        TrackerIndex::recentStatement(IndexRequest{.scope = {QStringLiteral("/home/x\" } DROP")}});
    // The scope for recent items is likewise passed only as a single parameter.
    EXPECT_FALSE(recent.sparql.contains(QStringLiteral("DROP")));
    ASSERT_EQ(recent.parameters.size(), 1u);
    EXPECT_TRUE(recent.parameters[0].second.startsWith(QStringLiteral("file:///home/x"))) << recent.parameters[0].second.toStdString();
}

} // namespace
} // namespace pelko
