#include "platform/IconCache.h"
#include "platform/SymbolIcons.h"
#include "platform/Terminals.h"
#include "platform/fake/FakeIconLookup.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace pelko {

TEST(IconCache, FetchesOncePerPathAndDropsTheLeastRecentlyUsed)
{
    FakeIconLookup lookup;
    IconCache cache(lookup, 2);
    const QIcon a = cache.icon("/a");
    EXPECT_EQ(cache.icon("/a").cacheKey(), a.cacheKey());
    cache.icon("/b");
    cache.icon("/a"); // /a is now the most recent, so /b goes first
    cache.icon("/c");
    EXPECT_EQ(cache.size(), 2u);
    cache.icon("/a");
    cache.icon("/b");
    EXPECT_EQ(lookup.fileCalls, (QStringList{"/a", "/b", "/c", "/b"}));

    // Symbols go through the one table to a theme name with a bundled fallback that exists.
    cache.symbol("terminal");
    cache.symbol("no.such.symbol");
    EXPECT_EQ(lookup.themeCalls, (QStringList{"utilities-terminal|:/icons/symbol-terminal.svg", "dialog-question|:/icons/symbol-generic.svg"}));
    for (const char* symbol : {"terminal", "folder", "gearshape", "rectangle.split.3x1", "eye.slash", "no.such.symbol"})
        EXPECT_TRUE(QFile::exists(SymbolIcons::lookup(symbol).fallbackResource)) << symbol;
}

TEST(Terminals, ChoosesAnInstalledTerminalAndBuildsArgumentLists)
{
    auto only = [](QStringList names) { return [names](const QString& exe) { return names.contains(exe); }; };
    struct Case {
        QString preferred;
        QStringList installed;
        std::optional<QString> chosen;
    };
    const Case cases[] = {
        {"org.kde.konsole", {"konsole", "x-terminal-emulator"}, QString("konsole")},
        {"org.kde.konsole.desktop", {"konsole"}, QString("konsole")},
        {"org.kde.konsole", {"x-terminal-emulator"}, QString("x-terminal-emulator")},
        {"", {"xterm", "gnome-terminal"}, QString("gnome-terminal")},
        {"unknown.app", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto terminal = Terminals::choose(c.preferred, only(c.installed));
        EXPECT_EQ(terminal ? std::optional(terminal->executable) : std::nullopt, c.chosen) << c.preferred.toStdString();
    }
    const QStringList ssh = *Terminals::sshCommand("box");
    EXPECT_EQ(Terminals::launchArguments(*Terminals::byDesktopId("org.gnome.Terminal"), ssh), (QStringList{"gnome-terminal", "--", "ssh", "box"}));
    EXPECT_EQ(Terminals::launchArguments(*Terminals::byDesktopId("xfce4-terminal"), ssh), (QStringList{"xfce4-terminal", "-x", "ssh", "box"}));
    EXPECT_EQ(Terminals::launchArguments(Terminals::fallback(), ssh), (QStringList{"x-terminal-emulator", "-e", "ssh", "box"}));
    EXPECT_EQ(Terminals::byWmClass("KONSOLE")->desktopId, "org.kde.konsole");
    for (const char* bad : {"-oProxyCommand=x", "", "a b", "a\nb", "-"})
        EXPECT_FALSE(Terminals::sshCommand(QString::fromUtf8(bad))) << bad;
    const QStringList shell = Terminals::shellCommand("echo hi; ls");
    ASSERT_EQ(shell.size(), 3);
    EXPECT_EQ(shell.at(1), "-lc");
    EXPECT_EQ(shell.at(2), "echo hi; ls");
}

TEST(Terminals, LoginShellIsAnExecutableRegularFile)
{
    test::TempDir dir;
    const QString good = dir.file("goodsh");
    const QString plain = dir.file("plainsh");
    test::writeFile(good, "#!/bin/sh\n");
    test::writeFile(plain, "#!/bin/sh\n");
    QFile::setPermissions(good, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner);
    const QString folder = dir.file("folder");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString missing = dir.file("missing");

    struct Case {
        QString environment;
        QString database;
        QString chosen;
    };
    const Case cases[] = {
        {good, plain, good},
        {missing, good, good},
        {plain, good, good},
        {folder, good, good},
        {"goodsh", good, good}, // a relative $SHELL is not taken
        {"", good, good},
        {missing, missing, "/bin/sh"},
        {plain, folder, "/bin/sh"},
        {"", "", "/bin/sh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Terminals::loginShell(c.environment, c.database), c.chosen) << c.environment.toStdString() << " | " << c.database.toStdString();

    qputenv("SHELL", good.toUtf8());
    EXPECT_EQ(Terminals::loginShell(), good);
    EXPECT_EQ(Terminals::shellCommand("ls").first(), good);
    for (const QByteArray& value : {QByteArray(), missing.toUtf8(), plain.toUtf8()}) {
        qputenv("SHELL", value);
        const QFileInfo fallback(Terminals::loginShell());
        EXPECT_TRUE(fallback.isFile() && fallback.isExecutable()) << fallback.filePath().toStdString();
    }
}

} // namespace pelko
