#include "platform/linux/TrackerIndex.h"

#include "support/EventWait.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include <cstdlib>

namespace pelko {
namespace {

using test::TempDir;

constexpr const char* kService = "org.pelko.TestFileIndex";

struct FixtureFile {
    const char* path; // under the fixture root
    const char* mime;
    const char* accessed; // xsd:dateTime or empty
    const char* content;  // plain text or empty
};

const FixtureFile kFiles[] = {
    {"home", "inode/directory", "", ""},
    {"home/Documents", "inode/directory", "", ""},
    {"home/Documents/Report notes.txt", "text/plain", "2026-03-01T10:00:00Z", "Quarterly numbers and CAFÉ plans"},
    {"home/Documents/report-2024.pdf", "application/pdf", "2026-03-05T08:00:00Z", ""},
    {"home/Documents/Résumé.odt", "application/vnd.oasis.opendocument.text", "", ""},
    {"home/Documents/it's \"quoted\" } .txt", "text/plain", "", ""},
    {"home/code/main.c", "text/x-csrc", "", "int main(void) { return 0; }"},
    {"home/Pictures/holiday.png", "image/png", "2025-12-24T18:00:00+01:00", ""},
    {"home/apps/report.desktop", "application/x-desktop", "", ""},
    {"outside/report.pdf", "application/pdf", "2026-03-10T00:00:00Z", ""},
};

QString literal(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

// A private Tracker endpoint on a private session bus, holding the fixture records above (as the
// files miner writes them: a file data object and the information element stored in it). The
// files need not exist: Tracker answers from its records.
class TrackerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString tracker = QStandardPaths::findExecutable(QStringLiteral("tracker3"));
        if (daemon.isEmpty() || tracker.isEmpty())
            GTEST_SKIP() << "dbus-daemon or tracker3 is not installed";
        // GLib's session bus is made on first use, so the private bus reaches every connection below.
        bus = std::make_unique<test::PrivateBus>();
        ASSERT_FALSE(bus->address.isEmpty()) << "dbus-daemon did not start";

        endpoint.setProcessChannelMode(QProcess::MergedChannels);
        endpoint.start(tracker, {QStringLiteral("endpoint"), QStringLiteral("--database"), dir.file(QStringLiteral("db")),
                                 QStringLiteral("--dbus-service"), QString::fromLatin1(kService),
                                 QStringLiteral("--ontology"), QStringLiteral("nepomuk"), QStringLiteral("--session")});
        ASSERT_TRUE(endpoint.waitForStarted(10000));
        QByteArray said;
        ASSERT_TRUE(test::processEventsUntil([&] {
            endpoint.waitForReadyRead(50);
            said += endpoint.readAll();
            return said.contains("Listening");
        }, 30000)) << said.toStdString();

        root = dir.file(QStringLiteral("tree"));
        QString insert = QStringLiteral("INSERT DATA {\n");
        int element = 0;
        for (const FixtureFile& file : kFiles) {
            const QString path = root + u'/' + QString::fromUtf8(file.path);
            const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            insert += u'<' + url + QStringLiteral("> a nfo:FileDataObject ; nie:url ") + literal(url)
                      + QStringLiteral(" ; nfo:fileName ") + literal(path.mid(path.lastIndexOf(u'/') + 1));
            if (*file.accessed)
                insert += QStringLiteral(" ; nfo:fileLastAccessed \"") + QString::fromLatin1(file.accessed)
                          + QStringLiteral("\"^^xsd:dateTime");
            insert += QStringLiteral(" .\n<urn:fixture:") + QString::number(element++)
                      + QStringLiteral("> a nfo:Document ; nie:isStoredAs <") + url + QStringLiteral("> ; nie:mimeType ")
                      + literal(QString::fromLatin1(file.mime));
            if (*file.content)
                insert += QStringLiteral(" ; nie:plainTextContent ") + literal(QString::fromUtf8(file.content));
            insert += QStringLiteral(" .\n");
        }
        insert += u'}';
        QProcess update;
        update.start(tracker, {QStringLiteral("sparql"), QStringLiteral("--dbus-service"), QString::fromLatin1(kService),
                               QStringLiteral("--update"), QStringLiteral("--query"), insert});
        ASSERT_TRUE(update.waitForFinished(30000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        if (endpoint.state() != QProcess::NotRunning) {
            endpoint.terminate();
            if (!endpoint.waitForFinished(10000)) {
                endpoint.kill();
                endpoint.waitForFinished(10000);
            }
        }
        bus.reset();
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
    QProcess endpoint;
    QString root;
};

TEST_F(TrackerFixture, NamesKindsContentAndScope)
{
    TrackerIndex index{QString::fromLatin1(kService)};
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
         {"home/Documents/Report notes.txt", "home/Documents/it's \"quoted\" } .txt", "home/code/main.c"}},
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
    TrackerIndex index{QString::fromLatin1(kService)};
    const IndexAnswer notes = index.query(IndexRequest{.match = IndexMatch{.name = "notes"}}, {});
    ASSERT_EQ(notes.items.size(), 1u);
    EXPECT_EQ(notes.items[0].name, QStringLiteral("Report notes.txt"));
    EXPECT_EQ(notes.items[0].lastUsed, QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()));
    const IndexAnswer pdf = index.query(IndexRequest{.match = IndexMatch{.extension = "pdf"}}, {});
    EXPECT_EQ(pdf.items.size(), 2u);
    const IndexAnswer resume = index.query(IndexRequest{.match = IndexMatch{.name = "resume"}}, {});
    ASSERT_EQ(resume.items.size(), 1u);
    EXPECT_FALSE(resume.items[0].lastUsed);

    // The path test runs before the cap: refused items do not use it up.
    IndexRequest capped{.match = IndexMatch{.name = "report"}, .cap = 1};
    capped.accept = [&](const QString& path) { return path.contains(QStringLiteral("/outside/")); };
    EXPECT_EQ(found(index, capped), QStringList{"outside/report.pdf"});
    capped.accept = {};
    EXPECT_EQ(index.query(capped, {}).items.size(), 1u);

    CancellationSource cancelled;
    cancelled.cancel();
    EXPECT_EQ(index.query(capped, cancelled.token()).status, IndexAnswer::Status::cancelled);
}

TEST_F(TrackerFixture, ItemsAndIndexingStates)
{
    TrackerIndex index{QString::fromLatin1(kService)};
    EXPECT_TRUE(index.hasItem(root + QStringLiteral("/home/Documents/Résumé.odt")));
    EXPECT_FALSE(index.hasItem(root + QStringLiteral("/home/Documents/missing.odt")));

    EXPECT_TRUE(index.indexingState(root + QStringLiteral("/home/Documents/")).enabled);
    const IndexingState unindexed = index.indexingState(root + QStringLiteral("/home/Music"));
    EXPECT_FALSE(unindexed.enabled);
    EXPECT_TRUE(unindexed.detail.startsWith(QStringLiteral("Tracker does not index this folder"))) << unindexed.detail.toStdString();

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
    TrackerIndex index{QString::fromLatin1(kService)};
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
        {"a date with an offset compares in UTC", utc(2025, 12, 24, 16), {"home"}, 400, {},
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
        if (!c.refused.isEmpty())
            request.accept = [&](const QString& path) { return !c.refused.contains(path.mid(root.size() + 1)); };
        const IndexAnswer answer = index.recentItems(request, c.since, {});
        ASSERT_EQ(answer.status, IndexAnswer::Status::ok) << c.what << ": " << answer.detail.toStdString();
        QStringList paths;
        for (const IndexItem& item : answer.items) {
            paths << item.path.mid(root.size() + 1);
            EXPECT_TRUE(item.lastUsed && *item.lastUsed > c.since) << c.what;
        }
        EXPECT_EQ(paths, c.expected) << c.what;
    }
    const IndexAnswer holiday = index.recentItems(IndexRequest{.scope = {root + QStringLiteral("/home/Pictures")}},
                                                  utc(2025, 1, 1), {});
    ASSERT_EQ(holiday.items.size(), 1u);
    EXPECT_EQ(holiday.items[0].name, QStringLiteral("holiday.png"));
    EXPECT_EQ(holiday.items[0].lastUsed, utc(2025, 12, 24, 17));

    EXPECT_EQ(index.recentItems(IndexRequest{}, QDateTime(), {}).status, IndexAnswer::Status::rejected);
    CancellationSource cancelled;
    cancelled.cancel();
    EXPECT_EQ(index.recentItems(IndexRequest{}, utc(2025, 1, 1), cancelled.token()).status, IndexAnswer::Status::cancelled);
}

TEST(TrackerStatement, TypedTextIsBoundNeverWritten)
{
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
    EXPECT_FALSE(recent.sparql.contains(QStringLiteral("DROP")));
    ASSERT_EQ(recent.parameters.size(), 1u);
    EXPECT_TRUE(recent.parameters[0].second.startsWith(QStringLiteral("file:///home/x"))) << recent.parameters[0].second.toStdString();
}

} // namespace
} // namespace pelko
