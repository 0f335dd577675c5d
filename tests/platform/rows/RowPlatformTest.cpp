/*
 * Tests the icon cache, the theme icon lookup and the terminal helpers against fakes and temporary
 * files, with no real desktop involved. The IconCache tests use a FakeIconLookup that records
 * every file and theme call, so the recorded calls show when the cache really fetched.
 * readIconWhenIn spins the event loop until a background read is no longer pending.
 * ThemeIconLookup is checked on real files in a temporary folder. The Terminals tests pass in
 * which executables count as installed and which shell values to try, so the results do not depend
 * on the machine.
 */
#include "platform/IconCache.h"
#include "platform/SymbolIcons.h"
#include "platform/Terminals.h"
#include "platform/fake/FakeIconLookup.h"
#include "platform/linux/ThemeIconLookup.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace pelko {

namespace {

// Asks for the icon of `path` and waits until the background read has put it in the cache.
QIcon readIconWhenIn(IconCache& cache, const QString& path)
{
    // The first call only starts the read, and while the read is pending the answer may be a
    // placeholder, so its result is dropped.
    cache.icon(path);
    // If the path is still pending when the wait gives up, the check fails and names the path.
    EXPECT_TRUE(test::processEventsUntil([&] { return !cache.isPending(path); }, 5000)) << path.toStdString();
    return cache.icon(path);
}

} // namespace

TEST(IconCache, FetchesOncePerPathAndDropsTheLeastRecentlyUsed)
{
    FakeIconLookup lookup;
    // Room for two paths, so a third path pushes one out.
    IconCache cache(lookup, 2);
    const QIcon a = readIconWhenIn(cache, "/a");
    // A second request returns the same icon object, compared by cacheKey, and adds no file call.
    EXPECT_EQ(cache.icon("/a").cacheKey(), a.cacheKey());
    readIconWhenIn(cache, "/b");
    // Asking for /a marks it as recently used without a new read, so /b becomes the oldest.
    cache.icon("/a"); // /a is now the most recent, so /b goes first
    // Reading /c fills the cache past two and evicts /b.
    readIconWhenIn(cache, "/c");
    EXPECT_EQ(cache.size(), 2u);
    cache.icon("/a");
    readIconWhenIn(cache, "/b");
    // /a was requested four times but read once; /b is read twice because it was evicted between
    // its requests.
    EXPECT_EQ(lookup.fileCalls, (QStringList{"/a", "/b", "/c", "/b"}));

    // Symbols go through the one table to a theme name with a bundled fallback that exists.
    cache.symbol("terminal");
    // An unknown symbol maps to dialog-question with the generic bundled picture.
    cache.symbol("no.such.symbol");
    // The fake records each theme call as the theme name, a bar, and the fallback resource.
    EXPECT_EQ(lookup.themeCalls, (QStringList{"utilities-terminal|:/icons/symbol-terminal.svg", "dialog-question|:/icons/symbol-generic.svg"}));
    // Every name here resolves to a bundled resource that really exists, including the unknown
    // one.
    for (const char* symbol : {"terminal", "folder", "gearshape", "rectangle.split.3x1", "eye.slash", "no.such.symbol"})
        EXPECT_TRUE(QFile::exists(SymbolIcons::lookup(symbol).fallbackResource)) << symbol;
}

// A slow file system never holds up the caller: the placeholder comes at once, the read happens
// once however often the path is asked for, and whoever follows the path gets the real icon.
TEST(IconCache, AnswersAPlaceholderWhileTheFileIsReadInTheBackground)
{
    FakeIconLookup lookup;
    // While this flag is set, the fake's reads do not finish, so the path stays pending until the
    // flag is cleared below.
    lookup.slowReads->store(true);
    IconCache cache(lookup);
    QStringList ready;
    QObject::connect(&cache, &IconCache::iconReady, [&](const QString& path) { ready << path; });
    QObject receiver;
    std::vector<qint64> followed;
    // The follower is registered before the first request, so it gets the placeholder at once and
    // the real icon later.
    cache.follow("/net/slow.txt", &receiver, [&](const QIcon& icon) { followed.push_back(icon.cacheKey()); });
    const QIcon placeholder = cache.icon("/net/slow.txt");
    EXPECT_FALSE(placeholder.isNull());
    EXPECT_TRUE(cache.isPending("/net/slow.txt"));
    EXPECT_EQ(followed, std::vector<qint64>{placeholder.cacheKey()});
    // Nothing has been drawn yet, so the placeholder cannot come from the slow read.
    EXPECT_TRUE(lookup.drawn.isEmpty());

    lookup.slowReads->store(false);
    // This is an assert because every later check would otherwise only see the placeholder.
    ASSERT_TRUE(test::processEventsUntil([&] { return !ready.isEmpty(); }, 5000));
    const QIcon real = cache.icon("/net/slow.txt");
    EXPECT_NE(real.cacheKey(), placeholder.cacheKey());
    EXPECT_EQ(ready, QStringList{"/net/slow.txt"});
    // Both icon() calls and the follow led to a single file read.
    EXPECT_EQ(lookup.fileCalls, QStringList{"/net/slow.txt"});
    EXPECT_EQ(lookup.drawn, QStringList{"/net/slow.txt"});
    EXPECT_EQ(followed, (std::vector<qint64>{placeholder.cacheKey(), real.cacheKey()}));
}

// A cache that goes away while a read runs drops its answer.
TEST(IconCache, AReadThatOutlivesItsCacheIsDropped)
{
    FakeIconLookup lookup;
    lookup.slowReads->store(true);
    auto cache = std::make_unique<IconCache>(lookup);
    cache->icon("/net/slow.txt");
    cache.reset();
    lookup.slowReads->store(false);
    // The condition is never true, so this always runs events for the whole limit and gives a late
    // answer time to arrive.
    test::processEventsUntil([] { return false; }, 200);
    // Nothing was drawn, so the answer that came after the cache was gone was dropped.
    EXPECT_TRUE(lookup.drawn.isEmpty());
}

TEST(ThemeIconLookup, ReadsWhatAFilesIconIsDrawnFrom)
{
    test::TempDir dir;
    test::writeFile(dir.file("picture.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // The Icon key holds an absolute path to a file that exists, so that file becomes the source.
    test::writeFile(dir.file("own.desktop"), "[Desktop Entry]\nName=Own\nIcon=" + dir.file("picture.svg").toUtf8() + "\n");
    // Only the Desktop Entry group counts, so the action group's Icon=other does not appear in the
    // expected names.
    test::writeFile(dir.file("named.desktop"), "[Desktop Entry]\nName=Named\nIcon=org.example.Named\n[Desktop Action x]\nIcon=other\n");
    // An absolute icon path that does not exist falls back to the generic executable name alone.
    test::writeFile(dir.file("gone.desktop"), "[Desktop Entry]\nName=Gone\nIcon=/no/such/picture.png\n");
    test::writeFile(dir.file("notes.txt"), "plain words\n");
    QDir().mkpath(dir.file("folder"));
    struct Case {
        QString path;
        FileIconSource source;
    };
    // Each expected source lists a file path, theme names in the order they are tried, and a
    // bundled fallback.
    const Case cases[] = {
        {dir.file("own.desktop"), {dir.file("picture.svg"), {"application-x-executable"}, ":/icons/symbol-app.svg"}},
        {dir.file("named.desktop"), {{}, {"org.example.Named", "application-x-executable"}, ":/icons/symbol-app.svg"}},
        {dir.file("gone.desktop"), {{}, {"application-x-executable"}, ":/icons/symbol-app.svg"}},
        {dir.file("folder"), {{}, {"folder"}, ":/icons/symbol-folder.svg"}},
        {dir.file("notes.txt"), {{}, {"text-plain", "text-x-generic"}, ":/icons/symbol-document.svg"}},
        {dir.file("missing.txt"), {{}, {"text-plain", "text-x-generic"}, ":/icons/symbol-document.svg"}}, // by its name
    };
    ThemeIconLookup lookup;
    for (const Case& c : cases) {
        // fileIconReader returns a callable; calling it here does the read on the test thread.
        EXPECT_EQ(lookup.fileIconReader(c.path)(), c.source) << c.path.toStdString();
        EXPECT_FALSE(lookup.fileIcon(c.source).isNull()) << c.path.toStdString();
    }
}

TEST(Terminals, ChoosesAnInstalledTerminalAndBuildsArgumentLists)
{
    // only turns a list of names into the predicate that decides whether an executable is
    // installed.
    auto only = [](QStringList names) { return [names](const QString& exe) { return names.contains(exe); }; };
    struct Case {
        QString preferred;
        QStringList installed;
        std::optional<QString> chosen;
    };
    // Both the desktop id and the id with .desktop reach konsole. When konsole is missing,
    // x-terminal-emulator is chosen. With no preference, gnome-terminal wins over xterm, so the
    // search order decides, not the order of the installed list. When nothing is installed, the
    // result is empty.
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
    // Each terminal has its own separator before the command: -- for gnome-terminal, -x for
    // xfce4-terminal, -e for the fallback.
    EXPECT_EQ(Terminals::launchArguments(*Terminals::byDesktopId("org.gnome.Terminal"), ssh), (QStringList{"gnome-terminal", "--", "ssh", "box"}));
    EXPECT_EQ(Terminals::launchArguments(*Terminals::byDesktopId("xfce4-terminal"), ssh), (QStringList{"xfce4-terminal", "-x", "ssh", "box"}));
    EXPECT_EQ(Terminals::launchArguments(Terminals::fallback(), ssh), (QStringList{"x-terminal-emulator", "-e", "ssh", "box"}));
    // The class is given in upper case and still finds konsole.
    EXPECT_EQ(Terminals::byWmClass("KONSOLE")->desktopId, "org.kde.konsole");
    // A host starting with '-' would be read by ssh as an option. Empty hosts, hosts with spaces
    // or newlines, and a bare dash are refused too.
    for (const char* bad : {"-oProxyCommand=x", "", "a b", "a\nb", "-"})
        EXPECT_FALSE(Terminals::sshCommand(QString::fromUtf8(bad))) << bad;
    // The whole line becomes one argument after -lc, so the shell, not the terminal, reads the
    // semicolon.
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
    // $SHELL is taken only when it is an absolute path to an executable regular file, otherwise
    // the database entry is checked the same way, otherwise /bin/sh. For example, plain has no
    // execute bit and folder is not a regular file, so both fall through.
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

    // This sets the real environment, which the no-argument loginShell and shellCommand read.
    qputenv("SHELL", good.toUtf8());
    EXPECT_EQ(Terminals::loginShell(), good);
    EXPECT_EQ(Terminals::shellCommand("ls").first(), good);
    for (const QByteArray& value : {QByteArray(), missing.toUtf8(), plain.toUtf8()}) {
        qputenv("SHELL", value);
        // The fallback depends on this machine's user database, so only its kind of file is
        // checked.
        const QFileInfo fallback(Terminals::loginShell());
        EXPECT_TRUE(fallback.isFile() && fallback.isExecutable()) << fallback.filePath().toStdString();
    }
}

} // namespace pelko
