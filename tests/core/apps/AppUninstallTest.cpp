/*
 * Checks how an app is removed: which ids may be used to build paths or commands, what kind of
 * install a desktop entry's path shows, and which files a removal deletes. plan takes the entry
 * path, the id, the user's folders and an existence check. It returns a kind, an optional flatpak
 * command and the items to delete. Leftover items are built only from safe ids and only where the
 * check says the path exists.
 */
#include "core/apps/AppUninstall.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::AppUninstall;

namespace {

// The user folders as plan receives them: home, then the data, config, cache and state folders
// under it.
const Folders kFolders{"/home/u", "/home/u/.local/share", "/home/u/.config", "/home/u/.cache", "/home/u/.local/state"};

} // namespace

TEST(AppUninstallIds, OnlyPlainIdsAreSafe)
{
    struct Case {
        QString id;
        bool safe;
    };
    // The cases accept ASCII letters, digits, dots, underscores and dashes, and inner double dots.
    // They refuse empty ids, ids that start with a dot or a dash, and slashes, spaces, control
    // characters, wildcards, tilde, dollar and non-ASCII letters.
    const std::vector<Case> cases = {
        {"org.mozilla.firefox", true}, {"my_app-2", true}, {"a..b", true},
        {"", false}, {".", false}, {"..", false}, {".hidden", false}, {"../../.ssh", false},
        {"a/b", false}, {"/etc", false}, {"a b", false}, {"app\n", false}, {"ap*p", false},
        {QString::fromUtf8("caf\u00e9"), false}, {"~", false}, {"$HOME", false}, {"-v", false}, {"--user", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSafeId(c.id), c.safe) << c.id.toStdString();
}

TEST(AppUninstallPlans, HowTheAppWasInstalledDecides)
{
    struct Case {
        QString path;
        QString id;
        Kind kind;
        std::optional<QStringList> command;
    };
    const std::vector<Case> cases = {
        {"/usr/share/applications/firefox-esr.desktop", "firefox-esr", Kind::systemPackage, std::nullopt},
        {"/var/lib/snapd/desktop/applications/vlc_vlc.desktop", "vlc_vlc", Kind::snap, std::nullopt},
        {"/home/u/.local/share/applications/tool.desktop", "tool", Kind::userEntry, std::nullopt},
        {"/home/u/.local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop", "org.gimp.GIMP",
         Kind::flatpakUser, QStringList{"flatpak", "uninstall", "--user", "--noninteractive", "org.gimp.GIMP"}},
        {"/var/lib/flatpak/exports/share/applications/org.gimp.GIMP.desktop", "org.gimp.GIMP", Kind::flatpakSystem,
         QStringList{"flatpak", "uninstall", "--system", "--noninteractive", "org.gimp.GIMP"}},
        // flatpak is never handed an id that could read as an option or a path.
        {"/var/lib/flatpak/exports/share/applications/-v.desktop", "-v", Kind::systemPackage, std::nullopt},
        {"/var/lib/flatpak/exports/share/applications/.x.desktop", ".x", Kind::systemPackage, std::nullopt},
    };
    for (const Case& c : cases) {
        // The existence check always answers no, so only the kind and the command are under test
        // here.
        const Plan plan = AppUninstall::plan(c.path, c.id, kFolders, [](const QString&) { return false; });
        EXPECT_EQ(plan.kind, c.kind) << c.path.toStdString();
        EXPECT_EQ(plan.command, c.command) << c.path.toStdString();
        // In these cases a system package or a snap is not removable, and every other kind is.
        EXPECT_EQ(plan.removable(), c.kind != Kind::systemPackage && c.kind != Kind::snap) << c.path.toStdString();
    }
}

TEST(AppUninstallPlans, LeftoversOnlyThatExistAndOnlyForSafeIds)
{
    const QSet<QString> present = {"/home/u/.var/app/org.gimp.GIMP", "/home/u/.cache/org.gimp.GIMP",
                                   "/home/u/.config/tool", "/home/u/.local/share/tool", "/home/u/.config/..",
                                   "/home/u/.config"};
    const auto exists = [&](const QString& path) { return present.contains(path); };

    const Plan flatpak = plan("/home/u/.local/share/flatpak/exports/share/applications/org.gimp.GIMP.desktop",
                              "org.gimp.GIMP", kFolders, exists);
    // For a user flatpak the items are its .var/app folder and its cache folder. The exported
    // entry itself is not among them.
    EXPECT_EQ(flatpak.items, (QStringList{"/home/u/.var/app/org.gimp.GIMP", "/home/u/.cache/org.gimp.GIMP"}));

    const Plan user = plan("/home/u/.local/share/applications/tool.desktop", "tool", kFolders, exists);
    EXPECT_EQ(user.items, (QStringList{"/home/u/.local/share/applications/tool.desktop", "/home/u/.config/tool",
                                       "/home/u/.local/share/tool"}))
        << "the entry itself first, then the leftovers in order";

    for (const QString& hostile : {QStringLiteral(".."), QStringLiteral(""), QStringLiteral("../x"),
                                   QStringLiteral(".config")}) {
        const Plan p = plan("/home/u/.local/share/applications/x.desktop", hostile, kFolders,
                            [](const QString&) { return true; });
        EXPECT_EQ(p.items, QStringList{"/home/u/.local/share/applications/x.desktop"})
            << "no leftover is built from " << hostile.toStdString();
    }
    // A system package's entry gives no items at all, even though leftovers for its id exist.
    EXPECT_TRUE(plan("/usr/share/applications/tool.desktop", "tool", kFolders, exists).items.isEmpty())
        << "a package's app keeps its files";
}
