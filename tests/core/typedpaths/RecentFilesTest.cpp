/*
 * Tests RecentFiles::search, which joins a recently-used bookmark list with dated items from an
 * optional index and returns files newest first. It leaves out folders, .desktop entries, vanished
 * files, hidden and ignored paths, paths outside the search roots and uses older than the day
 * window. The fixture builds a temporary home with one file or folder for each of these cases,
 * plus a file in a second temporary folder outside the roots. context() bundles the home, the
 * fixed clock, the index and the list path. Each test writes the list with xbel() before
 * searching.
 */
#include "core/files/RecentFiles.h"

#include "core/files/IndexBackend.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QUrl>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// A fixed clock keeps every ago() date and the window start reproducible.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc()); // 2026-01-01

// An index that knows use dates, and records what it was asked.
class DatedIndex final : public IndexBackend {
public:
    QString name() const override { return QStringLiteral("dated"); }
    IndexAnswer query(const IndexRequest&, const CancellationToken&) override { return {}; }
    IndexingState indexingState(const QString&) override { return {}; }
    bool hasItem(const QString&) override { return false; }
    IndexAnswer recentItems(const IndexRequest& request, const QDateTime& since, const CancellationToken&) override
    {
        ++asked;
        scope = request.scope;
        askedSince = since;
        return answer;
    }

    IndexAnswer answer{};
    int asked = 0;
    QStringList scope{};
    QDateTime askedSince{};
};

// Builds a minimal bookmark document, with one self-closing bookmark per entry holding the encoded
// file URL and the ISO date. Chopping its last 8 bytes removes the closing "</xbel>\n" tag, as one
// test does.
QByteArray xbel(const std::vector<std::pair<QString, QDateTime>>& entries)
{
    QByteArray out = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n";
    for (const auto& [path, date] : entries)
        out += "<bookmark href=\"" + QUrl::fromLocalFile(path).toEncoded() + "\" modified=\""
               + date.toString(Qt::ISODate).toUtf8() + "\"/>\n";
    return out + "</xbel>\n";
}

std::vector<QString> names(const std::vector<FileHit>& hits)
{
    std::vector<QString> result;
    for (const FileHit& hit : hits)
        result.push_back(hit.name);
    return result;
}

class RecentFilesTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each name feeds one filter case below: plain files, an old file, a .desktop file, a
        // hidden folder, an ignored folder, and files known only to the index.
        for (const char* file : {"a.txt", "b.txt", "c.txt", "old.txt", "app.desktop", ".secret/key.txt",
                                 "node_modules/x.js", "both.txt", "named.txt"})
            writeFile(home.file(QString::fromLatin1(file)), "x");
        QDir().mkpath(home.file(QStringLiteral("folder")));
        writeFile(outside.file(QStringLiteral("elsewhere.txt")), "x");
        list = home.file(QStringLiteral("recently-used.xbel"));
        options.roots = {home.path()};
        options.ignorePatterns = {QStringLiteral("node_modules")};
    }

    RecentFiles::Context context(IndexBackend* index = nullptr) const
    {
        return RecentFiles::Context{.home = home.path(), .now = kNow, .index = index, .recentlyUsedFile = list};
    }
    // Counts back from the fixed clock in hours. The cast keeps the product in 64 bits.
    QDateTime ago(int hours) const { return kNow.addSecs(-qint64(hours) * 3600); }

    TempDir home;
    TempDir outside;
    QString list;
    FileSearch::Options options;
};

TEST_F(RecentFilesTree, ListsTheListsFilesNewestFirstAndLeavesOutWhatIsNoRecentDocument)
{
    writeFile(list, xbel({
                        {home.file(QStringLiteral("b.txt")), ago(5)},
                        {home.file(QStringLiteral("a.txt")), ago(1)},
                        {home.file(QStringLiteral("old.txt")), ago(31 * 24)},
                        {home.file(QStringLiteral("folder")), ago(1)},
                        {home.file(QStringLiteral("app.desktop")), ago(1)},
                        {home.file(QStringLiteral("gone.txt")), ago(1)},
                        {home.file(QStringLiteral(".secret/key.txt")), ago(1)},
                        {home.file(QStringLiteral("node_modules/x.js")), ago(1)},
                        {outside.file(QStringLiteral("elsewhere.txt")), ago(1)},
                        {home.file(QStringLiteral("c.txt")), ago(29 * 24)},
                    }));
    // 30 is the window in days (the index is asked from 30 days back) and 60 the most hits.
    // old.txt at 31 days drops out, while c.txt at 29 days stays and ranks last.
    const std::vector<FileHit> hits = RecentFiles::search(options, 30, 60, context());
    EXPECT_EQ(names(hits), (std::vector<QString>{"a.txt", "b.txt", "c.txt"}));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].lastUsed, ago(1));
    EXPECT_EQ(hits[0].path, home.file(QStringLiteral("a.txt")));
    // With a count of 2, only the two newest survive: a.txt at 1 hour and b.txt at 5 hours.
    EXPECT_EQ(names(RecentFiles::search(options, 30, 2, context())), (std::vector<QString>{"a.txt", "b.txt"}));
}

TEST_F(RecentFilesTree, JoinsTheIndexsDatesWithTheList)
{
    writeFile(list, xbel({{home.file(QStringLiteral("both.txt")), ago(10)}, {home.file(QStringLiteral("a.txt")), ago(3)}}));
    DatedIndex index;
    // both.txt is 10 hours old in the list but 2 hours old in the index, so the newer date wins
    // and puts it first. named.txt shows the index's own name. c.txt has no use date, so it is
    // left out.
    index.answer.items = {
        IndexItem{.path = home.file(QStringLiteral("both.txt")), .name = QStringLiteral("both.txt"), .lastUsed = ago(2)},
        IndexItem{.path = home.file(QStringLiteral("named.txt")), .name = QStringLiteral("Named by the index"),
                  .lastUsed = ago(4)},
        IndexItem{.path = home.file(QStringLiteral("c.txt")), .lastUsed = std::nullopt},
    };
    const std::vector<FileHit> hits = RecentFiles::search(options, 30, 60, context(&index));
    // Order follows the dates: both.txt at 2 hours, a.txt at 3, and the index-named file at 4.
    EXPECT_EQ(names(hits), (std::vector<QString>{"both.txt", "a.txt", "Named by the index"}));
    EXPECT_EQ(hits[0].lastUsed, ago(2)) << "the newer date of the two sources";
    EXPECT_EQ(index.scope, options.roots);
    EXPECT_EQ(index.askedSince, kNow.addDays(-30));

    // A failed index answer is ignored entirely, so only the list's dates remain: a.txt at 3
    // hours, then both.txt at 10.
    index.answer.status = IndexAnswer::Status::failed;
    EXPECT_EQ(names(RecentFiles::search(options, 30, 60, context(&index))), (std::vector<QString>{"a.txt", "both.txt"}));
}

TEST_F(RecentFilesTree, WithoutSearchFoldersNothingIsRead)
{
    writeFile(list, xbel({{home.file(QStringLiteral("a.txt")), ago(1)}}));
    DatedIndex index;
    // With no roots, search returns nothing before consulting either source; the call count shows
    // the index was never asked.
    options.roots.clear();
    EXPECT_TRUE(RecentFiles::search(options, 30, 60, context(&index)).empty());
    EXPECT_EQ(index.asked, 0);
}

TEST_F(RecentFilesTree, AMalformedOrMissingListLeavesTheRest)
{
    // The bookmark read before the missing closing tag is still used alongside the index. Once the
    // file is removed, only the index's item is left.
    writeFile(list, xbel({{home.file(QStringLiteral("a.txt")), ago(1)}}).chopped(8));
    DatedIndex index;
    index.answer.items = {IndexItem{.path = home.file(QStringLiteral("b.txt")), .lastUsed = ago(2)}};
    EXPECT_EQ(names(RecentFiles::search(options, 30, 60, context(&index))), (std::vector<QString>{"a.txt", "b.txt"}));
    QFile::remove(list);
    EXPECT_EQ(names(RecentFiles::search(options, 30, 60, context(&index))), (std::vector<QString>{"b.txt"}));
}

} // namespace
} // namespace pelko
