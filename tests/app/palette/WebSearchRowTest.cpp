// The palette model hands every root list to the web-search row: once after the typed list, and
// again when file or contact answers arrive; and the built program prints it for a query that
// nothing matches.
#include "PaletteFixture.h"

#include "app/Search/WebSearchFallback.h"
#include "core/prefs/Preferences.h"
#include "core/util/Paths.h"
#include "support/FakeDesktop.h"
#include "support/PelkoBinary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(WebSearchRow, ALaterAnswerOfFilesOrContactsTakesTheRowAway)
{
    for (const AsyncSource source : {AsyncSource::contacts, AsyncSource::files}) {
        test::PaletteFixture f;
        testing::FakeDesktop desktop;
        f.sources.asyncSource = source;
        f.sources.webSearch = [&](std::vector<ResultItem> rows, const QString& query) {
            return WebSearchFallback::reconcile(std::move(rows), query, {.prefs = f.prefs, .desktop = desktop, .cards = f.sources});
        };
        PaletteModel& model = f.make();
        model.enter(PaletteMode::root, QString());
        model.setQuery(QStringLiteral("zzqx"));
        f.sources.waitStarted(1);
        // Contacts are still to come, but a list is shown at once: the web row ends it. A file
        // search still running holds it back.
        if (source == AsyncSource::contacts) {
            ASSERT_EQ(model.results().size(), 1u);
            EXPECT_EQ(model.results().front().id, QStringLiteral("fallback.web-search"));
        } else {
            EXPECT_TRUE(model.results().empty());
        }
        f.sources.release(QStringLiteral("zzqx"));
        ASSERT_TRUE(test::waitUntil([&] { return !model.results().empty() && model.results().front().id == "async:zzqx"; }));
        EXPECT_EQ(test::ids(model.results()), (std::vector<QString>{"async:zzqx"}));
    }
}

// The rows `pelko --search` prints for a query, with these preferences.
QStringList webSearchPrinted(const QString& query, const std::function<void(Preferences&)>& setUp)
{
    QFile::remove(Paths::current().preferences);
    {
        Preferences prefs(Paths::current().preferences);
        setUp(prefs);
        prefs.flush();
    }
    return test::printedRows({QStringLiteral("--search"), query});
}

TEST(WebSearchRow, TheCommandLineSearchPrintsTheWebRowTheSetUpRowOrTheSiteSearch)
{
    const auto nothing = [](Preferences&) {};
    EXPECT_EQ(webSearchPrinted(QStringLiteral("zzqx nothing matches"), nothing),
              QStringList{"Search the web for “zzqx nothing matches” — Google · Opens in your default browser"});
    EXPECT_EQ(webSearchPrinted(QStringLiteral("zzqx nothing matches"),
                               [](Preferences& p) { p.setString(QStringLiteral("webSearchEngine"), QStringLiteral("custom")); }),
              QStringList{"Set Up Web Search — Your custom search URL needs an HTTPS address containing {query}."});
    const QStringList site = webSearchPrinted(QStringLiteral("yt cats"), [](Preferences& p) {
        p.setStringList(QStringLiteral("installedExtensions"), {QStringLiteral("webSearch")});
    });
    ASSERT_FALSE(site.isEmpty());
    EXPECT_TRUE(site.front().startsWith("Web Search: YouTube")) << site.join(u'\n').toStdString();
    // The mail search of the quick answers is gone: the text is searched like any other.
    const QStringList mail = webSearchPrinted(QStringLiteral("mail invoice"), nothing);
    EXPECT_TRUE(std::none_of(mail.begin(), mail.end(), [](const QString& row) { return row.contains("mail for"); }))
        << mail.join(u'\n').toStdString();
}

// Return on the web row hands its address to the desktop's opener, the xdg-open on the PATH.
TEST(WebSearchRow, RunningTheRowOpensItsAddressWithXdgOpen)
{
    QFile::remove(Paths::current().preferences);
    QTemporaryDir stub;
    ASSERT_TRUE(stub.isValid());
    const QString opened = stub.filePath(QStringLiteral("opened"));
    const QString opener = stub.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(opened) + ".part\"\nmv \""
                     + QFile::encodeName(opened) + ".part\" \"" + QFile::encodeName(opened) + "\"\n");
    }
    ASSERT_TRUE(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = test::withoutDesktop();
    env.insert(QStringLiteral("PATH"), stub.path() + u':' + env.value(QStringLiteral("PATH")));

    const QStringList rows = test::printedRows({QStringLiteral("--search"), QStringLiteral("zzqx a+b & c"),
                                                QStringLiteral("--run"), QStringLiteral("0")},
                                               env);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.front().startsWith("Search the web for “zzqx a+b & c”")) << rows.front().toStdString();
    QDeadlineTimer deadline(30000);
    while (!QFile::exists(opened) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("https://www.google.com/search?q=zzqx%20a%2Bb%20%26%20c\n"));
}

} // namespace
} // namespace pelko
