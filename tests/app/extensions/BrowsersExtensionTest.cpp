// The browsers extension: which typed texts become web addresses, which apps count as browsers
// (the desktop's own list for https links, compared with gio's), and the rows it lists.
#include "app/Extensions/BrowsersExtension.h"

#include "app/Extensions/LocalExtensions.h"
#include "core/util/ConnectionFailure.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The two refusal messages pageURL throws. They come back in the page address cases and in the
// help row's detail.
const QString kBrowsersOnlyWeb = QStringLiteral("Only http and https addresses can be opened in a browser.");
const QString kBrowsersTypeAddress = QStringLiteral("Type a web address, such as localhost:3000.");

// The address, or the message thrown.
QString browsersPageOrMessage(const QString& text)
{
    try {
        // pageURL throws ConnectionFailure when it refuses the text, so catching it lets one table
        // hold both addresses and messages.
        return BrowsersExtension::pageURL(text).toString(QUrl::FullyEncoded);
    } catch (const ConnectionFailure& failure) {
        return failure.message();
    }
}

TEST(BrowsersPageURL, TypedTextBecomesAnHttpOrHttpsAddressOrIsRefused)
{
    struct Case {
        QString typed;
        QString expected;
    };
    const std::vector<Case> cases{
        {"localhost:3000", "https://localhost:3000"},
        {"  example.org/docs?q=1#top \n", "https://example.org/docs?q=1#top"},
        {"example.org", "https://example.org"},
        {"http://example.org", "http://example.org"},
        {"HTTP://Example.org/a", "http://example.org/a"},
        {"[::1]:8080", "https://[::1]:8080"},
        {"host:65535", "https://host:65535"},
        {"localhost:99999", kBrowsersOnlyWeb},
        {"localhost:65536", kBrowsersOnlyWeb},
        {"localhost:", kBrowsersOnlyWeb},
        {"localhost:123456", kBrowsersOnlyWeb},
        {"localhost:8o", kBrowsersOnlyWeb},
        {"mailto:x", kBrowsersOnlyWeb},
        {"mailto:someone", kBrowsersOnlyWeb},
        {"javascript:alert(1)", kBrowsersOnlyWeb},
        {"file:///etc/passwd", kBrowsersOnlyWeb},
        {"ftp://host", kBrowsersOnlyWeb},
        {"/path", kBrowsersOnlyWeb},
        {"https://", kBrowsersOnlyWeb},
        {"", kBrowsersTypeAddress},
        {" \n\t", kBrowsersTypeAddress},
    };
    for (const Case& c : cases)
        EXPECT_EQ(browsersPageOrMessage(c.typed), c.expected) << c.typed.toStdString();
}

TEST(BrowsersInstalled, PelkoItselfAndNonEntriesAreLeftOutAndNamesSortStably)
{
    // Pelko's own entry and "/a/tool.sh", which is not a .desktop file, are dropped. Names sort
    // without regard to case (alpha, Beta, Zeta). The two entries named "Zeta" keep their input
    // order, so /a comes before /b.
    const std::vector<MimeApps::Application> handlers{
        {"/a/zeta.desktop", "Zeta"},        {"/a/com.tovrin.Pelko.desktop", "Pelko"}, {"/a/alpha.desktop", "alpha"},
        {"/b/other.desktop", "Zeta"},       {"/a/Beta.desktop", "Beta"},              {"/a/tool.sh", "Aardvark"},
    };
    const std::vector<BrowsersExtension::Browser> browsers = BrowsersExtension::installedBrowsers(handlers);
    QStringList paths;
    for (const BrowsersExtension::Browser& browser : browsers)
        paths << browser.path;
    EXPECT_EQ(paths, (QStringList{"/a/alpha.desktop", "/a/Beta.desktop", "/a/zeta.desktop", "/b/other.desktop"}));
}

// Three entries for https links (Pelko's own among them) and one for mail, with the default
// chosen in the user's mimeapps.list; gio sees the same folders.
struct BrowserFixture {
    test::TempDir data;
    test::TempDir config;

    BrowserFixture()
    {
        // Each entry also gets a German Name[de] and an Exec of /bin/true taking a URL.
        const auto entry = [this](const char* id, const char* name, const char* types) {
            test::writeFile(data.file(QStringLiteral("applications/%1.desktop").arg(QLatin1String(id))),
                            QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nName[de]=" + name
                                + " (de)\nExec=/bin/true %u\nMimeType=" + types + "\n");
        };
        entry("firefox", "Firefox", "x-scheme-handler/http;x-scheme-handler/https;");
        entry("chromium", "chromium", "x-scheme-handler/https;");
        entry("com.tovrin.Pelko", "Pelko", "x-scheme-handler/https;x-scheme-handler/pelko;");
        entry("mailer", "Mailer", "x-scheme-handler/mailto;");
        // What update-desktop-database writes; gio reads the types from it.
        test::writeFile(data.file(QStringLiteral("applications/mimeinfo.cache")),
                        "[MIME Cache]\nx-scheme-handler/https=chromium.desktop;com.tovrin.Pelko.desktop;firefox.desktop;\n"
                        "x-scheme-handler/mailto=mailer.desktop;\n");
        test::writeFile(config.file(QStringLiteral("mimeapps.list")),
                        "[Default Applications]\nx-scheme-handler/https=firefox.desktop\n");
        // Every XDG lookup points at the temporary folders. The config dirs and data home point at
        // paths that are never created, so only these entries are found. With XDG_CURRENT_DESKTOP
        // unset, no desktop-specific mimeapps list applies.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.file(QStringLiteral("none"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(config.file(QStringLiteral("no-data"))));
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
};

// The desktop ids gio lists for https links, the default first.
QStringList browsersFromGio()
{
    QProcess gio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A C locale keeps gio's section headings in English for the matching below.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    gio.setProcessEnvironment(env);
    gio.start(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("x-scheme-handler/https")});
    // On a timeout, the marker returned here makes the comparison fail rather than hang the test.
    if (!gio.waitForFinished(30000))
        return {QStringLiteral("<gio did not finish>")};
    QStringList ids;
    const QStringList lines = QString::fromUtf8(gio.readAllStandardOutput()).split(u'\n');
    // The "Default application" line gives the default id after ": ". Tab-indented lines list the
    // registered apps, skipping ids already taken. The Recommended section ends the scan.
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Default application")))
            ids << line.section(QStringLiteral(": "), 1).trimmed();
        else if (line.startsWith(u'\t') && !ids.contains(line.trimmed()))
            ids << line.trimmed();
        else if (line.startsWith(QLatin1String("Recommended")))
            break;
    }
    return ids;
}

TEST(BrowsersInstalled, TheBrowsersAreTheAppsGioListsForHttpsLinksWithoutPelko)
{
    PELKO_REQUIRE_TOOL("gio");
    BrowserFixture fixture;
    const QStringList fromGio = browsersFromGio();
    // gio must agree that firefox is the default.
    EXPECT_EQ(fromGio.value(0), QStringLiteral("firefox.desktop"));
    QStringList expected;
    // The mail handler never appears because only https handlers are listed.
    for (const QString& id : fromGio)
        if (id != QLatin1String("com.tovrin.Pelko.desktop"))
            expected << fixture.data.file(QStringLiteral("applications/") + id);
    expected.sort();

    QStringList listed;
    for (const BrowsersExtension::Browser& browser : BrowsersExtension::installedBrowsers())
        listed << browser.path;
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(sorted, expected);
    // In name order, whatever the desktop's order: "chromium" before "Firefox".
    EXPECT_EQ(listed, (QStringList{fixture.data.file("applications/chromium.desktop"),
                                   fixture.data.file("applications/firefox.desktop")}));
}

// Browsers the test names, and the starts the rows asked for.
struct BrowserRowsFixture {
    // Name first, then path; the open callback logs by name.
    std::vector<BrowsersExtension::Browser> installed{{"Chromium", "/apps/chromium.desktop"}, {"Firefox", "/apps/firefox.desktop"}};
    QStringList opened;
    bool startWorks = true;
    // `open` logs "name page", or "name -" when no page is given. It returns `startWorks` so a
    // test can make a start fail.
    BrowsersExtension::Context context{
        .browsers = [this] { return installed; },
        .open = [this](const BrowsersExtension::Browser& browser, const std::optional<QUrl>& page) {
            opened << browser.name + u' ' + (page ? page->toString() : QStringLiteral("-"));
            return startWorks;
        }};
    ExtensionRouter router;
    ExtensionWorkspace workspace{PelkoExtension::browsers, QString(), router};

    std::vector<ExtensionItem> rows(const QString& section, const QString& query)
    {
        return BrowsersExtension::rows(section, query, context);
    }
};

TEST(BrowsersRows, AnAddressOffersEveryBrowserAndAllAtOnce)
{
    BrowserRowsFixture f;
    // The address section gives an "open in all" row first, carrying the browser count and
    // address. Then comes one row per browser, with an id of "browsers." plus its path.
    const std::vector<ExtensionItem> rows = f.rows(QStringLiteral("Open URL in a browser"), QStringLiteral("localhost:3000"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, QStringLiteral("browsers.all"));
    EXPECT_EQ(rows[0].title, QStringLiteral("Open in all 2 browsers"));
    EXPECT_EQ(rows[0].detail, QStringLiteral("https://localhost:3000 · one window per browser, for a cross-browser check"));
    EXPECT_EQ(rows[0].actions.at(0).title, QStringLiteral("Open Everywhere"));
    EXPECT_EQ(rows[1].id, QStringLiteral("browsers./apps/chromium.desktop"));
    EXPECT_EQ(rows[1].title, QStringLiteral("Open in Chromium"));
    EXPECT_EQ(rows[1].detail, QStringLiteral("https://localhost:3000"));
    EXPECT_EQ(rows[2].actions.at(0).title, QStringLiteral("Open in Firefox"));

    // Opening everywhere starts each browser in the installed order with the same address.
    f.workspace.execute(rows[0].actions[0]);
    EXPECT_EQ(f.opened, (QStringList{"Chromium https://localhost:3000", "Firefox https://localhost:3000"}));
    f.opened.clear();
    f.workspace.execute(rows[2].actions[0]);
    EXPECT_EQ(f.opened, QStringList{"Firefox https://localhost:3000"});

    // One browser: the count as it is.
    f.installed.pop_back();
    // A null section still produces address rows here.
    EXPECT_EQ(f.rows(QString(), QStringLiteral("example.org")).at(0).title, QStringLiteral("Open in all 1 browsers"));
}

TEST(BrowsersRows, AnUnusableAddressGivesTheHelpRowWithTheReason)
{
    BrowserRowsFixture f;
    // An empty query and a refused scheme both give the help row, with the refusal message after
    // the browser count and no actions.
    for (const auto& [query, reason] : {std::pair{QString(), kBrowsersTypeAddress}, std::pair{QStringLiteral("javascript:alert(1)"), kBrowsersOnlyWeb}}) {
        const std::vector<ExtensionItem> rows = f.rows(QStringLiteral("Open URL in a browser"), query);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].id, QStringLiteral("browsers.help"));
        EXPECT_EQ(rows[0].title, QStringLiteral("Open a page in a chosen browser"));
        EXPECT_EQ(rows[0].detail, QStringLiteral("2 browsers installed. ") + reason);
        EXPECT_TRUE(rows[0].actions.empty());
    }
    // With no browsers, the installed section gives the "none" row, even for a usable address.
    f.installed.clear();
    const std::vector<ExtensionItem> none = f.rows(QStringLiteral("Installed browsers"), QStringLiteral("localhost:3000"));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].id, QStringLiteral("browsers.none"));
    EXPECT_EQ(none[0].title, QStringLiteral("No browsers found"));
    EXPECT_EQ(none[0].detail, QStringLiteral("Install a browser that can open https links."));
}

TEST(BrowsersRows, TheInstalledListOpensABrowserAloneAndSaysWhenItCannot)
{
    BrowserRowsFixture f;
    const std::vector<ExtensionItem> rows = f.rows(QStringLiteral("Installed browsers"), QStringLiteral("localhost:3000"));
    ASSERT_EQ(rows.size(), 2u);
    // Installed rows use the id prefix "browser." without the s, and show the desktop file path as
    // their detail.
    EXPECT_EQ(rows[1].id, QStringLiteral("browser./apps/firefox.desktop"));
    EXPECT_EQ(rows[1].title, QStringLiteral("Firefox"));
    EXPECT_EQ(rows[1].detail, QStringLiteral("/apps/firefox.desktop"));
    ASSERT_EQ(rows[1].actions.size(), 1u);
    EXPECT_EQ(rows[1].actions[0].title, QStringLiteral("Open"));
    // Open starts the browser with no page, even though the query is a valid address.
    f.workspace.execute(rows[1].actions[0]);
    EXPECT_EQ(f.opened, QStringList{"Firefox -"});
    EXPECT_EQ(f.workspace.message(), QString::fromLatin1(ExtensionWorkspace::kCompleted));
    // When the start reports failure, the workspace message names the browser instead of the
    // completed text.
    f.startWorks = false;
    f.workspace.execute(rows[1].actions[0]);
    EXPECT_EQ(f.workspace.message(), QStringLiteral("Could not open Firefox."));
}

} // namespace
} // namespace pelko
