/*
 * Tests TypedPath, which turns text typed into the search field into paths and folder listings.
 * looksLikePath and expand recognise "~" and absolute paths. folderPath maps folder words and
 * typed folders to existing folders ending in a slash. entries and children list a folder, or the
 * names in it that start with a prefix, up to a limit, and flag missing or unreadable folders. The
 * fixture home holds folders, files whose names need natural sorting, hidden items, awkward names
 * and three symlinks: one to a folder, one dangling, one pointing at itself.
 */
#include "core/files/TypedPath.h"

#include "support/FilePermissions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Keeps only the shown names, so a whole listing compares in one expectation.
std::vector<QString> names(const TypedPath::Listing& listing)
{
    std::vector<QString> result;
    for (const FileHit& hit : listing.hits)
        result.push_back(hit.name);
    return result;
}

// A home folder with folders, files whose names sort by number, hidden items and links that
// lead nowhere or to themselves.
class TypedPathTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"Documents", "Desktop", "zeta", ".hiddendir", "Downloads", "Videos"})
            QDir().mkpath(home.file(QString::fromLatin1(folder)));
        for (const char* file : {"docs.txt", "b10.txt", "b2.txt", "B3.txt", ".hidden", "with space 'and' \"quotes\"",
                                 "-leading-dash"})
            writeFile(home.file(QString::fromLatin1(file)), "x");
        // Relative targets resolve inside home, so "linked" leads to Documents and "broken" leads
        // nowhere.
        ASSERT_EQ(::symlink("Documents", QFile::encodeName(home.file(QStringLiteral("linked"))).constData()), 0);
        ASSERT_EQ(::symlink("nowhere", QFile::encodeName(home.file(QStringLiteral("broken"))).constData()), 0);
        // A link to itself makes resolving it fail, which lets tests cover a loop.
        ASSERT_EQ(::symlink("loop", QFile::encodeName(home.file(QStringLiteral("loop"))).constData()), 0);
    }

    TempDir home;
};

TEST(TypedPath, RecognisesAndExpandsTypedPaths)
{
    struct Case {
        const char* text;
        bool looksLikePath;
        const char* expanded; // with the home folder "/h"
    };
    // A lone "/" is not treated as a path, but "/u" is. Only a bare "~" or "~/" is expanded, so
    // "~user" and "~~" stay as typed. Spaces and tabs around the text are trimmed before either
    // check.
    const Case cases[] = {
        {"~", true, "/h"},
        {"  ~/Proj ", true, "/h/Proj"},
        {"/", false, "/"},
        {" / ", false, "/"},
        {"/u", true, "/u"},
        {"~user", true, "~user"},
        {"~~", true, "~~"},
        {"usr/local", false, "usr/local"},
        {"", false, ""},
        {"\t/usr/lo\t", true, "/usr/lo"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TypedPath::looksLikePath(text), c.looksLikePath) << c.text;
        EXPECT_EQ(TypedPath::expand(text, QStringLiteral("/h")), QString::fromUtf8(c.expanded)) << c.text;
    }
}

TEST_F(TypedPathTree, FolderWordsAndTypedFoldersResolveToExistingFolders)
{
    const QString h = home.path();
    // folderPath takes the data folder as an argument, so "trash" can resolve to its Trash/files
    // folder here.
    const QString data = h + QStringLiteral("/data");
    QDir().mkpath(data + QStringLiteral("/Trash/files"));
    struct Case {
        QString text;
        std::optional<QString> folder;
    };
    // Words ignore case and surrounding blanks, and "movies" resolves to the Videos folder. A word
    // whose folder does not exist gives nothing. Text without "~" or a leading slash, a file, a
    // self-loop and "/" also give nothing, while a link to a folder counts.
    const Case cases[] = {
        {QStringLiteral("downloads"), h + QStringLiteral("/Downloads/")},
        {QStringLiteral("  DOWNLOADS "), h + QStringLiteral("/Downloads/")},
        {QStringLiteral("movies"), h + QStringLiteral("/Videos/")},
        {QStringLiteral("music"), std::nullopt}, // a known word, but no such folder
        {QStringLiteral("docs"), std::nullopt},  // a word of the file query language only
        {QStringLiteral("home"), h + u'/'},
        {QStringLiteral("trash"), data + QStringLiteral("/Trash/files/")},
        {QStringLiteral("~"), h + u'/'},
        {QStringLiteral("~/Documents/"), h + QStringLiteral("/Documents/")},
        {QStringLiteral("~/docs.txt"), std::nullopt}, // a file, not a folder
        {QStringLiteral("~/linked"), h + QStringLiteral("/linked/")},
        {QStringLiteral("~/loop"), std::nullopt},
        {QStringLiteral("/"), std::nullopt},
        {QStringLiteral("~user"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("Downloads/"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedPath::folderPath(c.text, h, data), c.folder) << c.text.toStdString();
    EXPECT_EQ(TypedPath::folderPath(QStringLiteral("/"), h, data), std::nullopt);
    // The applications folder belongs to the machine, so the expectation follows whether it exists
    // here.
    EXPECT_EQ(TypedPath::folderPath(QStringLiteral("apps"), h, data),
              QDir(QStringLiteral("/usr/share/applications")).exists() ? std::optional<QString>(QStringLiteral("/usr/share/applications/"))
                                                                       : std::nullopt);
}

TEST_F(TypedPathTree, ListsTheFolderThePrefixOrTheFile)
{
    const QString h = home.path();
    const QString self = QFileInfo(h).fileName();
    struct Case {
        QString text;
        bool hidden;
        std::vector<QString> names;
        bool missing = false;
    };
    // A folder lists itself first, under its last path part, then its folders (a link to one
    // counts), then files and other links. Names sort ignoring case and by number, so b2 comes
    // before B3 and b10. Prefixes match ignoring case; hidden names appear only when asked for,
    // and ".." is resolved. missing is set when a folder on the way cannot be found, as with a
    // loop or "~user".
    const Case cases[] = {
        // The folder itself, then folders (a link to one counts) and files in the name order.
        {QStringLiteral("~"), false,
         {self, "Desktop", "Documents", "Downloads", "linked", "Videos", "zeta", "-leading-dash", "b2.txt", "B3.txt",
          "b10.txt", "broken", "docs.txt", "loop", "with space 'and' \"quotes\""}},
        {QStringLiteral("~/"), false,
         {self, "Desktop", "Documents", "Downloads", "linked", "Videos", "zeta", "-leading-dash", "b2.txt", "B3.txt",
          "b10.txt", "broken", "docs.txt", "loop", "with space 'and' \"quotes\""}},
        {QStringLiteral("~/Doc"), false, {"Documents", "docs.txt"}},
        {QStringLiteral("~/doc"), false, {"Documents", "docs.txt"}},
        {QStringLiteral("~/B"), false, {"b2.txt", "B3.txt", "b10.txt", "broken"}},
        {QStringLiteral("~/.h"), false, {}},
        {QStringLiteral("~/.h"), true, {".hiddendir", ".hidden"}},
        {QStringLiteral("~/-"), false, {"-leading-dash"}},
        {QStringLiteral("~/with sp"), false, {"with space 'and' \"quotes\""}},
        {QStringLiteral("~/docs.txt"), false, {"docs.txt"}},
        {QStringLiteral("~/broken"), false, {"broken"}},
        {QStringLiteral("~/zeta/../Doc"), false, {"Documents", "docs.txt"}},
        {QStringLiteral("~/nope/deeper"), false, {}, true},
        {QStringLiteral("~/loop/x"), false, {}, true},
        {QStringLiteral("~user/x"), false, {}, true},
        {QStringLiteral("/"), false, {}},
        {QStringLiteral("Documents"), false, {}},
    };
    for (const Case& c : cases) {
        const TypedPath::Listing listing = TypedPath::entries(c.text, TypedPath::kReadLimit, h, c.hidden);
        EXPECT_EQ(names(listing), c.names) << c.text.toStdString();
        EXPECT_EQ(listing.missing, c.missing) << c.text.toStdString();
        EXPECT_FALSE(listing.unreadable) << c.text.toStdString();
    }
    // Documents is empty, so only the folder's own row remains, and its path has no trailing
    // slash.
    const TypedPath::Listing folder = TypedPath::entries(QStringLiteral("~/Documents/"), 10, h, false);
    ASSERT_EQ(folder.hits.size(), 1u);
    EXPECT_EQ(folder.hits[0].path, h + QStringLiteral("/Documents"));
    // A lone "/" does not look like a path, so it lists nothing; "//" is needed to reach the root.
    EXPECT_EQ(TypedPath::entries(QStringLiteral("/"), 10, h, false).hits.size(), 0u);
    const TypedPath::Listing root = TypedPath::entries(QStringLiteral("//"), 1, h, false);
    ASSERT_FALSE(root.hits.empty());
    EXPECT_EQ(root.hits.front().name, QStringLiteral("/")) << "the root folder is named by a slash";
    EXPECT_EQ(root.hits.front().path, QStringLiteral("/"));
}

TEST_F(TypedPathTree, KeepsTheFirstEntriesUpToTheLimit)
{
    // children has no row for the folder itself, so a limit of 3 keeps the first three folders in
    // sort order. A limit of zero keeps none.
    const TypedPath::Listing listing = TypedPath::children(home.path(), QString(), 3, false);
    EXPECT_EQ(names(listing), (std::vector<QString>{"Desktop", "Documents", "Downloads"}));
    EXPECT_TRUE(TypedPath::children(home.path(), QString(), 0, false).hits.empty());
}

TEST_F(TypedPathTree, AFolderThatCannotBeReadListsItselfAndSaysSo)
{
    const QString locked = home.file(QStringLiteral("locked"));
    QDir().mkpath(locked);
    writeFile(locked + QStringLiteral("/inside.txt"), "x");
    // With every permission bit removed, the folder cannot be listed.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    TypedPath::Listing listing;
    TypedPath::Listing prefixed;
    test::whereFileModesBind([&] {
        listing = TypedPath::entries(QStringLiteral("~/locked"), 10, home.path(), false);
        prefixed = TypedPath::entries(QStringLiteral("~/locked/ins"), 10, home.path(), false);
    });
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    // The locked folder still appears as its own row and is marked unreadable. A prefix inside it
    // finds nothing, but it is marked unreadable rather than empty.
    EXPECT_EQ(names(listing), std::vector<QString>{QStringLiteral("locked")});
    EXPECT_TRUE(listing.unreadable);
    EXPECT_TRUE(prefixed.hits.empty());
    EXPECT_TRUE(prefixed.unreadable);
}

TEST_F(TypedPathTree, NamesThatAreNotUtf8AreListedWithoutHarm)
{
    // The trailing bytes are not valid UTF-8, so the name cannot decode back to the same bytes.
    const QByteArray raw = QFile::encodeName(home.path()) + "/bad\xff\xfe.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const TypedPath::Listing listing = TypedPath::entries(QStringLiteral("~/bad"), 10, home.path(), false);
    ASSERT_EQ(listing.hits.size(), 1u);
    EXPECT_TRUE(listing.hits[0].name.startsWith(QStringLiteral("bad")));
    // The decoded name leads nowhere; the row says so instead of offering to open it.
    EXPECT_FALSE(QFileInfo(listing.hits[0].path).exists());
}

TEST_F(TypedPathTree, ACancelledReadGivesNothing)
{
    const QString many = home.file(QStringLiteral("many"));
    QDir().mkpath(many);
    // 600 files make a listing large enough to observe cancellation.
    for (int i = 0; i < 600; ++i)
        writeFile(many + QStringLiteral("/f%1").arg(i), "");
    CancellationSource cancel;
    cancel.cancel();
    // A token cancelled before the call yields no hits, even under a limit of 2000.
    EXPECT_TRUE(TypedPath::children(many, QString(), 2000, false, cancel.token()).hits.empty());
    // The prefix "f59" matches f59 and f590 through f599, which is 11 files.
    EXPECT_EQ(TypedPath::children(many, QStringLiteral("f59"), 2000, false).hits.size(), 11u);
}

} // namespace
} // namespace pelko
