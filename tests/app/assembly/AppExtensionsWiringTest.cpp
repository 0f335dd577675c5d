// The extensions that drive desktop apps and browsers in the running app's own assembly, with
// fakes only at the platform edge: their rows come from their builders, and a chosen row starts
// the app through the launcher and, for Zed, presses its shortcut and pastes the typed text.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AssembledAppExtensions : test::AssembledShell {
    PaletteModel& model() { return shell->palette().model(); }
    void entry(const QString& id, const QByteArray& body)
    {
        test::writeFile(dataDirs.path() + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
                        "[Desktop Entry]\nType=Application\n" + body);
    }
    // The rows of an extension's section for a query, once its builder answered.
    QStringList titles(const char* extension, const QString& section, const QString& query)
    {
        shell->environment().extensionCatalog().setInstalled(*PelkoExtensions::fromRawValue(QString::fromLatin1(extension)), true);
        model().enter(PaletteMode::nativeCommandsFor(QString::fromLatin1(extension), section), query);
        QStringList out;
        test::processEventsUntil(
            [&] {
                out.clear();
                for (const ResultItem& r : model().results())
                    out << r.title;
                return !out.isEmpty();
            },
            5000);
        return out;
    }
    std::optional<ResultItem> rowTitled(const QString& title)
    {
        for (const ResultItem& r : model().results())
            if (r.title == title)
                return r;
        return std::nullopt;
    }
};

TEST(AppExtensionsWiring, TheBrowsersRowsOpenTheAddressInEveryInstalledBrowser)
{
    AssembledAppExtensions app;
    app.entry("firefox", "Name=Firefox\nExec=/opt/firefox/firefox %u\nMimeType=x-scheme-handler/https;\n");
    app.entry("chromium", "Name=Chromium\nExec=/usr/bin/chromium %U\nMimeType=x-scheme-handler/https;\n");
    app.entry("com.tovrin.Pelko", "Name=Pelko\nExec=pelko %u\nMimeType=x-scheme-handler/https;\n");
    EXPECT_EQ(app.titles("browsers", QStringLiteral("Open URL in a browser"), QStringLiteral("localhost:3000")),
              (QStringList{"Open in all 2 browsers", "Open in Chromium", "Open in Firefox"}));
    const std::optional<ResultItem> all = app.rowTitled(QStringLiteral("Open in all 2 browsers"));
    ASSERT_TRUE(all);
    app.model().perform(*all);
    QStringList started;
    for (const DetachedRequest& request : app.runner.detachedCalls())
        started << request.program + u' ' + request.arguments.join(u' ');
    EXPECT_EQ(started, (QStringList{"/usr/bin/chromium https://localhost:3000", "/opt/firefox/firefox https://localhost:3000"}));

    EXPECT_EQ(app.titles("browsers", QStringLiteral("Installed browsers"), QString()), (QStringList{"Chromium", "Firefox"}));
}

TEST(AppExtensionsWiring, ZedsFindFilesRowStartsZedPressesCtrlPAndPastesTheQuery)
{
    AssembledAppExtensions app;
    EXPECT_EQ(app.titles("zed", QStringLiteral("Find Files"), QStringLiteral("main.rs")), QStringList{"Install Zed Editor"});

    app.entry("dev.zed.Zed", "Name=Zed\nExec=/usr/bin/zed %U\nStartupWMClass=dev.zed.Zed\n");
    app.model().setQuery(QStringLiteral("main.rs "));
    ASSERT_TRUE(test::processEventsUntil([&] { return app.rowTitled(QStringLiteral("Find Files")).has_value(); }, 5000));
    app.model().perform(*app.rowTitled(QStringLiteral("Find Files")));
    ASSERT_EQ(app.runner.detachedCalls().size(), 1u);
    EXPECT_EQ(app.runner.detachedCalls()[0].program, QStringLiteral("/usr/bin/zed"));

    // Its window comes up and takes the focus, as the window manager would give it.
    const FrontApp zed{.pid = 4242, .desktopId = QStringLiteral("dev.zed.Zed"), .wmClass = QStringLiteral("dev.zed.Zed")};
    fakeOf<FakeActiveWindows>(app.services.windows).activate(zed);
    fakeOf<FakeWindowFocus>(app.services.windowFocus).focused = zed;
    auto& keys = fakeOf<FakeSyntheticKeys>(app.services.keys);
    ASSERT_TRUE(test::processEventsUntil([&] { return keys.posted.size() == 2; }, 10000));
    EXPECT_EQ(keys.posted[0].toStorageText(), QStringLiteral("Ctrl+p"));
    EXPECT_EQ(keys.posted[1].toStorageText(), QStringLiteral("Ctrl+v"));
    EXPECT_EQ(fakeOf<FakeClipboard>(app.services.clipboard).text(), QStringLiteral("main.rs"));
}

} // namespace
} // namespace pelko

namespace pelko {
namespace {

// The launcher could not start an entry whose Exec line does not parse, so the index does not
// take it for an app: the row asks to install Zed and nothing is started or typed.
TEST(AppExtensionsWiring, AnEntryWhoseExecCannotBeReadIsNoInstalledApp)
{
    AssembledAppExtensions app;
    app.entry("dev.zed.Zed", "Name=Zed\nExec=\"/usr/bin/zed\nStartupWMClass=dev.zed.Zed\n");
    EXPECT_EQ(app.titles("zed", QStringLiteral("Find Files"), QStringLiteral("main.rs")), QStringList{"Install Zed Editor"});
    const std::optional<ResultItem> row = app.rowTitled(QStringLiteral("Install Zed Editor"));
    ASSERT_TRUE(row);
    app.model().perform(*row);
    EXPECT_TRUE(app.runner.detachedCalls().empty());
    EXPECT_TRUE(fakeOf<FakeSyntheticKeys>(app.services.keys).posted.empty());
}

} // namespace
} // namespace pelko
