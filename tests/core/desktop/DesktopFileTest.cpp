/*
 * Tests for reading desktop entries. DesktopFile::parse checks the raw bytes and splits them into
 * groups and keys, and its lookups decode escapes and fall back through the locale suffixes that
 * DesktopLocale gives. readDesktopEntry turns a parsed file into a DesktopEntry, while isShownIn
 * and tryExecFound decide whether it is offered. applicationDirectories orders the XDG data
 * folders, and findDesktopFiles maps desktop ids to files, letting the earliest folder own each
 * id. ScopedEnv sets those environment variables for one test.
 */
#include "core/desktop/DesktopEntry.h"
#include "core/desktop/DesktopExec.h"
#include "core/desktop/DesktopFile.h"
#include "core/desktop/DesktopFileLocations.h"

#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {
namespace {

// Records a parse failure as a test failure but returns an empty file, so the caller's later
// expectations fail rather than the test crashing on a missing value.
DesktopFile parsed(const QByteArray& bytes)
{
    auto result = DesktopFile::parse(bytes);
    EXPECT_TRUE(result) << result.error.toStdString();
    return result ? *result.value : DesktopFile();
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Saves whether the variable existed and its old value before setenv overwrites it; the final
    // 1 allows overwriting.
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        ::setenv(name, value.toLocal8Bit().constData(), 1);
    }
    // An unset variable is unset again rather than set to empty, since a variable that is set but
    // empty can be read differently from one that is missing.
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name, m_old.constData(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(DesktopFile, LooksUpLocalizedKeysInTheLocaleFallbackOrder)
{
    const DesktopFile file = parsed(QByteArrayLiteral("[Desktop Entry]\n"
                                                      "Name=Files\n"
                                                      "Name[de]=Dateien\n"
                                                      "Name[de_DE]=Dateien (DE)\n"
                                                      "Name[de_DE@euro]=Euro-Dateien\n"
                                                      "Name[sr]=\xd0\x94\xd0\xb0\xd1\x82\xd0\xbe\xd1\x82\xd0\xb5\xd0\xba\xd0\xb5\n"
                                                      "Name[sr@latin]=Datoteke\n"
                                                      "Keywords=folder;browse;\n"
                                                      "Keywords[de]=Ordner;durchsuchen;\n"));
    struct Case {
        const char* locale;
        QString name;
    };
    // The encoding part ".UTF-8" is ignored. The lookup tries lang_COUNTRY@MODIFIER, then
    // lang_COUNTRY, then lang@MODIFIER, then lang, then the plain key. For example, de_CH finds no
    // de_CH key and settles on de. "C" and an empty locale fall through to the unlocalized Name.
    const Case cases[] = {
        {"de_DE.UTF-8@euro", QStringLiteral("Euro-Dateien")},
        {"de_DE.UTF-8", QStringLiteral("Dateien (DE)")},
        {"de_CH.UTF-8", QStringLiteral("Dateien")},
        {"de@euro", QStringLiteral("Dateien")},
        {"sr_RS.UTF-8@latin", QStringLiteral("Datoteke")},
        {"sr_RS", QString::fromUtf8("\xd0\x94\xd0\xb0\xd1\x82\xd0\xbe\xd1\x82\xd0\xb5\xd0\xba\xd0\xb5")},
        {"fr_FR.UTF-8", QStringLiteral("Files")},
        {"C.UTF-8", QStringLiteral("Files")},
        {"", QStringLiteral("Files")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DesktopLocale locale{QString::fromLatin1(c.locale)};
        EXPECT_EQ(file.localeString(QStringLiteral("Desktop Entry"), QStringLiteral("Name"), locale), c.name);
    }
    // de_AT falls back to the de list, and the trailing ';' adds no empty last element.
    EXPECT_EQ(file.localeStringList(QStringLiteral("Desktop Entry"), QStringLiteral("Keywords"),
                                    DesktopLocale(QStringLiteral("de_AT"))),
              (QStringList{"Ordner", "durchsuchen"}));
    EXPECT_EQ(DesktopLocale(QStringLiteral("sr_RS.UTF-8@latin")).suffixes(),
              (QStringList{"sr_RS@latin", "sr_RS", "sr@latin", "sr"}));
}

TEST(DesktopFile, DecodesEscapesAndLists)
{
    struct Case {
        const char* raw;
        QString string;
        QStringList list;
    };
    const Case cases[] = {
        {R"(\sleading)", " leading", {" leading"}},
        {R"(one\ntwo\tthree\rfour)", "one\ntwo\tthree\rfour", {"one\ntwo\tthree\rfour"}},
        {R"(back\\slash)", R"(back\slash)", {R"(back\slash)"}},
        {R"(kept\$as\qwritten)", R"(kept\$as\qwritten)", {R"(kept\$as\qwritten)"}},
        {R"(a;b\;c;;d;)", R"(a;b\;c;;d;)", {"a", "b;c", "", "d"}},
        {R"(ends\\;next)", R"(ends\;next)", {R"(ends\)", "next"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // The spaces around '=' in "Key = " must not become part of the key or the value.
        const DesktopFile file = parsed(QByteArrayLiteral("[Desktop Entry]\nKey = ") + c.raw + "\n");
        EXPECT_EQ(file.string(QStringLiteral("Desktop Entry"), QStringLiteral("Key")), c.string);
        EXPECT_EQ(file.stringList(QStringLiteral("Desktop Entry"), QStringLiteral("Key")), c.list);
    }
}

TEST(DesktopFile, RefusesMalformedFilesWithTheReason)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Line errors carry 1-based line numbers, and whole-file errors do not. The size case is 25
    // bytes × 50,000 = 1,250,000 bytes, over the 1,048,576-byte cap. A repeated group is refused
    // rather than merged.
    const Case cases[] = {
        {"entry before any group", "Name=x\n[Desktop Entry]\n", "line 1: an entry before the first group"},
        {"invalid UTF-8", "[Desktop Entry]\nName=\xff\xfe\n", "the file is not valid UTF-8"},
        {"NUL byte", QByteArray("[Desktop Entry]\nName=a\0b\n", 24), "the file contains a NUL byte"},
        {"huge line", "[Desktop Entry]\nName=" + QByteArray(100000, 'x') + "\n", "line 2: the line is too long"},
        {"huge file", "[Desktop Entry]\n" + QByteArray("Comment=0123456789abcdef\n").repeated(50000),
         "the file is larger than 1048576 bytes"},
        {"stray text", "[Desktop Entry]\nName=x\njust some words\n", "line 3: neither a group, an entry nor a comment"},
        {"unclosed header", "[Desktop Entry\nName=x\n", "line 1: malformed group header"},
        {"bracket in header", "[Desktop [Entry]]\n", "line 1: malformed group header"},
        {"repeated group", "[Desktop Entry]\nName=x\n[Desktop Entry]\nName=y\n", "line 3: the group appears twice"},
        {"blank in key", "[Desktop Entry]\nNa me=x\n", "line 2: invalid key"},
        {"empty locale", "[Desktop Entry]\nName[]=x\n", "line 2: invalid key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = DesktopFile::parse(c.bytes);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.toStdString(), c.reason);
    }
}

// A UTF-8 byte order mark, CR LF endings, indented headers and comments, and spaces around '=' and
// at the end of a value are all accepted. When a key repeats, the later value wins, and groups are
// listed in file order.
TEST(DesktopFile, AcceptsCommentsBlanksAndCarriageReturns)
{
    const DesktopFile file = parsed(QByteArrayLiteral("\xef\xbb\xbf# leading comment\r\n"
                                                      "\r\n"
                                                      "  [Desktop Entry]\r\n"
                                                      "   # indented comment\n"
                                                      "Name  =  Spaced  \r\n"
                                                      "Name=Later wins\n"
                                                      "[X-Other]\n"
                                                      "Name=Other\n"));
    EXPECT_EQ(file.groupNames(), (QStringList{"Desktop Entry", "X-Other"}));
    EXPECT_EQ(file.string(QStringLiteral("Desktop Entry"), QStringLiteral("Name")), QStringLiteral("Later wins"));
    EXPECT_EQ(file.string(QStringLiteral("X-Other"), QStringLiteral("Name")), QStringLiteral("Other"));
}

TEST(DesktopEntry, ReadsTheEntryAndItsActions)
{
    const DesktopFile file = parsed(QByteArrayLiteral("[Desktop Entry]\n"
                                                      "Type=Application\n"
                                                      "Name=Browser\n"
                                                      "Name[de]=Webbrowser\n"
                                                      "Icon=org.example.Browser\n"
                                                      "Exec=browser %U\n"
                                                      "Terminal=false\n"
                                                      "NoDisplay=true\n"
                                                      "Categories=Network;WebBrowser;\n"
                                                      "MimeType=text/html;x-scheme-handler/https;\n"
                                                      "Actions=new-window;missing;private;\n"
                                                      "\n"
                                                      "[Desktop Action new-window]\n"
                                                      "Name=New Window\n"
                                                      "Name[de]=Neues Fenster\n"
                                                      "Exec=browser --new-window %u\n"
                                                      "\n"
                                                      "[Desktop Action unlisted]\n"
                                                      "Name=Never offered\n"
                                                      "Exec=browser --unlisted\n"
                                                      "\n"
                                                      "[Desktop Action private]\n"
                                                      "Name=Private Window\n"
                                                      "Icon=private\n"
                                                      "Exec=browser \"--private window\"\n"));
    const auto entry = readDesktopEntry(file, DesktopLocale(QStringLiteral("de_DE.UTF-8")));
    ASSERT_TRUE(entry) << entry.error.toStdString();
    const DesktopEntry& e = *entry.value;
    EXPECT_EQ(e.type, DesktopEntryType::Application);
    EXPECT_EQ(e.name, QStringLiteral("Webbrowser"));
    EXPECT_EQ(e.icon, QStringLiteral("org.example.Browser"));
    EXPECT_TRUE(e.noDisplay);
    EXPECT_FALSE(e.hidden);
    EXPECT_EQ(e.categories, (QStringList{"Network", "WebBrowser"}));
    EXPECT_EQ(e.mimeTypes, (QStringList{"text/html", "x-scheme-handler/https"}));
    // Actions come from the Actions key in its order. "missing" has no group and is skipped, and
    // the "unlisted" group is never offered. An action without an Icon gets an empty icon, and its
    // Exec is kept unparsed until used.
    const std::vector<DesktopAction> expected{
        {"new-window", "Neues Fenster", "", "browser --new-window %u"},
        {"private", "Private Window", "private", "browser \"--private window\""},
    };
    EXPECT_EQ(e.actions, expected);
    const auto exec = DesktopExec::parse(e.actions[1].exec);
    ASSERT_TRUE(exec);
    EXPECT_EQ(exec.value->commands({}), (std::vector<QStringList>{{"browser", "--private window"}}));
}

// An empty reason means the entry is accepted, so bool(entry) must hold exactly when the reason is
// empty. DBusActivatable lets an application do without Exec, a Link needs none, and Hidden=true
// needs no other key.
TEST(DesktopEntry, RefusesEntriesThatCannotBeUsed)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason; // empty: accepted
    };
    const Case cases[] = {
        {"no entry group", "[Desktop Action x]\nName=x\n", "no [Desktop Entry] group"},
        {"no type", "[Desktop Entry]\nName=x\nExec=x\n", "no Type key"},
        {"no name", "[Desktop Entry]\nType=Application\nExec=x\n", "no Name key"},
        {"application without Exec", "[Desktop Entry]\nType=Application\nName=x\n", "an application without an Exec key"},
        {"D-Bus activatable without Exec", "[Desktop Entry]\nType=Application\nName=x\nDBusActivatable=true\n", ""},
        {"link", "[Desktop Entry]\nType=Link\nName=x\nURL=https://example.org\n", ""},
        {"a hidden entry needs nothing else", "[Desktop Entry]\nHidden=true\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = readDesktopEntry(parsed(c.bytes), DesktopLocale());
        EXPECT_EQ(entry.error.toStdString(), c.reason);
        EXPECT_EQ(bool(entry), *c.reason == 0);
    }
}

TEST(DesktopEntry, DecidesWhereItIsShown)
{
    struct Case {
        QStringList onlyShowIn;
        QStringList notShowIn;
        QStringList desktops;
        bool shown;
    };
    // With both lists empty, an entry is shown. Otherwise the first desktop in the list that
    // either list names decides. In the last two cases the same two desktops give opposite results
    // depending only on which comes first; with no such match, a non-empty onlyShowIn hides the
    // entry.
    const Case cases[] = {
        {{}, {}, {}, true},
        {{"GNOME"}, {}, {}, false},
        {{"GNOME"}, {}, {"ubuntu", "GNOME"}, true},
        {{}, {"KDE"}, {"KDE"}, false},
        {{}, {"KDE"}, {"XFCE"}, true},
        {{"GNOME"}, {"KDE"}, {"KDE", "GNOME"}, false},
        {{"GNOME"}, {"KDE"}, {"GNOME", "KDE"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktops.join(QLatin1Char(':')).toStdString());
        DesktopEntry e;
        e.onlyShowIn = c.onlyShowIn;
        e.notShowIn = c.notShowIn;
        EXPECT_EQ(e.isShownIn(c.desktops), c.shown);
    }

    // An empty TryExec counts as found, and a bare name such as sh is found as well as an absolute
    // path. /etc/passwd exists but is not counted as found.
    const struct {
        const char* tryExec;
        bool found;
    } tries[] = {{"", true}, {"/bin/sh", true}, {"sh", true}, {"/nonexistent/program", false},
                 {"pelko-no-such-program", false}, {"/etc/passwd", false}};
    for (const auto& t : tries) {
        SCOPED_TRACE(t.tryExec);
        DesktopEntry e;
        e.tryExec = QString::fromLatin1(t.tryExec);
        EXPECT_EQ(e.tryExecFound(), t.found);
    }
}

TEST(DesktopFileLocations, FirstFolderInPrecedenceOwnsAnId)
{
    test::TempDir root;
    const QString home = root.file(QStringLiteral("home-data"));
    const QString first = root.file(QStringLiteral("first"));
    const QString second = root.file(QStringLiteral("second"));
    const QByteArray app = "[Desktop Entry]\nType=Application\nName=App\nExec=app\n";
    // The home folder's hidden copy of shared.desktop must still own that id over the two system
    // copies.
    test::writeFile(home + QStringLiteral("/applications/shared.desktop"), "[Desktop Entry]\nHidden=true\n");
    test::writeFile(first + QStringLiteral("/applications/shared.desktop"), app);
    test::writeFile(first + QStringLiteral("/applications/kde/konsole.desktop"), app);
    test::writeFile(first + QStringLiteral("/applications/notes.txt"), "not a desktop file");
    test::writeFile(second + QStringLiteral("/applications/shared.desktop"), app);
    test::writeFile(second + QStringLiteral("/applications/kde-konsole.desktop"), app);
    test::writeFile(second + QStringLiteral("/applications/only-here.desktop"), app);
    test::writeFile(second + QStringLiteral("/applications/sub/dir/deep.desktop"), "broken");

    const ScopedEnv dataHome("XDG_DATA_HOME", home);
    // The existing XDG_DATA_DIRS is appended so the process's usual folders remain, which is why
    // only the first three directories are compared. The relative entry must be dropped and the
    // trailing slash on the second folder normalized.
    const ScopedEnv dataDirs("XDG_DATA_DIRS", first + QStringLiteral(":relative/ignored:") + second +
                                                  QStringLiteral("/:") + qEnvironmentVariable("XDG_DATA_DIRS"));
    const QStringList dirs = applicationDirectories();
    ASSERT_GE(dirs.size(), 3);
    EXPECT_EQ(dirs.mid(0, 3), (QStringList{home + "/applications", first + "/applications", second + "/applications"}));

    // An id is the path below applications with '/' replaced by '-'. So first's
    // kde/konsole.desktop takes "kde-konsole.desktop" from second's file of that name. notes.txt
    // is ignored, and the broken file is still listed, as its contents are not read here.
    const std::vector<DesktopFileLocation> expected{
        {"kde-konsole.desktop", first + "/applications/kde/konsole.desktop"},
        {"only-here.desktop", second + "/applications/only-here.desktop"},
        {"shared.desktop", home + "/applications/shared.desktop"},
        {"sub-dir-deep.desktop", second + "/applications/sub/dir/deep.desktop"},
    };
    EXPECT_EQ(findDesktopFiles(dirs.mid(0, 3)), expected);

    // The user's hidden copy is what the id resolves to: it hides the system's entry.
    const auto shared = loadDesktopEntry(home + "/applications/shared.desktop", DesktopLocale());
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared.value->hidden);
    // A broken file under a valid id is refused when read, with its path in the reason.
    const auto deep = loadDesktopEntry(second + "/applications/sub/dir/deep.desktop", DesktopLocale());
    EXPECT_FALSE(deep);
    EXPECT_TRUE(deep.error.startsWith(second + "/applications/sub/dir/deep.desktop: line 1:")) << deep.error.toStdString();
}

} // namespace
} // namespace pelko
