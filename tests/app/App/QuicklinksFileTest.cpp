// The built pelko program reads the user's quicklinks file, and its first launch writes the
// built-in one.
#include "app/App/AppEnvironment.h"
#include "app/App/AppFeatureServices.h"
#include "app/App/AppShell.h"
#include "app/Quick/QuickAnswerSource.h"
#include "core/prefs/Preferences.h"
#include "core/quicklinks/Quicklinks.h"
#include "core/util/Paths.h"
#include "platform/fake/FakePlatformServices.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/PelkoBinary.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>

namespace pelko {
namespace {

// Launches of the built program get 30 seconds each.
constexpr int kQuicklinkTimeoutMs = 30000;

// The printed rows that open a quicklink.
QStringList quicklinkRows(const QString& query)
{
    // Matches "Search <name> for “…” — " or "Open <name> — ", where name is Mine or an escaped
    // built-in name. The lookahead excludes "Search the web for “" rows. Example: "Open Wikipedia
    // — en.wikipedia.org" matches. Being static, the pattern is built once from the defaults, on
    // the first call.
    static const QRegularExpression title(QStringLiteral("^(Search (?!the web for “).+ for “.*”|Open (%1)) — ")
                                              .arg([] {
                                                  QStringList names{QStringLiteral("Mine")};
                                                  for (const Quicklink& link : Quicklinks::defaults())
                                                      names << QRegularExpression::escape(link.name);
                                                  return names.join(u'|');
                                              }()));
    // The rows printed for --search with the query, filtered down to quicklink rows.
    return test::printedRows({QStringLiteral("--search"), query}).filter(title);
}

TEST(QuicklinksFile, TheCommandLineSearchUsesTheUsersFile)
{
    const QString file = Paths::current().quicklinks;
    const QByteArray mine = R"([{"keyword": "me", "name": "Mine", "url": "https://mine.example/find?q={query}"}])";
    struct Case {
        const char* name;
        std::optional<QByteArray> contents; // absent: no file
        QString query;
        QStringList rows;
    };
    // The cases show the matching rules. A keyword matches without regard to case and surrounding
    // spaces, so "  WIKI " opens Wikipedia. "gx" is no keyword, and extra spaces after a keyword
    // are dropped from the query. A user list replaces the built-in one even when it is empty, and
    // only an unreadable file falls back to the built-in list.
    const Case cases[] = {
        {"no file: the built-in list", std::nullopt, "g tide tables", {"Search Google for “tide tables” — www.google.com"}},
        {"another keyword", std::nullopt, "gx tides", {}},
        {"a keyword alone", std::nullopt, "  WIKI ", {"Open Wikipedia — en.wikipedia.org"}},
        {"the user's own list", mine, "me  tide tables", {"Search Mine for “tide tables” — mine.example"}},
        {"the user's list replaces the built-in one", mine, "g tide tables", {}},
        {"an empty list offers none", "[]", "g tide tables", {}},
        {"a broken file: the built-in list", "[{\"keyword\": \"me\"", "g tide tables",
         {"Search Google for “tide tables” — www.google.com"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first keeps one case's file from affecting the next.
        QFile::remove(file);
        if (c.contents)
            test::writeFile(file, *c.contents);
        EXPECT_EQ(quicklinkRows(c.query), c.rows);
        // Reading never writes: a missing file stays missing, any other is kept byte for byte.
        EXPECT_EQ(QFileInfo::exists(file), c.contents.has_value());
        if (c.contents) {
            EXPECT_EQ(test::readFile(file), *c.contents);
        }
    }
}

TEST(QuicklinksFile, TheFirstLaunchWritesTheBuiltInFileAndKeepsAnExistingOne)
{
    const QString pelkoPath = test::binaryPath(QStringLiteral("src/pelko"));
    ASSERT_TRUE(QFileInfo(pelkoPath).isExecutable()) << pelkoPath.toStdString();
    const QString file = Paths::current().quicklinks;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing file" : "no file");
        QFile::remove(file);
        if (existing)
            test::writeFile(file, "[]");
        QProcessEnvironment env = test::withoutDesktop();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QByteArray log = test::launchUntilStarted(env, kQuicklinkTimeoutMs);
        ASSERT_TRUE(log.contains(test::startedLine())) << log.toStdString();
        // An absent file is written with the built-in JSON. An existing "[]" is kept as it is,
        // even though it offers no links.
        EXPECT_EQ(test::readFile(file), existing ? QByteArray("[]") : Quicklinks::defaultsJSON());
    }
}

// The titles of the quicklink rows the launched app answers a query with.
QStringList appQuicklinkTitles(AppShell& shell, const QString& query)
{
    QStringList titles;
    // Only the leading rows with a quicklink: id count; other answers to the query are ignored.
    for (const ResultItem& row : shell.palette().quickAnswers().answers(query).leading)
        if (row.id.startsWith(QLatin1String("quicklink:")))
            titles << row.title;
    return titles;
}

TEST(QuicklinksFile, TheLaunchedAppOpensATypedQuicklinkAndFollowsTheFile)
{
    const QString file = Paths::current().quicklinks;
    Preferences prefs;
    PlatformServices services = makeFakePlatformServices();
    FakeProcessRunner runner;
    // With the fake services and runner, opening a link records an xdg-open call instead of
    // running one.
    AppShell shell(prefs, services, runner, false);
    ASSERT_TRUE(shell.launch());
    // The launch itself wrote the built-in file, since none existed.
    EXPECT_EQ(test::readFile(file), Quicklinks::defaultsJSON());

    std::vector<ResultItem> rows = shell.palette().quickAnswers().answers(QStringLiteral("g tide tables")).leading;
    const auto link = std::find_if(rows.begin(), rows.end(), [](const ResultItem& row) { return row.id == "quicklink:g"; });
    ASSERT_NE(link, rows.end());
    EXPECT_EQ(link->title, "Search Google for “tide tables”");
    link->action();
    const std::vector<DetachedRequest> opened = runner.detachedCalls();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().program, "xdg-open");
    // The space in the query reaches the URL as %20.
    EXPECT_EQ(opened.back().arguments, QStringList{"https://www.google.com/search?q=tide%20tables"});

    // An edit by hand shows at the next opening of the palette.
    test::writeFile(file, R"([{"keyword": "me", "name": "Mine", "url": "https://mine.example/?q={query}"}])");
    // Access and modification times are both set to 2,000,000,000 seconds, so the file reads as
    // changed even if the rewrite fell within the same clock tick as the last read.
    const timespec later[2] = {{2'000'000'000, 0}, {2'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0), 0);
    shell.environment().refreshIfStale();
    EXPECT_EQ(appQuicklinkTitles(shell, QStringLiteral("me x")), QStringList{"Search Mine for “x”"});
    // The user's list has replaced the built-in one, so g no longer matches.
    EXPECT_EQ(appQuicklinkTitles(shell, QStringLiteral("g x")), QStringList());

    // The reload command reads it whatever its time; a deleted file gives the built-in list.
    ASSERT_TRUE(QFile::remove(file));
    // Reloading reads whatever is on disk, whatever its time. A missing file gives the built-in
    // list, and the file is not written again.
    shell.palette().features().reloadCommandsSnippetsAndQuicklinks();
    EXPECT_EQ(appQuicklinkTitles(shell, QStringLiteral("g x")), QStringList{"Search Google for “x”"});
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
} // namespace pelko
