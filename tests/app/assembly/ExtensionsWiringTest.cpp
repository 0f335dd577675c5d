// The built-in extensions in the running app's own assembly, with fakes only at the platform
// edge: enabling one from root search opens it, its name opens its list, Escape walks back to the
// store, and the QR-code answer follows what is installed.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A home folder of the test's own, set before the app is assembled, with a `brew` in Homebrew's
// per-user prefix so that the Homebrew extension lists through the fake runner.
struct ExtensionsWiringHome {
    QTemporaryDir home;
    QByteArray savedHome = qgetenv("HOME");
    ExtensionsWiringHome()
    {
        const QString brew = home.path() + QStringLiteral("/.linuxbrew/bin/brew");
        test::writeFile(brew, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(brew, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    ~ExtensionsWiringHome() { qputenv("HOME", savedHome); }
};

struct AssembledExtensions : ExtensionsWiringHome, test::AssembledShell {
    PaletteModel& model() { return shell->palette().model(); }
    const ResultItem* row(const QString& query, const QString& id)
    {
        model().enter(PaletteMode::root, query);
        const ResultItem* found = nullptr;
        test::processEventsUntil(
            [&] {
                found = nullptr;
                for (const ResultItem& r : model().results())
                    if (r.id == id)
                        found = &r;
                return found != nullptr;
            },
            2000);
        return found;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const ResultItem& r : shell->palette().model().results())
            out << r.title;
        return out;
    }
};

TEST(ExtensionsWiring, EnablingFromRootSearchOpensTheExtensionAndEscapeWalksBackToTheStore)
{
    AssembledExtensions app;
    const ResultItem* suggestion = app.row(QStringLiteral("brew wget"), QStringLiteral("builtin:extension.enable.homebrew"));
    ASSERT_NE(suggestion, nullptr);
    EXPECT_EQ(suggestion->title, QStringLiteral("Enable Homebrew commands"));
    EXPECT_EQ(suggestion->accessory, QStringLiteral("Off"));
    app.model().perform(ResultItem(*suggestion)); // the action replaces the rows it came from

    EXPECT_EQ(app.prefs.stringListValue(QStringLiteral("installedExtensions")), QStringList{QStringLiteral("homebrew")});
    EXPECT_EQ(app.model().mode(), PaletteMode::nativeCommandsFor("homebrew", QStringLiteral("Search formulae")));
    EXPECT_EQ(app.model().query(), QStringLiteral("wget"));
    EXPECT_EQ(app.model().modeChip(), QStringLiteral("Homebrew · Search formulae"));
    // Once the typing rests, Homebrew searches for the text; the fake runner's silent answer
    // matches nothing.
    EXPECT_EQ(app.model().statusMessage(), QStringLiteral("Searching…"));
    ASSERT_TRUE(test::processEventsUntil([&] { return !app.runner.calls().empty(); }));
    EXPECT_EQ(app.runner.calls().back().arguments, (QStringList{"search", "--formula", "--", "wget"}));
    EXPECT_TRUE(test::processEventsUntil(
        [&] { return app.model().statusMessage() == QStringLiteral("No matches. Change the search or choose another view."); },
        5000));

    ASSERT_TRUE(app.model().back());
    EXPECT_EQ(app.model().mode(), PaletteMode::nativeCommandsFor("homebrew"));
    EXPECT_EQ(app.titles(), (QStringList{"Installed Formulae", "Search Formulae", "Outdated"}));
    ASSERT_TRUE(app.model().back());
    EXPECT_EQ(app.model().mode(), PaletteMode::directory);

    // Installed now: the same query opens it, and its name lists the built-in table's rows.
    const ResultItem* open = app.row(QStringLiteral("brew wget"), QStringLiteral("builtin:extension.homebrew"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title, QStringLiteral("Homebrew: Search Formulae"));
    const ResultItem* entry = app.row(QStringLiteral("homebrew"), QStringLiteral("builtin:extension.homebrew"));
    ASSERT_NE(entry, nullptr);
    app.model().perform(ResultItem(*entry));
    EXPECT_EQ(app.model().mode(), PaletteMode::nativeCommandsFor("homebrew"));
    EXPECT_EQ(app.model().query(), QString());

    // Removing it from the open extension's mode leads to the store.
    app.shell->environment().extensionCatalog().setInstalled(PelkoExtension::homebrew, false);
    EXPECT_EQ(app.model().mode(), PaletteMode::directory);
    EXPECT_EQ(app.row(QStringLiteral("homebrew"), QStringLiteral("builtin:extension.homebrew")), nullptr);
}

TEST(ExtensionsWiring, TheQrCodeAnswerShowsOnlyWhileItsExtensionIsInstalled)
{
    AssembledExtensions app;
    const auto hasQrAnswer = [&] {
        app.model().enter(PaletteMode::root, QStringLiteral("qrcode hello"));
        test::processEventsUntil([] { return false; }, 50);
        for (const ResultItem& r : app.model().results())
            if (r.id.startsWith(QLatin1String("qr")))
                return true;
        return false;
    };
    EXPECT_FALSE(hasQrAnswer());
    app.shell->environment().extensionCatalog().setInstalled(PelkoExtension::qr, true);
    EXPECT_TRUE(hasQrAnswer());
    // "qr" and a text is the extension's own keyword: it opens the extension.
    const ResultItem* open = app.row(QStringLiteral("qr hello"), QStringLiteral("builtin:extension.qr"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title, QStringLiteral("QR Code Generator: Generate QR Code"));
}

} // namespace
} // namespace pelko

namespace pelko {
namespace {

// The "Command Store" row of root search opens the store's rows; typing filters them, and
// enabling an extension there opens it.
TEST(ExtensionsWiring, TheCommandStoreRowListsTheStoreAndItsEnableOpensTheExtension)
{
    AssembledExtensions app;
    const ResultItem* storeRow = app.row(QStringLiteral("command store"), QStringLiteral("builtin:directory"));
    ASSERT_NE(storeRow, nullptr);
    app.model().perform(ResultItem(*storeRow));
    ASSERT_EQ(app.model().mode().kind(), PaletteMode::directory);
    EXPECT_GE(app.model().results().size(), 29u + 5u); // the extensions, then the shipped examples
    EXPECT_EQ(app.model().results().front().id, QStringLiteral("directory:integration:homebrew"));

    app.model().setQuery(QStringLiteral("brew"));
    ASSERT_FALSE(app.model().results().empty());
    const ResultItem homebrew = app.model().results().front();
    EXPECT_EQ(homebrew.title, QStringLiteral("Homebrew"));
    EXPECT_EQ(homebrew.accessory, QStringLiteral("Enable"));
    app.model().perform(homebrew);
    EXPECT_TRUE(app.shell->environment().extensionCatalog().isInstalled(PelkoExtension::homebrew));
    EXPECT_EQ(app.model().mode(), PaletteMode::nativeCommandsFor("homebrew"));
}

} // namespace
} // namespace pelko
