// The file manager's actions on one file and on many: entries, prompts, archives, the rows of a
// selection and the batch actions, on a temporary tree with injected faults.
#include "app/Files/FileManagerIntegration.h"

#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeCloudProvider.h"
#include "platform/fake/FakeFileManager.h"
#include "platform/fake/FaultyFileOperations.h"
#include "platform/linux/FreedesktopTrash.h"
#include "support/AttributeFolder.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <deque>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// Everything the palette was told, in order.
class RecordingPalette final : public FileManagerIntegration::Palette {
public:
    // Each query passed to enterRoot, in call order; tests read back() to see where the palette
    // was sent last.
    std::vector<QString> entered;
    // Each message passed to setStatus, in call order. The tests expect it to stay empty when an
    // action succeeds, so any entry is a refusal or a failure report.
    std::vector<QString> statuses;
    // Rows handed to pushActions, in call order; showActions and the row actions of fileRows land
    // here.
    std::vector<ResultItem> pushed;

    void enterRoot(const QString& query) override { entered.push_back(query); }
    void pushActions(const ResultItem& row) override { pushed.push_back(row); }
    void setStatus(const QString& message) override { statuses.push_back(message); }
};

// Answers from a script; records every question.
class ScriptedPrompts final : public FileManagerIntegration::Prompts {
public:
    // One record per question. The fields are reused per kind: for "folder", title holds the
    // message and button the button; for "confirm", title is the message, value the informative
    // text and button the button; for "share" all are empty.
    struct Asked {
        QString kind; // "text", "folder", "confirm", "share"
        QString title;
        QString value;
        QString button;
    };
    // Shared queue for text and folder prompts, consumed front first. A nullopt entry plays a
    // cancelled prompt, and an empty queue also answers nullopt.
    std::deque<std::optional<QString>> answers;
    // Consumed one per confirm call; an empty queue answers false, so a test that scripts no
    // confirmation sees the action declined.
    std::deque<bool> confirmations;
    // Whether share succeeds: when false the paths are not recorded and share returns false, which
    // the finder turns into a status.
    bool anchored = true;
    std::vector<Asked> asked;
    std::vector<QStringList> shared;

    std::optional<QString> text(const QString& title, const QString& value) override
    {
        asked.push_back({QStringLiteral("text"), title, value, {}});
        return next();
    }
    std::optional<QString> folder(const QString& button, const QString& message) override
    {
        asked.push_back({QStringLiteral("folder"), message, {}, button});
        return next();
    }
    // The fourth argument is neither recorded nor used.
    bool confirm(const QString& message, const QString& informative, const QString& button, const QString&) override
    {
        asked.push_back({QStringLiteral("confirm"), message, informative, button});
        if (confirmations.empty())
            return false;
        const bool yes = confirmations.front();
        confirmations.pop_front();
        return yes;
    }
    bool share(const QStringList& paths) override
    {
        asked.push_back({QStringLiteral("share"), {}, {}, {}});
        if (anchored)
            shared.push_back(paths);
        return anchored;
    }

private:
    // Shared by text and folder, so a test that triggers both kinds must order answers in the
    // sequence the questions are asked.
    std::optional<QString> next()
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// gtest builds a fresh fixture per test, so every test starts with an empty temporary tree,
// history and recorders. Members are built in declaration order: activity needs files, trash and
// clock above it, and finder comes last because its Context refers to nearly all the others.
class FileManagerIntegrationTest : public ::testing::Test {
protected:
    // Absolute path of name inside the temporary tree; existence is not checked.
    QString at(const QString& name) const { return dir.file(name); }
    // Creates missing parent folders, then writes the file. An empty content writes the name's
    // UTF-8 bytes instead. For example, make("docs/a.txt") creates docs, then writes "x" into
    // docs/a.txt, and returns its path.
    QString make(const QString& name, const QByteArray& content = "x")
    {
        QDir().mkpath(QFileInfo(at(name)).absolutePath());
        writeFile(at(name), content.isEmpty() ? name.toUtf8() : content);
        return at(name);
    }
    // The isSymLink half also counts a dangling link, for which QFileInfo::exists, following the
    // link, would say false.
    bool has(const QString& name) const { return QFileInfo::exists(at(name)) || QFileInfo(at(name)).isSymLink(); }
    // Sorted by name and including hidden entries, so a leftover partial archive such as a
    // dot-prefixed .part file shows up. An empty folder argument lists the root of the temporary
    // tree.
    QStringList names(const QString& folder = QString()) const
    {
        return QDir(folder.isEmpty() ? dir.path() : at(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Returns the first entry with that id, or nullptr. The pointer refers into the given vector,
    // so callers use it within the same full-expression that created a temporary vector, as in
    // entry(finder.extraActions(p), id)->action().
    const ExtraAction* entry(const std::vector<ExtraAction>& entries, const QString& id) const
    {
        for (const ExtraAction& e : entries)
            if (e.id == id)
                return &e;
        return nullptr;
    }
    // Ids in their original order, so comparisons check order as well as membership.
    static QStringList ids(const std::vector<ExtraAction>& entries)
    {
        QStringList out;
        for (const ExtraAction& e : entries)
            out << e.id;
        return out;
    }
    // Waits for the background archives of a run to finish.
    bool settled() { return test::processEventsUntil([&] { return !activity.running(); }, 30000); }

    // Root of every path built by at() and listed by names().
    TempDir dir;
    Preferences prefs;
    // Shared by activity and finder, so injected faults reach both. beforeMove hooks and
    // failingMoves are keyed by a move counter, failingTagWrites by path.
    FaultyFileOperations files;
    FreedesktopTrash trash;
    FakeClock clock;
    // Runs the operations and keeps the history that undo() and the "undo" entry read; running()
    // is what settled() polls.
    FileActivity activity{files, trash, clock};
    RecordingPalette palette;
    ScriptedPrompts prompts;
    FakeCloudProvider cloud;
    FakeFileManager manager;
    // One single-element list per openInTerminal call, holding the folder it was given.
    std::vector<QStringList> terminals;
    // Path lists handed to mergePdfs, in call order.
    std::vector<QStringList> merges;
    // What the fake merge reports; left unset it reports success with Merged.pdf in the tree's
    // root.
    std::optional<PathOrError> mergeAnswer;
    // Returned by receivedItems; when non-empty, a finished rename sends the palette to "received
    // items" instead of the new name.
    QStringList received;
    // No desktop is given; cloud and fileManager point at the fakes above so tests can script
    // their answers.
    FileManagerIntegration finder{FileManagerIntegration::Context{
        .prefs = prefs,
        .activity = activity,
        .files = files,
        .palette = palette,
        .prompts = prompts,
        .home = QDir::homePath(),
        .cloud = &cloud,
        .desktop = nullptr,
        .fileManager = &manager,
        .receivedItems = [this] { return received; },
        .transforms = {.extraActions = [](const QString&) {
                           // Returns the same single pdftext entry for any path, which is why
                           // pdftext ends every single-file list, even for a .txt.
                           return std::vector<ExtraAction>{ExtraAction{.id = QStringLiteral("pdftext"), .title = QStringLiteral("Copy Text from PDF")}};
                       },
                       .openInTerminal = [this](const QString& folder) { terminals.push_back({folder}); },
                       .mergePdfs = [this](const QStringList& paths, std::function<void(const PathOrError&)> done) {
                           // The done callback runs before mergePdfs returns, so a merge's result
                           // is visible as soon as the action call comes back.
                           merges.push_back(paths);
                           done(mergeAnswer.value_or(PathOrError{at(QStringLiteral("Merged.pdf")), std::nullopt}));
                       }},
        .downloads = {.watch = {}, .status = {}, .download = [this](const QString& path) { return cloud.startDownload(path); }},
    }};
};

// ---- One file ----------------------------------------------------------------------------

TEST_F(FileManagerIntegrationTest, SingleFileEntriesFollowTheFileAndTheHistory)
{
    const QString plain = make(QStringLiteral("a.txt"));
    const QString online = make(QStringLiteral("cloud.txt"));
    // Marks only cloud.txt as an online-only cloud item, which is what adds the download entry to
    // its list.
    cloud.items[online] = CloudProvider::Status{.isCloudItem = true, .download = CloudProvider::Download::notDownloaded};
    const QStringList base = {QStringLiteral("rename"), QStringLiteral("move"), QStringLiteral("tags"),
                              QStringLiteral("compress"), QStringLiteral("share"), QStringLiteral("pdftext")};

    EXPECT_EQ(ids(finder.extraActions(plain)), base);
    // The cloud entry is appended after the common ones.
    EXPECT_EQ(ids(finder.extraActions(online)), base + QStringList{QStringLiteral("icloud.download")});
    EXPECT_EQ(*entry(finder.extraActions(online), QStringLiteral("icloud.download"))->subtitle, QStringLiteral("Cloud · Online only"));

    // A recorded move gives history an entry, and the file at the destination then lists "undo"
    // after the common entries.
    ASSERT_EQ(activity.move({{plain, at(QStringLiteral("b.txt"))}}, QStringLiteral("Renamed a.txt")), std::nullopt);
    const std::vector<ExtraAction> withUndo = finder.extraActions(at(QStringLiteral("b.txt")));
    EXPECT_EQ(ids(withUndo), base + QStringList{QStringLiteral("undo")});
    // Undo moves b.txt back to a.txt and sends the palette to the activity list.
    entry(withUndo, QStringLiteral("undo"))->action();
    EXPECT_TRUE(has(QStringLiteral("a.txt")));
    EXPECT_EQ(palette.entered, std::vector<QString>{QStringLiteral("file activity")});

    // The download: accepted shows the transfers, refused shows why.
    entry(finder.extraActions(online), QStringLiteral("icloud.download"))->action();
    EXPECT_EQ(palette.entered.back(), QStringLiteral("icloud downloads"));
    // Seeding a refusal for this path makes the fake refuse the download, and the refusal text
    // becomes the status.
    cloud.refusals[online] = QStringLiteral("The drive is offline.");
    entry(finder.extraActions(online), QStringLiteral("icloud.download"))->action();
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("The drive is offline."));
}

TEST_F(FileManagerIntegrationTest, RenameKeepsEveryOtherFileAndRefusesBadNames)
{
    // One rename attempt; renamed says whether the original name should be gone afterwards.
    struct Case {
        const char* name;
        QString file;
        std::optional<QString> answer;
        bool renamed;
        QString status; // empty: none expected
    };
    // The same text is expected for colon, ".." and slash answers.
    const QString refusal = QStringLiteral("Use a filename without slashes, colons, or null characters.");
    const std::vector<Case> cases = {
        {"spaces and quotes", QStringLiteral("a one.txt"), QStringLiteral("it's \"b\" two.txt"), true, {}},
        {"leading dash", QStringLiteral("c.txt"), QStringLiteral("-rf"), true, {}},
        {"newline", QStringLiteral("d.txt"), QStringLiteral("line\nbreak"), true, {}},
        {"a single space", QStringLiteral("e.txt"), QStringLiteral(" "), true, {}},
        {"colon", QStringLiteral("f.txt"), QStringLiteral("a:b"), false, refusal},
        {"dot dot", QStringLiteral("g.txt"), QStringLiteral(".."), false, refusal},
        {"slash", QStringLiteral("h.txt"), QStringLiteral("x/y"), false, refusal},
        {"taken", QStringLiteral("i.txt"), QStringLiteral("taken.txt"), false, QStringLiteral("taken.txt already exists. Nothing was replaced.")},
        {"cancelled", QStringLiteral("j.txt"), std::nullopt, false, {}},
    };
    // Created before the loop so the "taken" case collides with it; its content is checked once
    // all cases have run.
    make(QStringLiteral("taken.txt"), "keep me");
    for (const Case& c : cases) {
        // Each file holds its own name as content, so after a rename the test can tell the bytes
        // came from this file.
        const QString path = make(c.file, c.file.toUtf8());
        // Reset per case so entered and statuses hold only this case's calls; prompts.asked is not
        // reset, hence the back() reads.
        palette = RecordingPalette();
        // Exactly one answer per case; the nullopt plays a cancel.
        prompts.answers = {c.answer};
        finder.promptRename(path);
        ASSERT_FALSE(prompts.asked.empty());
        EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Rename ") + c.file) << c.name;
        EXPECT_EQ(prompts.asked.back().value, c.file) << c.name;
        // The original name survives exactly when the rename was refused or cancelled.
        EXPECT_EQ(has(c.file), !c.renamed) << c.name;
        if (c.renamed) {
            EXPECT_EQ(test::readFile(at(*c.answer)), c.file.toUtf8()) << c.name;
            // A successful rename sends the palette to the new name.
            EXPECT_EQ(palette.entered, std::vector<QString>{*c.answer}) << c.name;
            EXPECT_EQ(activity.history().back().title, QStringLiteral("Renamed ") + c.file) << c.name;
        } else {
            EXPECT_TRUE(palette.entered.empty()) << c.name;
        }
        // Cancelled and accepted cases expect no status at all; refused ones expect exactly one.
        EXPECT_EQ(palette.statuses, c.status.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.status}) << c.name;
    }
    // The collision left the existing file's bytes untouched.
    EXPECT_EQ(test::readFile(at(QStringLiteral("taken.txt"))), QByteArray("keep me"));

    // With received files waiting, the palette goes back to their card.
    received = {at(QStringLiteral("k.txt"))};
    prompts.answers = {QStringLiteral("k2.txt")};
    finder.promptRename(make(QStringLiteral("k.txt")));
    // With received items waiting, the palette returns to their card instead of the new name.
    EXPECT_EQ(palette.entered.back(), QStringLiteral("received items"));
}

TEST_F(FileManagerIntegrationTest, MoveToFolderNeverReplaces)
{
    const QString file = make(QStringLiteral("report.pdf"), "mine");
    // A different file of the same name already sits in full.
    make(QStringLiteral("full/report.pdf"), "theirs");
    QDir().mkpath(at(QStringLiteral("empty")));

    prompts.answers = {at(QStringLiteral("full"))};
    finder.promptMove(file);
    // The folder prompt's button and message spell out that nothing is replaced.
    EXPECT_EQ(prompts.asked.back().button, QStringLiteral("Move Here"));
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Move report.pdf into this folder. Existing files will not be replaced."));
    // Refused with a status, and both files keep their bytes.
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("report.pdf already exists. Nothing was replaced."));
    EXPECT_EQ(test::readFile(file), QByteArray("mine"));
    EXPECT_EQ(test::readFile(at(QStringLiteral("full/report.pdf"))), QByteArray("theirs"));

    prompts.answers = {at(QStringLiteral("empty"))};
    finder.promptMove(file);
    EXPECT_EQ(test::readFile(at(QStringLiteral("empty/report.pdf"))), QByteArray("mine"));
    // After a move the palette is sent to the file's name, and the move lands in history.
    EXPECT_EQ(palette.entered.back(), QStringLiteral("report.pdf"));
    EXPECT_EQ(activity.history().back().title, QStringLiteral("Moved report.pdf"));
}

TEST_F(FileManagerIntegrationTest, TagAnswersAreSplitTrimmedAndSorted)
{
    // newlinesTrimmed picks which trim function is passed to parseTags.
    struct Case {
        const char* name;
        QString answer;
        bool newlinesTrimmed; // the single-file prompt trims newlines too, the batch one only spaces and tabs
        QStringList tags;
    };
    // Worked example for the first case: splitting on commas gives " a", " b ", "a", "", " B ", "
    // "; trimming and dropping empties leaves a, b, a, B; exact duplicates collapse while case is
    // kept, and code-point order puts "B" before "a" and "b".
    const std::vector<Case> cases = {
        {"duplicates, case and stray spaces", QStringLiteral(" a, b ,a,, B , "), true, {QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}},
        {"empty removes all", QString(), true, {}},
        {"only commas", QStringLiteral(",,, ,"), false, {}},
        {"tabs trimmed, newline kept", QStringLiteral("\twork\t,\nhome"), false, {QStringLiteral("\nhome"), QStringLiteral("work")}},
        {"newline trimmed", QStringLiteral("\twork\t,\nhome"), true, {QStringLiteral("home"), QStringLiteral("work")}},
    };
    for (const Case& c : cases) {
        // QString::trimmed strips all whitespace, newlines included; the other lambda strips only
        // spaces and tabs.
        const auto trim = c.newlinesTrimmed ? std::function<QString(const QString&)>([](const QString& s) { return s.trimmed(); })
                                            : std::function<QString(const QString&)>([](const QString& s) {
                                                  // b walks forward and e backward over spaces and
                                                  // tabs, then mid keeps what lies between. For "\t a
                                                  // \t", b stops at 2 and e at 3, giving "a".
                                                  qsizetype b = 0, e = s.size();
                                                  while (b < e && (s[b] == u' ' || s[b] == u'\t'))
                                                      ++b;
                                                  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
                                                      --e;
                                                  return s.mid(b, e - b);
                                              });
        // In the "newline kept" case "\nhome" sorts before "work" because the newline's code point
        // is lower than any letter's.
        EXPECT_EQ(FileManagerIntegration::parseTags(c.answer, trim), c.tags) << c.name;
    }
}

TEST_F(FileManagerIntegrationTest, TheTagPromptOffersTheCurrentTagsAndTheAnswerReplacesThem)
{
    // Tags are user attributes, which the temporary folder's file system may not keep.
    test::AttributeFolder attributes;
    // The test goes no further unless attributes.problem is empty, and that text is the message
    // reported.
    PELKO_REQUIRE(attributes.problem.isEmpty(), attributes.problem);
    const QString file = attributes.path + QStringLiteral("/tagged.txt");
    writeFile(file, "x");
    // The current tags seed the prompt, which shows them joined as "old, older".
    ASSERT_EQ(files.setTags(file, {QStringLiteral("old"), QStringLiteral("older")}), std::nullopt);
    // The answer replaces the old tags: "b, a, b" becomes a and b, and old and older are gone.
    prompts.answers = {QStringLiteral("b, a, b")};
    finder.promptTags(file);
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("File tags"));
    EXPECT_EQ(prompts.asked.back().value, QStringLiteral("old, older"));
    QString error;
    EXPECT_EQ(files.tags(file, &error), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("File tags saved."));
}

TEST_F(FileManagerIntegrationTest, ShareNeedsSomethingToAnchorOn)
{
    const QString file = make(QStringLiteral("a.txt"));
    // The single-file share entry hands exactly this one path to the share prompt, and success
    // sets no status.
    entry(finder.extraActions(file), QStringLiteral("share"))->action();
    EXPECT_EQ(prompts.shared, std::vector<QStringList>{{file}});
    EXPECT_TRUE(palette.statuses.empty());

    // With share refusing, the finder reports through a status.
    prompts.anchored = false;
    finder.share({file});
    EXPECT_EQ(palette.statuses, std::vector<QString>{QStringLiteral("Open the palette, then choose Share again.")});
}

TEST_F(FileManagerIntegrationTest, ShowActionsPushesTheFilesOwnRow)
{
    const QString file = make(QStringLiteral("notes.md"));
    // The pushed row's id is "file:" followed by the absolute path, and its title is the bare file
    // name.
    finder.showActions(file);
    ASSERT_EQ(palette.pushed.size(), 1u);
    EXPECT_EQ(palette.pushed[0].id, QStringLiteral("file:") + file);
    EXPECT_EQ(palette.pushed[0].title, QStringLiteral("notes.md"));
    EXPECT_EQ(palette.pushed[0].filePath, std::optional<QString>(file));
}

TEST_F(FileManagerIntegrationTest, TheSelectionReportsThatLinuxHasNone)
{
    std::optional<FileManager::Selection> got;
    // The callback runs before readSelection returns, which is why got is checked on the next
    // line.
    finder.readSelection([&](const FileManager::Selection& s) { got = s; });
    ASSERT_TRUE(got.has_value());
    // The fake's default selection has no paths and only an error message.
    EXPECT_FALSE(got->paths.has_value());
    EXPECT_EQ(got->error, QStringLiteral("The file manager's selection is not available on this system."));

    // Once the fake holds paths, they pass through unchanged and in order.
    manager.selection = FileManager::Selection{.paths = QStringList{QStringLiteral("/a"), QStringLiteral("/b")}, .error = {}};
    finder.readSelection([&](const FileManager::Selection& s) { got = s; });
    EXPECT_EQ(got->paths, (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
}

// ---- Archives ----------------------------------------------------------------------------

// The entry names of a ZIP file, as stored.
QList<QByteArray> zipEntries(const QString& archive)
{
    // Sorted before returning, so comparisons do not depend on the order inside the archive; a
    // file that cannot be opened yields an empty list.
    QList<QByteArray> names;
    // In the "C" locale the reader hands names over as the stored bytes, unconverted.
    const std::string locale = ::setlocale(LC_CTYPE, nullptr);
    ::setlocale(LC_CTYPE, "C");
    struct archive* zip = archive_read_new();
    // The seekable ZIP reader works from the archive's central directory.
    archive_read_support_format_zip_seekable(zip);
    // 10240 is the block size passed to libarchive for reading the file.
    if (archive_read_open_filename(zip, QFile::encodeName(archive).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry* entry = nullptr;
        // Warnings still yield an entry; the loop stops at the end of the archive or on an error.
        for (int read = archive_read_next_header(zip, &entry); read == ARCHIVE_OK || read == ARCHIVE_WARN;
             read = archive_read_next_header(zip, &entry)) {
            names << QByteArray(archive_entry_pathname(entry));
            // Only names are needed, so each entry's data is skipped.
            archive_read_data_skip(zip);
        }
    }
    // Freed on every path, including a failed open, before the locale is put back.
    archive_read_free(zip);
    ::setlocale(LC_CTYPE, locale.c_str());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileManagerIntegrationTest, CompressWritesOneArchiveBesideEachItem)
{
    const QString report = make(QStringLiteral("Report.pdf"), "pdf bytes");
    make(QStringLiteral("Photos/one.jpg"));
    // A leading dash, quotes and a newline check that names reach the archive whole.
    make(QStringLiteral("Photos/-dash \"quoted\"\nnewline.jpg"));
    // A link loop and a name that is not UTF-8 inside the folder.
    ASSERT_EQ(::symlink(".", QFile::encodeName(at(QStringLiteral("Photos/loop"))).constData()), 0);
    // Byte 0xFF cannot appear in valid UTF-8, so the file is created with the raw bytes through
    // open() rather than through QString.
    const QByteArray badName = QFile::encodeName(at(QStringLiteral("Photos"))) + "/bad-\xff.bin";
    const int fd = ::open(badName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    finder.compressAll({report, at(QStringLiteral("Photos"))});
    // compressAll sends the palette to the activity list before the archives finish in the
    // background.
    EXPECT_EQ(palette.entered, std::vector<QString>{QStringLiteral("file activity")});
    ASSERT_TRUE(settled());
    // On failure the first status is printed to explain why.
    EXPECT_TRUE(palette.statuses.empty()) << palette.statuses.front().toStdString();
    EXPECT_TRUE(has(QStringLiteral("Report.pdf.zip")));
    EXPECT_TRUE(has(QStringLiteral("Photos.zip")));
    // One completion per item: the file and the folder.
    EXPECT_EQ(activity.completed(), 2);
    EXPECT_EQ(activity.message(), QStringLiteral("Compress 2 files · Complete"));
    // A folder's archive holds the folder entry and paths prefixed with the folder's name; the
    // non-UTF-8 name is kept as its raw bytes.
    EXPECT_EQ(zipEntries(at(QStringLiteral("Photos.zip"))), (QList<QByteArray>{"Photos/", "Photos/-dash \"quoted\"\nnewline.jpg",
                                                                           "Photos/bad-\xff.bin", "Photos/loop", "Photos/one.jpg"}));
    // A single file is stored under its bare name, without its parent folders.
    EXPECT_EQ(zipEntries(at(QStringLiteral("Report.pdf.zip"))), QList<QByteArray>{"Report.pdf"});
    EXPECT_EQ(names(), (QStringList{"Photos", "Photos.zip", "Report.pdf", "Report.pdf.zip"}));

    // Again: refused before anything is written, naming the first item whose archive exists.
    const QStringList before = names();
    finder.compressAll({report});
    ASSERT_TRUE(settled());
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("Report.pdf.zip already exists. Nothing was replaced."));
    EXPECT_EQ(names(), before);
}

TEST_F(FileManagerIntegrationTest, AFailedArchiveStopsTheRunAndKeepsTheOnesMade)
{
    const QString first = make(QStringLiteral("first.txt"));
    // Its absence is not caught by the check before the run, so the run starts and fails at the
    // second item.
    const QString gone = at(QStringLiteral("vanished.txt")); // never there: fails when its turn comes
    const QString third = make(QStringLiteral("third.txt"));
    // The check before the run sees the archive names only; the missing item fails in the middle.
    finder.compressAll({first, gone, third});
    ASSERT_TRUE(settled());
    ASSERT_EQ(palette.statuses.size(), 1u);
    // The status gives the count made out of the total, then a reason; the next line checks a
    // reason follows.
    EXPECT_TRUE(palette.statuses[0].startsWith(QStringLiteral("Created 1 of 3 archives. "))) << palette.statuses[0].toStdString();
    EXPECT_GT(palette.statuses[0].size(), QStringLiteral("Created 1 of 3 archives. ").size());
    EXPECT_TRUE(has(QStringLiteral("first.txt.zip")));
    EXPECT_FALSE(has(QStringLiteral("vanished.txt.zip")));
    // After the failure the third item is not attempted.
    EXPECT_FALSE(has(QStringLiteral("third.txt.zip")));
    // No partial archive stays behind, beside the items or anywhere else.
    EXPECT_EQ(names(), (QStringList{"first.txt", "first.txt.zip", "third.txt"}));
    // No temporary work folder is left in the system temp folder either.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("pelko-zip-*")}, QDir::Dirs).isEmpty());
}

// The archive is written beside the item under a hidden name of its own and renamed into place,
// so the final name never holds a half-written archive, and a failed rename leaves nothing.
TEST_F(FileManagerIntegrationTest, AnArchiveAppearsUnderItsNameOnlyWhenComplete)
{
    const QString report = make(QStringLiteral("Report.pdf"), "pdf bytes");
    QStringList beforeRename;
    // The first move of this fixture is the rename of the finished partial archive, so the hook
    // snapshots the folder just before it.
    files.beforeMove[1] = [&] { beforeRename = names(); };
    finder.compressAll({report});
    ASSERT_TRUE(settled());
    // Just the source and one partial archive, nothing else, sit in the folder at that moment.
    ASSERT_EQ(beforeRename.size(), 2) << beforeRename.join(u',').toStdString();
    EXPECT_TRUE(beforeRename.contains(QStringLiteral("Report.pdf")));
    // The partial archive is hidden (leading dot) and named after the final archive plus ".part-"
    // and digits.
    EXPECT_EQ(beforeRename.filter(QRegularExpression(QStringLiteral("^\\.Report\\.pdf\\.zip\\.part-[0-9]+$"))).size(), 1)
        << beforeRename.join(u',').toStdString();
    EXPECT_EQ(names(), (QStringList{"Report.pdf", "Report.pdf.zip"}));
    EXPECT_EQ(zipEntries(at(QStringLiteral("Report.pdf.zip"))), QList<QByteArray>{"Report.pdf"});

    // Removed so the second run is not refused for an existing archive.
    QFile::remove(at(QStringLiteral("Report.pdf.zip")));
    // The move counter runs across the fixture, so the second run's rename is move 2.
    files.failingMoves.insert(2);
    finder.compressAll({report});
    ASSERT_TRUE(settled());
    ASSERT_FALSE(palette.statuses.empty());
    // The injected failure's text reaches the status.
    EXPECT_TRUE(palette.statuses.back().contains(QStringLiteral("injected failure of move 2"))) << palette.statuses.back().toStdString();
    // After the failed rename neither the final archive nor the partial one remains.
    EXPECT_EQ(names(), QStringList{"Report.pdf"});
}

// A name near the file system's limit still gets its partial archive beside it.
TEST_F(FileManagerIntegrationTest, ALongNameIsCompressedToo)
{
    // 120 two-byte characters plus ".txt" give 244 bytes, and the final archive name 248. A
    // partial name built like the Report.pdf one, a dot plus that name plus ".part-" and digits,
    // would pass the common 255-byte limit, yet the run must still succeed.
    const QString name = QString(120, QChar(0x00E9)) + QStringLiteral(".txt"); // 244 bytes in UTF-8
    finder.compressAll({make(name)});
    ASSERT_TRUE(settled());
    EXPECT_TRUE(palette.statuses.empty()) << palette.statuses.front().toStdString();
    // Only the file and its archive remain; no partial file is left.
    EXPECT_EQ(names(), (QStringList{name, name + QStringLiteral(".zip")}));
}

TEST_F(FileManagerIntegrationTest, CompressWaitsForNoOtherFileOperation)
{
    const QString file = make(QStringLiteral("a.txt"));
    FileActivity::Done finishOther;
    // The other operation keeps its done callback unused, so activity stays running while
    // compressAll is called.
    ASSERT_EQ(activity.run(QStringLiteral("Other"), 1, [&](FileActivity::Done done) { finishOther = done; }), std::nullopt);
    finder.compressAll({file});
    // The refusal is immediate, not a queued wait.
    EXPECT_EQ(palette.statuses, std::vector<QString>{QStringLiteral("A file operation is already running.")});
    finishOther(std::nullopt);
    // The condition never holds, so events are pumped for the full 200 ms, time enough for a
    // queued compress to start; no archive appears.
    test::processEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(has(QStringLiteral("a.txt.zip")));
}

// ---- Selection rows ----------------------------------------------------------------------

TEST_F(FileManagerIntegrationTest, FileRowsPutABatchRowFirstForSeveralFiles)
{
    const QString a = make(QStringLiteral("docs/a.txt"));
    const QString b = make(QStringLiteral("docs/b.txt"));
    const QString c = make(QStringLiteral("c.txt"));
    // A cloud item stored locally and uploaded gets "Cloud · Available locally" as its detail in
    // place of its folder.
    cloud.items[c] = CloudProvider::Status{.isCloudItem = true, .download = CloudProvider::Download::current, .uploaded = true};
    struct Case {
        const char* name;
        QStringList paths;
        bool privacy;
        QStringList titles;
        QStringList details;
    };
    const QString batchDetail = QStringLiteral("Apply an action to the entire selection");
    // No paths give no rows, one path gives just its row, and two or more add a batch row first
    // whose title counts the files.
    const std::vector<Case> cases = {
        {"none", {}, false, {}, {}},
        {"one", {a}, false, {QStringLiteral("a.txt")}, {at(QStringLiteral("docs"))}},
        {"two", {a, b}, false, {QStringLiteral("2 selected files"), QStringLiteral("a.txt"), QStringLiteral("b.txt")},
         {batchDetail, at(QStringLiteral("docs")), at(QStringLiteral("docs"))}},
        {"cloud label", {c}, false, {QStringLiteral("c.txt")}, {QStringLiteral("Cloud · Available locally")}},
        {"privacy", {a, c}, true, {QStringLiteral("2 selected files"), QStringLiteral("Selected file"), QStringLiteral("Selected file")},
         {batchDetail, QStringLiteral("Path hidden in Privacy Mode"), QStringLiteral("Path hidden in Privacy Mode")}},
    };
    // Inside the loop c names the Case, hiding the path c above.
    for (const Case& c : cases) {
        // fileRows reads privacyMode on each call; with it on, titles and details of the file rows
        // are replaced by fixed text.
        prefs.setBool(QStringLiteral("privacyMode"), c.privacy);
        const std::vector<ConnectionRow> rows = finder.fileRows(c.paths);
        QStringList titles, details;
        for (const ConnectionRow& row : rows) {
            titles << row.title;
            details << row.detail;
            // Every row, batch or file, carries exactly one action titled "Actions".
            ASSERT_EQ(row.actions.size(), 1u) << c.name;
            EXPECT_EQ(row.actions[0].title, QStringLiteral("Actions")) << c.name;
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(details, c.details) << c.name;
    }
    // Turned off so the rows below carry real names and ids.
    prefs.setBool(QStringLiteral("privacyMode"), false);

    // The batch row's action opens the batch; a file row's opens that file's actions.
    const std::vector<ConnectionRow> rows = finder.fileRows({a, b});
    EXPECT_EQ(rows[0].id, QStringLiteral("files.batch"));
    // A file row's id is the file URL in fully encoded form.
    EXPECT_EQ(rows[1].id, QUrl::fromLocalFile(a).toString(QUrl::FullyEncoded));
    // The batch action returns no error and pushes the batch's own actions row, titled with the
    // file count.
    EXPECT_EQ(rows[0].actions[0].run(), std::nullopt);
    ASSERT_EQ(palette.pushed.size(), 1u);
    EXPECT_EQ(palette.pushed[0].id, QStringLiteral("files.batch.actions"));
    EXPECT_EQ(palette.pushed[0].title, QStringLiteral("2 selected files"));
    // A file row's action pushes that file's row, the same one showActions pushes.
    rows[2].actions[0].run();
    EXPECT_EQ(palette.pushed.back().id, QStringLiteral("file:") + b);
}

// ---- Batch actions -----------------------------------------------------------------------

TEST_F(FileManagerIntegrationTest, TheBatchRowOffersItsEntriesInOrder)
{
    const QString pdf1 = make(QStringLiteral("one.pdf"));
    // The upper-case extension still counts as a PDF.
    const QString pdf2 = make(QStringLiteral("two.PDF"));
    const QString text = make(QStringLiteral("three.txt"));
    struct Case {
        const char* name;
        QStringList paths;
        std::optional<QString> driveFolder;
        QStringList ids;
        QString pdfSubtitle;
    };
    const QStringList withoutDownload = {QStringLiteral("batch.move"), QStringLiteral("batch.rename"), QStringLiteral("batch.tags"),
                                         QStringLiteral("batch.zip"), QStringLiteral("batch.pdf"), QStringLiteral("batch.terminal"),
                                         QStringLiteral("batch.trash")};
    QStringList withDownload = withoutDownload;
    // Index 6 is batch.terminal, so the download entry sits after batch.pdf and before terminal
    // and trash.
    withDownload.insert(6, QStringLiteral("batch.download"));
    const std::vector<Case> cases = {
        {"all PDFs, no cloud drive", {pdf1, pdf2}, std::nullopt, withoutDownload, QStringLiteral("In this order, as Merged.pdf beside the first")},
        {"mixed, with a cloud drive", {pdf1, text}, QStringLiteral("/home/me/Cloud"), withDownload, QStringLiteral("Select only PDF files")},
    };
    for (const Case& c : cases) {
        // With a cloud drive folder set, the batch row offers batch.download; with none, the entry
        // is absent.
        cloud.drive = c.driveFolder;
        const ResultItem row = finder.batchRow(c.paths);
        EXPECT_EQ(row.subtitle, std::optional<QString>(QStringLiteral("Batch actions"))) << c.name;
        EXPECT_EQ(row.primaryLabel, std::optional<QString>(QStringLiteral("Share"))) << c.name;
        EXPECT_FALSE(row.usageKey.has_value()) << c.name;
        EXPECT_EQ(ids(row.extraActions), c.ids) << c.name;
        // The merge entry's subtitle tells whether every selected path is a PDF.
        EXPECT_EQ(*entry(row.extraActions, QStringLiteral("batch.pdf"))->subtitle, c.pdfSubtitle) << c.name;
        // The batch row's primary action shares the paths in the order given.
        row.action();
        EXPECT_EQ(prompts.shared.back(), c.paths) << c.name;
    }
}

TEST_F(FileManagerIntegrationTest, MergeNeedsTwoPdfsAndShowsTheResult)
{
    const QString pdf1 = make(QStringLiteral("one.pdf"));
    const QString pdf2 = make(QStringLiteral("two.PDF"));
    const QString text = make(QStringLiteral("three.txt"));
    // Runs the merge entry of a freshly built batch row for these paths.
    const auto merge = [&](const QStringList& paths) { entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.pdf"))->action(); };

    merge({pdf1, text});
    merge({pdf1});
    // A non-PDF or a single PDF is refused with a status, and mergePdfs is never called.
    EXPECT_EQ(palette.statuses, std::vector<QString>(2, QStringLiteral("Select two or more PDF files to merge.")));
    EXPECT_TRUE(merges.empty());

    merge({pdf2, pdf1});
    // The paths reach the merge in selection order, two before one.
    EXPECT_EQ(merges, (std::vector<QStringList>{{pdf2, pdf1}}));
    // On success the palette goes to the merged file's name and the status names it.
    EXPECT_EQ(palette.entered.back(), QStringLiteral("Merged.pdf"));
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("Saved Merged.pdf"));

    // A failure from the merge callback is shown as the status text unchanged.
    mergeAnswer = PathOrError::failure(QStringLiteral("two.PDF could not be opened as a PDF."));
    merge({pdf1, pdf2});
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("two.PDF could not be opened as a PDF."));
}

TEST_F(FileManagerIntegrationTest, PrefixRenamesAllAfterAConfirmationAndUndoesAsOne)
{
    QStringList paths;
    // Names with spaces, a quote, double quotes, a leading dash, a newline and a double extension;
    // each file holds its own name.
    const QStringList originals = {QStringLiteral("a b.txt"), QStringLiteral("it's.txt"), QStringLiteral("\"q\".md"), QStringLiteral("-dash"),
                                   QStringLiteral("new\nline"), QStringLiteral("six"), QStringLiteral("seven.tar.gz")};
    for (const QString& name : originals)
        paths << make(name, name.toUtf8());

    // Refused names stop before the confirmation; an empty prefix and a cancel do nothing.
    for (const QString& bad : {QStringLiteral("x:"), QStringLiteral("a/")}) {
        prompts.answers = {bad};
        entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.rename"))->action();
        EXPECT_EQ(palette.statuses.back(), QStringLiteral("Use a filename without slashes, colons, or null characters."));
    }
    prompts.answers = {QString()};
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.rename"))->action();
    prompts.answers = {QStringLiteral("2024 ")};
    // Declining the confirmation renames nothing and adds no history.
    prompts.confirmations = {false};
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.rename"))->action();
    for (const QString& name : originals)
        EXPECT_TRUE(has(name)) << name.toStdString();
    EXPECT_TRUE(activity.history().empty());
    ASSERT_EQ(prompts.asked.back().kind, QStringLiteral("confirm"));
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Rename 7 items?"));
    // Five pairs, one line each, but the fifth pair's names hold a newline of their own.
    EXPECT_EQ(prompts.asked.back().value.split(u'\n').size(), 5 + 2);
    EXPECT_TRUE(prompts.asked.back().value.startsWith(QStringLiteral("a b.txt → 2024 a b.txt\nit's.txt → 2024 it's.txt\n")));
    // Only the first five pairs are listed, so the sixth and seventh names do not appear.
    EXPECT_FALSE(prompts.asked.back().value.contains(QStringLiteral("six")));
    EXPECT_EQ(prompts.asked.back().button, QStringLiteral("Rename"));

    prompts.answers = {QStringLiteral("2024 ")};
    prompts.confirmations = {true};
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.rename"))->action();
    for (const QString& name : originals) {
        EXPECT_FALSE(has(name)) << name.toStdString();
        EXPECT_EQ(test::readFile(at(QStringLiteral("2024 ") + name)), name.toUtf8()) << name.toStdString();
    }
    EXPECT_EQ(palette.entered.back(), QStringLiteral("file activity"));
    // Seven renames form one history entry, so a single undo restores every name.
    ASSERT_EQ(activity.history().size(), 1u);
    EXPECT_EQ(activity.history().back().title, QStringLiteral("Renamed 7 items"));
    EXPECT_EQ(activity.undo(), std::nullopt);
    for (const QString& name : originals)
        EXPECT_EQ(test::readFile(at(name)), name.toUtf8()) << name.toStdString();
}

TEST_F(FileManagerIntegrationTest, AFileThatVanishesMidBatchLosesNothing)
{
    QStringList paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        paths << make(QString::fromUtf8(name), name);
    QDir().mkpath(at(QStringLiteral("dest")));
    // Just before the third move, c.txt disappears (another program removed it).
    files.beforeMove[3] = [&] { QFile::remove(at(QStringLiteral("c.txt"))); };
    prompts.answers = {at(QStringLiteral("dest"))};
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.move"))->action();
    // The folder prompt's button counts the items.
    EXPECT_EQ(prompts.asked.back().button, QStringLiteral("Move 4 Items"));
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Move all selected files. Existing names will not be replaced."));
    // The failure is reported, and the palette is not sent anywhere.
    ASSERT_FALSE(palette.statuses.empty());
    EXPECT_TRUE(palette.entered.empty());
    // What had moved went back; nothing else was touched.
    for (const char* name : {"a.txt", "b.txt", "d.txt"})
        EXPECT_EQ(test::readFile(at(QString::fromUtf8(name))), QByteArray(name)) << name;
    // a.txt and b.txt went back and d.txt never moved, so dest holds nothing.
    EXPECT_TRUE(names(QStringLiteral("dest")).isEmpty());
    EXPECT_TRUE(activity.history().empty());
}

TEST_F(FileManagerIntegrationTest, MoveAllRefusesTheWholeBatchWhenOneNameIsTaken)
{
    const QString a = make(QStringLiteral("a.txt"), "a");
    const QString b = make(QStringLiteral("b.txt"), "b");
    make(QStringLiteral("dest/b.txt"), "theirs");
    prompts.answers = {at(QStringLiteral("dest"))};
    entry(finder.batchRow({a, b}).extraActions, QStringLiteral("batch.move"))->action();
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("b.txt already exists. Nothing was replaced."));
    EXPECT_TRUE(has(QStringLiteral("a.txt")));
    EXPECT_EQ(names(QStringLiteral("dest")), QStringList{QStringLiteral("b.txt")});
    EXPECT_EQ(test::readFile(at(QStringLiteral("dest/b.txt"))), QByteArray("theirs"));

    // With the collision gone the whole batch moves as one history entry.
    QFile::remove(at(QStringLiteral("dest/b.txt")));
    prompts.answers = {at(QStringLiteral("dest"))};
    entry(finder.batchRow({a, b}).extraActions, QStringLiteral("batch.move"))->action();
    EXPECT_EQ(names(QStringLiteral("dest")), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    EXPECT_EQ(activity.history().back().title, QStringLiteral("Moved 2 items"));
    EXPECT_EQ(palette.entered.back(), QStringLiteral("file activity"));
}

TEST_F(FileManagerIntegrationTest, SetTagsOnAllRollsBackWhenOneWriteFails)
{
    test::AttributeFolder attributes;
    PELKO_REQUIRE(attributes.problem.isEmpty(), attributes.problem);
    const QString a = attributes.path + QStringLiteral("/a.txt");
    const QString b = attributes.path + QStringLiteral("/b.txt");
    writeFile(a, "a");
    writeFile(b, "b");
    // a.txt starts with one tag of its own.
    ASSERT_EQ(files.setTags(a, {QStringLiteral("keep")}), std::nullopt);
    // Every tag write to b.txt fails.
    files.failingTagWrites.insert(b);
    prompts.answers = {QStringLiteral("x, y")};
    entry(finder.batchRow({a, b}).extraActions, QStringLiteral("batch.tags"))->action();
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Tags for all 2 items"));
    // The failure's text is the status, and a.txt still carries only its earlier tag.
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("injected failure of a tag write"));
    QString error;
    EXPECT_EQ(files.tags(a, &error), QStringList{QStringLiteral("keep")});

    files.failingTagWrites.clear();
    // An empty answer removes every tag, and success opens the activity list.
    prompts.answers = {QString()}; // an empty answer removes every tag
    entry(finder.batchRow({a, b}).extraActions, QStringLiteral("batch.tags"))->action();
    EXPECT_EQ(files.tags(a, &error), QStringList{});
    EXPECT_EQ(palette.entered.back(), QStringLiteral("file activity"));
}

TEST_F(FileManagerIntegrationTest, TrashListsFiveNamesAndUndoBringsAllBack)
{
    QStringList paths;
    for (int i = 1; i <= 7; ++i)
        paths << make(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    // Declining leaves all seven files in place.
    prompts.confirmations = {false};
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.trash"))->action();
    EXPECT_EQ(prompts.asked.back().title, QStringLiteral("Move 7 items to the Trash?"));
    // Five names are listed, then a lone ellipsis line stands for the other two.
    EXPECT_EQ(prompts.asked.back().value, QStringLiteral("f1.txt\nf2.txt\nf3.txt\nf4.txt\nf5.txt\n…"));
    EXPECT_EQ(prompts.asked.back().button, QStringLiteral("Move to Trash"));
    EXPECT_EQ(names().size(), 7);

    prompts.confirmations = {true};
    // Accepting moves all seven into the freedesktop trash, recorded as one history entry.
    entry(finder.batchRow(paths).extraActions, QStringLiteral("batch.trash"))->action();
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(activity.history().back().title, QStringLiteral("Moved 7 items to Trash"));
    // One undo brings every file back with its own content.
    EXPECT_EQ(activity.undo(), std::nullopt);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(test::readFile(paths[i - 1]), QByteArray::number(i));
}

TEST_F(FileManagerIntegrationTest, DownloadAndTerminalActOnTheRightFiles)
{
    const QString local = make(QStringLiteral("docs/local.txt"));
    const QString online = make(QStringLiteral("online.txt"));
    const auto run = [&](const QStringList& paths, const char* id) { entry(finder.batchRow(paths).extraActions, QString::fromLatin1(id))->action(); };

    // With no cloud item selected, the download is refused by status, and no request is made nor
    // palette opened.
    run({local}, "batch.download");
    EXPECT_EQ(palette.statuses.back(), QStringLiteral("None of the selected items is stored in the cloud drive."));
    EXPECT_TRUE(palette.entered.empty());
    EXPECT_TRUE(cloud.downloadRequests.empty());

    cloud.items[online] = CloudProvider::Status{.isCloudItem = true, .download = CloudProvider::Download::notDownloaded};
    run({local, online}, "batch.download");
    // Only the item marked as a cloud item is requested; the local one is left out.
    EXPECT_EQ(cloud.downloadRequests, std::vector<QString>{online});
    EXPECT_EQ(palette.entered.back(), QStringLiteral("icloud downloads"));

    run({local, online}, "batch.terminal");
    // One terminal is opened, in docs, the folder of the first path; online.txt's folder in the
    // tree's root gets none.
    EXPECT_EQ(terminals, std::vector<QStringList>{{at(QStringLiteral("docs"))}});
}

} // namespace
} // namespace pelko
