/*
 * Checks the file search's pure rules (searchable paths, ignore patterns, recency and depth
 * scoring) and then searchOutcome against a stub index. Search tests take their options from
 * defaults() and their context from context(), so all of them share the same home, the fixed clock
 * and the one existing folder. FixedIndex answers every request with the same items and records
 * the request in asked. Tests can therefore see whether the index was reached, and with what
 * scope, cap, content match and accept filter. Its whileQuerying hook lets a test cancel
 * mid-query.
 */
#include "core/files/FileSearch.h"

#include "core/search/SearchSettings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const QString kHome = QStringLiteral("/home/me");
// Fixed clock passed to searches through context(); item() derives lastUsed from it, so the ages
// in these tests are exact second counts.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc());

// An index that answers with fixed items and remembers what it was asked.
class FixedIndex final : public IndexBackend {
public:
    std::vector<IndexItem> items;
    IndexAnswer::Status status = IndexAnswer::Status::ok;
    QStringList unsupported;
    std::optional<IndexRequest> asked;
    std::function<void()> whileQuerying;

    QString name() const override { return QStringLiteral("fixed"); }
    IndexAnswer query(const IndexRequest& request, const CancellationToken&) override
    {
        asked = request;
        if (whileQuerying)
            whileQuerying();
        // The request plays no part in the answer, so any matching, scoping, exclusion and ranking
        // seen in an outcome is done by FileSearch.
        return IndexAnswer{.status = status, .items = items, .unsupported = unsupported};
    }
    IndexingState indexingState(const QString&) override { return {}; }
    bool hasItem(const QString&) override { return true; }
};

FileSearch::Options defaults()
{
    // A minimumCharacters of 3 is what makes the two-letter query "re" silent; no item list here
    // is longer than the limit of 8.
    return FileSearch::Options{.limit = 8, .minimumCharacters = 3,
                               .ignorePatterns = SearchSettings::defaultFileIgnorePatterns(), .roots = {kHome}};
}

FileSearch::Context context(CancellationToken token = {})
{
    return FileSearch::Context{.home = kHome, .now = kNow, .token = token,
                               .folderExists = [](const QString& path) { return path == "/home/me/Downloads"; }};
}

IndexItem item(const char* path, std::optional<qint64> ageSeconds = std::nullopt)
{
    IndexItem result{.path = QString::fromUtf8(path)};
    // A negative age yields a lastUsed in the future; with no age, lastUsed stays empty.
    if (ageSeconds)
        result.lastUsed = kNow.addSecs(-*ageSeconds);
    return result;
}

TEST(FileSearchRules, SearchablePaths)
{
    struct Case {
        const char* path;
        std::optional<QStringList> roots;
        bool searchable;
    };
    const QStringList work{kHome, QStringLiteral("/home/me/Work")};
    // A nullopt roots entry keeps the default, which rejects paths outside /home/me, the
    // look-alike /home/mex and home itself. A root of / admits /etc/hosts, and an empty list
    // admits nothing. Components are judged case-insensitively, dot-prefixed ones are excluded,
    // and the ../ and ./ detour is accepted like the plain path.
    const Case cases[] = {
        {"/home/me/Projects/app/node_modules/x/readme.md", std::nullopt, false},
        {"/home/me/Projects/app/NODE_MODULES/x", std::nullopt, false},
        {"/home/me/.config/tool/settings.json", std::nullopt, false},
        {"/home/me/notes/.plan.md", std::nullopt, false},
        {"/home/me/Library/Preferences/x.plist", std::nullopt, false},
        {"/home/me/Documents/report.pdf", std::nullopt, true},
        {"/home/me/Documents/../Documents/./report.pdf", std::nullopt, true},
        {"/home/me/Work/build-tools/a.txt", work, false},
        {"/home/me/Build.log", std::nullopt, false},
        {"/home/me/Safari.app/x", std::nullopt, false},
        {"/home/me", std::nullopt, false},
        {"/home/mex/file.txt", std::nullopt, false},
        {"/etc/hosts", std::nullopt, false},
        {"/etc/hosts", QStringList{"/"}, true},
        {"/home/me/Documents/report.pdf", QStringList{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSearch::isSearchablePath(QString::fromUtf8(c.path), kHome,
                                               SearchSettings::defaultFileIgnorePatterns(), c.roots),
                  c.searchable);
    }
}

TEST(FileSearchRules, CloudFolderIsJudgedFromItsOwnBase)
{
    const QString cloud = QStringLiteral("/home/me/Library/Cloud");
    const QStringList patterns = SearchSettings::defaultFileIgnorePatterns();
    // Given the cloud base, only the part after it is judged, so a path under Library passes.
    // Without the base the same path is rejected, and other Library folders stay rejected even
    // with it.
    EXPECT_TRUE(FileSearch::isSearchablePath("/home/me/Library/Cloud/Taxes/2024.pdf", kHome, patterns, {}, cloud));
    EXPECT_FALSE(FileSearch::isSearchablePath("/home/me/Library/Cloud/Taxes/2024.pdf", kHome, patterns));
    EXPECT_FALSE(FileSearch::isSearchablePath("/home/me/Library/Preferences/x", kHome, patterns, {}, cloud));
}

TEST(FileSearchRules, IgnorePatterns)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The rows fix the rules. build* and *.app match by prefix and suffix, ignoring case, and a
    // plain pattern must equal the whole name. A lone star matches only a literal star, and *a*
    // matches *abc but not a*b.
    const Case cases[] = {
        {"build", "build*", true},   {"Build-Products", "build*", true}, {"rebuild", "build*", false},
        {"Safari.app", "*.app", true}, {"app", "*.app", false},          {"*", "*", true},
        {"x", "*", false},           {"a*b", "*a*", false},              {"*abc", "*a*", true},
        {"NODE_MODULES", "node_modules", true}, {"node_module", "node_modules", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.pattern);
        EXPECT_EQ(FileSearch::matchesIgnorePattern(QString::fromUtf8(c.name), {QString::fromUtf8(c.pattern)}),
                  c.matches);
    }
}

TEST(FileSearchScoring, RecencyAndDepth)
{
    struct Case {
        std::optional<qint64> age;
        double bonus;
    };
    // The bonus falls in steps: 12 up to 86,399 seconds and for a future time (age -3600), 6 at 25
    // hours, 2 from 604,800 seconds through 29 days, and 0 at 31 days or with no timestamp.
    const Case cases[] = {{std::nullopt, 0}, {0, 12}, {-3600, 12}, {86'399, 12}, {25 * 3600, 6},
                          {604'800, 2},     {29 * 86'400, 2},      {31 * 86'400, 0}};
    for (const Case& c : cases) {
        const std::optional<QDateTime> used = c.age ? std::optional(kNow.addSecs(-*c.age)) : std::nullopt;
        EXPECT_EQ(FileSearch::recencyBonus(used, kNow), c.bonus) << (c.age ? *c.age : -1);
    }
    EXPECT_EQ(FileSearch::depthPenalty(QStringLiteral("/home/me/Documents/report.pdf")), 2.0);
    // Both rows fit half a point per non-empty segment. Home, me, Documents and report.pdf give
    // 2.0, while //a//b/ counts only a and b, so doubled and trailing slashes add nothing.
    EXPECT_EQ(FileSearch::depthPenalty(QStringLiteral("//a//b/")), 1.0);
}

TEST(FileSearchScoring, OrdersByScoreKeepingIndexOrderOnTies)
{
    FixedIndex index;
    // b and c tie on age and depth, so index order decides between them. deep/er is two segments
    // deeper, and a matches report but its 40-day age earns no recency bonus.
    index.items = {item("/home/me/a/report-old.txt", 40 * 86'400), item("/home/me/b/report.txt", 3600),
                   item("/home/me/c/report.txt", 3600), item("/home/me/deep/er/report.txt", 3600),
                   item("/home/me/x/unrelated.txt", 10)};
    const FileSearch::Outcome outcome = FileSearch::searchOutcome("report", defaults(), index, context());
    ASSERT_FALSE(outcome.error);
    std::vector<QString> paths;
    for (const FileHit& hit : outcome.hits)
        paths.push_back(hit.path);
    // unrelated.txt does not match; b before c (a tie in index order); deeper and older ones later.
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], "/home/me/b/report.txt");
    EXPECT_EQ(paths[1], "/home/me/c/report.txt");
    EXPECT_EQ(paths[2], "/home/me/deep/er/report.txt");
    EXPECT_EQ(paths[3], "/home/me/a/report-old.txt");

    FileSearch::Options one = defaults();
    one.limit = 1;
    const FileSearch::Outcome best = FileSearch::searchOutcome("report", one, index, context());
    ASSERT_EQ(best.hits.size(), 1u);
    EXPECT_EQ(best.hits[0].path, "/home/me/b/report.txt");
    EXPECT_EQ(best.hits[0].name, "report.txt");
}

TEST(FileSearchOutcome, MessagesAndSilence)
{
    struct Case {
        const char* text;
        QStringList roots;
        IndexAnswer::Status status;
        std::optional<QString> error;
        bool asksIndex;
    };
    const QString prepare = "The file index could not prepare this search. Check the search text and try again.";
    const QString complete =
        "The file index could not complete the search. Check indexing and folder access, then try again.";
    const QString folders = "Choose at least one search folder in Settings → Search.";
    // The rows are, in order: a query under three characters, no roots, a filter-only query, a
    // scope with no search text, then the three non-ok statuses. A rejected index shares the
    // cannot-prepare message, and a cancelled one stays silent.
    const Case cases[] = {
        {"re", {kHome}, IndexAnswer::Status::ok, std::nullopt, false},
        {"re", {}, IndexAnswer::Status::ok, folders, false},
        {"kind:pdf", {kHome}, IndexAnswer::Status::ok, std::nullopt, true},
        {"in:downloads", {kHome}, IndexAnswer::Status::ok, prepare, false},
        {"report", {kHome}, IndexAnswer::Status::rejected, prepare, true},
        {"report", {kHome}, IndexAnswer::Status::failed, complete, true},
        {"report", {kHome}, IndexAnswer::Status::cancelled, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FixedIndex index;
        index.status = c.status;
        index.items = {item("/home/me/report.pdf")};
        FileSearch::Options options = defaults();
        options.roots = c.roots;
        const FileSearch::Outcome outcome = FileSearch::searchOutcome(c.text, options, index, context());
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(index.asked.has_value(), c.asksIndex);
        // The index always holds a matching report.pdf, yet any error or non-ok status must leave
        // the hits empty.
        if (c.error || c.status != IndexAnswer::Status::ok) {
            EXPECT_TRUE(outcome.hits.empty());
        }
    }
}

TEST(FileSearchOutcome, ScopeFiltersAndUnsupportedOperators)
{
    FixedIndex index;
    index.unsupported = {QStringLiteral("content:")};
    // Each extra item fails one rule: a hidden folder, the -old exclusion, an ignored node_modules
    // folder, a folder outside the Downloads scope, and an empty path.
    index.items = {item("/home/me/Downloads/tax.pdf"), item("/home/me/Downloads/.hidden/tax.pdf"),
                   item("/home/me/Downloads/old/tax.pdf"), item("/home/me/Downloads/node_modules/tax.pdf"),
                   item("/home/me/Other/tax.pdf"), item("")};
    const FileSearch::Outcome outcome =
        FileSearch::searchOutcome("  tax in:downloads -old content:total\t", defaults(), index, context());
    ASSERT_TRUE(index.asked);
    EXPECT_EQ(index.asked->scope, QStringList{"/home/me/Downloads"});
    // The cap sent to the index is far above the limit of 8, so more candidates can come back than
    // the outcome keeps.
    EXPECT_EQ(index.asked->cap, 400);
    EXPECT_EQ(index.asked->match.content, QStringLiteral("total"));
    ASSERT_TRUE(index.asked->accept);
    // accept carries the -old exclusion to the index. This index never calls it, so the single hit
    // below shows FileSearch applying the exclusion to the answer as well.
    EXPECT_FALSE(index.asked->accept("/home/me/Downloads/old/tax.pdf"));
    EXPECT_TRUE(index.asked->accept("/home/me/Downloads/tax.pdf"));
    ASSERT_EQ(outcome.hits.size(), 1u);
    EXPECT_EQ(outcome.hits[0].path, "/home/me/Downloads/tax.pdf");
    EXPECT_EQ(outcome.unsupported, QStringList{"content:"});
}

TEST(FileSearchOutcome, CancelledSearchesGiveNothing)
{
    CancellationSource before;
    before.cancel();
    FixedIndex index;
    index.items = {item("/home/me/report.pdf")};
    EXPECT_TRUE(FileSearch::searchOutcome("report", defaults(), index, context(before.token())).hits.empty());
    EXPECT_FALSE(index.asked);

    CancellationSource during;
    index.whileQuerying = [&] { during.cancel(); };
    const FileSearch::Outcome outcome = FileSearch::searchOutcome("report", defaults(), index, context(during.token()));
    EXPECT_TRUE(outcome.hits.empty());
    // Cancellation during the query drops the answer without reporting an error.
    EXPECT_FALSE(outcome.error);
}

} // namespace
} // namespace pelko
