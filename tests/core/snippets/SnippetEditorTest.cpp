// The snippets half of the settings page: naming new snippets, saving, renaming and deleting,
// the file written whole with its header kept (or not at all), and the expansion switch.
#include "core/snippets/SnippetEditor.h"

#include "core/prefs/Preferences.h"
#include "core/snippets/ExpansionSwitch.h"
#include "core/snippets/SnippetFile.h"
#include "core/snippets/SnippetStore.h"
#include "core/util/FakeClock.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace pelko {
namespace {

// Records start and stop calls in the order they arrive, so the switch test can check which ones
// setExpandSnippets makes and in what order.
class RecordingExpansion final : public ExpansionSwitch {
public:
    QStringList calls;
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
};

// These header bytes come before the first snippet. The tests check that a rewrite keeps them.
const QByteArray kHeader = "# My snippets\nKept on every rewrite.\n\n";

// A snippets file on disk, its store read, and an editor on the section as first shown.
struct SnippetDesk {
    // Members are initialised in declaration order. path is built from dir and store from path, so
    // these three must stay in this order.
    test::TempDir dir;
    QString path = dir.file(QStringLiteral("snippets.md"));
    Preferences prefs;
    FakeClock clock;
    RecordingExpansion expansion;
    SnippetStore store{path};
    // Held in an optional so the editor is built only after the file is written and the store has
    // read it.
    std::optional<SnippetEditor> editor;

    // The writer is empty by default. The failure test passes one that stops half-way.
    explicit SnippetDesk(const std::vector<Snippet>& snippets, AtomicFile::Writer writer = {})
    {
        test::writeFile(path, kHeader + SnippetFile::serialize(snippets, QString()).toUtf8());
        // The store reads the file before the editor is built, so the editor starts from this
        // content.
        store.reload();
        editor.emplace(SnippetEditor::Context{
            .store = store, .prefs = prefs, .expansion = expansion, .clock = clock, .writer = std::move(writer)});
        // reload() is what selects a snippet (see the fresh editor below, which selects nothing
        // before it), so this stands for showing the section.
        editor->reload();
    }

    // Parses the file on disk afresh, independent of what the store or the editor holds.
    std::vector<Snippet> onDisk() const { return SnippetFile::parse(QString::fromUtf8(test::readFile(path))); }
    QStringList namesOnDisk() const
    {
        QStringList names;
        for (const Snippet& s : onDisk())
            names << s.name;
        return names;
    }
};

// A keyword of nullopt means the snippet has none.
Snippet named(const char* name, const char* body = "", std::optional<QString> keyword = std::nullopt)
{
    return Snippet{.name = QString::fromUtf8(name), .body = QString::fromUtf8(body), .keyword = std::move(keyword)};
}

// Trace of the third case: "New Snippet" is taken and "New Snippet 2" is free, so the new snippet
// takes the 2 even though a 3 exists.
TEST(SnippetEditor, AddTakesTheFirstFreeNameAndWritesAtOnce)
{
    struct Case {
        std::vector<const char*> names;
        const char* added;
    };
    const Case cases[] = {
        {{}, "New Snippet"},
        {{"New Snippet", "New Snippet 2"}, "New Snippet 3"},
        {{"New Snippet", "New Snippet 3"}, "New Snippet 2"}, // a gap is filled
        {{"new snippet"}, "New Snippet"},                    // names compare with letter case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        std::vector<Snippet> snippets;
        for (const char* name : c.names)
            snippets.push_back(named(name, "body", QStringLiteral(";k")));
        SnippetDesk desk(snippets);
        desk.editor->add();
        EXPECT_EQ(desk.editor->selected(), QString::fromUtf8(c.added));
        EXPECT_EQ(desk.editor->name(), QString::fromUtf8(c.added));
        EXPECT_TRUE(desk.editor->keyword().isEmpty());
        EXPECT_TRUE(desk.editor->text().isEmpty());
        // add() writes the file at once. There is no separate Save step.
        EXPECT_EQ(desk.editor->message(), "Saved");
        EXPECT_EQ(desk.namesOnDisk().size(), qsizetype(c.names.size() + 1));
        EXPECT_EQ(desk.namesOnDisk().last(), QString::fromUtf8(c.added));
        // The store holds the new snippet too, at the end.
        EXPECT_EQ(desk.store.snippets().back().name, QString::fromUtf8(c.added)); // the palette sees it
        EXPECT_TRUE(test::readFile(desk.path).startsWith(kHeader));
    }
}

// Every case edits "Sign", the first snippet of a fresh two-snippet file, and saves.
TEST(SnippetEditor, SaveTrimsRefusesATakenNameAndKeepsTheBodyAsTyped)
{
    struct Case {
        const char* what;
        const char* name;
        const char* keyword;
        const char* body;
        const char* message;
        // When this is nullopt the save is refused, and the file must stay byte for byte as it
        // was.
        std::optional<Snippet> stored; // the edited snippet as read back; none: the file is unchanged
    };
    // "reply" may replace "Sign" because names compare with letter case, but "Reply" is refused.
    // Line breaks in a name or keyword become spaces, and the "\r\n" pair becomes a single one:
    // ";a\r\nb" gives ";a b".
    const Case cases[] = {
        {"letter case makes another name", "reply", "", "hi", "Saved", named("reply", "hi")},
        {"a taken name is refused", "Reply", ";r", "hi", "Another snippet is called that.", std::nullopt},
        {"name and keyword are trimmed", "  Sign\t", "  ;sig  ", "Best,\nSam", "Saved",
         named("Sign", "Best,\nSam", QStringLiteral(";sig"))},
        {"a keyword of spaces is none", "Sign", "   ", "x", "Saved", named("Sign", "x")},
        {"a keyword may hold spaces", "Sign", ";my sig", "x", "Saved", named("Sign", "x", QStringLiteral(";my sig"))},
        {"file syntax in the body is escaped", "Sign", "", "## Not a heading\nkeyword: not mine\n\\## kept", "Saved",
         named("Sign", "## Not a heading\nkeyword: not mine\n\\## kept")},
        {"pasted line breaks stay off the heading", "Two\nlines", ";a\r\nb", "x", "Saved",
         named("Two lines", "x", QStringLiteral(";a b"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SnippetDesk desk({named("Sign", "old", QStringLiteral(";s")), named("Reply", "Thanks")});
        // The bytes before the edit, for the refused case.
        const QByteArray before = test::readFile(desk.path);
        ASSERT_EQ(desk.editor->selected(), "Sign");
        desk.editor->setName(QString::fromUtf8(c.name));
        desk.editor->setKeyword(QString::fromUtf8(c.keyword));
        desk.editor->setText(QString::fromUtf8(c.body));
        desk.editor->save();
        EXPECT_EQ(desk.editor->message(), QString::fromUtf8(c.message));
        if (!c.stored) {
            EXPECT_EQ(test::readFile(desk.path), before);
            EXPECT_EQ(desk.editor->selected(), "Sign");
            continue;
        }
        const std::vector<Snippet> disk = desk.onDisk();
        ASSERT_EQ(disk.size(), 2u);
        // A renamed snippet keeps its first place and is not moved to the end.
        EXPECT_EQ(disk.front(), *c.stored); // in its old place
        EXPECT_EQ(disk.back(), named("Reply", "Thanks"));
        EXPECT_EQ(desk.editor->selected(), c.stored->name);
    }
}

// The body field keeps blank lines the file drops, and only a rename reloads it from what was
// written.
TEST(SnippetEditor, TheBodyFieldKeepsWhatWasTypedUntilLoadedAgain)
{
    SnippetDesk desk({named("Sign", "old")});
    desk.editor->setText("\n\nBest\n\n");
    desk.editor->save();
    EXPECT_EQ(desk.onDisk().front().body, "Best"); // the file format drops blank edges
    EXPECT_EQ(desk.editor->text(), "\n\nBest\n\n");

    // A rename loads the snippet under its new name, keeping the message of the write.
    desk.editor->setName("Signature");
    desk.editor->save();
    // After the rename the field shows the body as read back, without the blank edges.
    EXPECT_EQ(desk.editor->text(), "Best");
    EXPECT_EQ(desk.editor->message(), "Saved");

    // A name of 10,000 characters is one heading like any other.
    const QString longName(10'000, QLatin1Char('n'));
    desk.editor->setName(longName);
    desk.editor->save();
    // One snippet remains: renaming twice wrote no second copy.
    ASSERT_EQ(desk.onDisk().size(), 1u);
    EXPECT_EQ(desk.onDisk().front().name, longName);
}

TEST(SnippetEditor, DeleteRemovesEveryOneOfTheName)
{
    // Two snippets share the name "Dup"; the selection is the first of them.
    SnippetDesk desk({named("Dup", "a"), named("Other", "b"), named("Dup", "c")});
    ASSERT_EQ(desk.editor->selected(), "Dup");
    desk.editor->remove();
    EXPECT_EQ(desk.namesOnDisk(), QStringList{"Other"});
    // The selection moves to the snippet that remains, and its body fills the field.
    EXPECT_EQ(desk.editor->selected(), "Other");
    EXPECT_EQ(desk.editor->text(), "b");
    EXPECT_EQ(desk.editor->message(), "Saved");

    // The last one: nothing selected, the fields keep their text, and Save does nothing.
    desk.editor->remove();
    EXPECT_TRUE(desk.namesOnDisk().isEmpty());
    EXPECT_FALSE(desk.editor->selected());
    EXPECT_FALSE(desk.editor->canDelete());
    EXPECT_EQ(desk.editor->name(), "Other");
    // Save is still enabled, yet with nothing selected it writes nothing.
    EXPECT_TRUE(desk.editor->canSave());
    const QByteArray before = test::readFile(desk.path);
    desk.editor->save();
    EXPECT_EQ(test::readFile(desk.path), before);
    // With no snippets left, the header's trailing blank line is not written back.
    EXPECT_EQ(test::readFile(desk.path), "# My snippets\nKept on every rewrite.\n"); // the header alone
}

// A reload takes the file's content but leaves the field being typed in.
TEST(SnippetEditor, ShowingTheSectionAgainFollowsTheFileButNotTheFieldsBeingEdited)
{
    SnippetDesk desk({named("A", "a")});
    desk.editor->setText("typed, not saved");

    // Changed by another program while the page is open.
    test::writeFile(desk.path, "# Theirs\n\n## B\nb\n\n## A\nnew a\n");
    const timespec later[2] = {{1'900'000'000, 0}, {1'900'000'000, 0}};
    // Moves the file's modification time to a fixed later second. The rewrite then differs in
    // timestamp as well as content, even when both writes fall in the same second.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(desk.path).constData(), later, 0), 0);
    desk.editor->reload();
    ASSERT_EQ(desk.editor->snippets().size(), 2u);
    // The selection stays with "A" by name, although "A" is now second.
    EXPECT_EQ(desk.editor->selected(), "A");
    EXPECT_EQ(desk.editor->text(), "typed, not saved");

    // The next write keeps the header now on disk.
    desk.editor->save();
    const QString text = QString::fromUtf8(test::readFile(desk.path));
    EXPECT_TRUE(text.startsWith("# Theirs\n")) << text.toStdString();
    // "A" is last because it stays in its place after "B" from the other program's file.
    EXPECT_EQ(desk.onDisk().back(), named("A", "typed, not saved"));

    // A page built afresh selects the first snippet.
    SnippetEditor fresh({.store = desk.store, .prefs = desk.prefs, .expansion = desk.expansion, .clock = desk.clock});
    EXPECT_FALSE(fresh.selected());
    fresh.reload();
    EXPECT_EQ(fresh.selected(), "B");
    EXPECT_EQ(fresh.text(), "b");
}

// A write that fails must change neither the file on disk nor the store, but the edit stays in the
// editor.
TEST(SnippetEditor, AFailedWriteLeavesTheFileAndTheStoreAsTheyWere)
{
    // The bytes stop half-way, as on a full disk.
    auto halfWay = [](QIODevice& device, const QByteArray& bytes) -> qint64 {
        // Writes half the bytes and then returns -1 to report failure.
        device.write(bytes.left(bytes.size() / 2));
        return -1;
    };
    SnippetDesk desk({named("A", "a")}, halfWay);
    const QByteArray before = test::readFile(desk.path);
    // add() writes at once, so this triggers the failing write.
    desk.editor->add();
    EXPECT_EQ(test::readFile(desk.path), before);
    ASSERT_TRUE(desk.editor->message());
    EXPECT_NE(desk.editor->message(), "Saved");
    EXPECT_EQ(desk.store.snippets().size(), 1u);   // not reloaded
    EXPECT_EQ(desk.editor->snippets().size(), 2u); // the edit stays in the editor
    // The folder holds only the original file, with no partial temporary file left next to it.
    EXPECT_EQ(QDir(desk.dir.path()).entryList(QDir::Files), QStringList{"snippets.md"}); // no temporary file left

    // A configuration folder that cannot be written (here: a file stands where it should be).
    test::TempDir dir;
    // A plain file named "config" stands where the snippets file's folder should be, so the path
    // below cannot be created.
    test::writeFile(dir.file("config"), "not a folder");
    SnippetStore elsewhere(dir.file("config/snippets.md"));
    SnippetEditor editor({.store = elsewhere, .prefs = desk.prefs, .expansion = desk.expansion, .clock = desk.clock});
    editor.add();
    ASSERT_TRUE(editor.message());
    EXPECT_NE(editor.message(), "Saved");
    // The failure message must say something; it is not merely absent or empty.
    EXPECT_FALSE(editor.message()->isEmpty());
}

// The file is replaced with bytes that are not valid UTF-8 after the editor has loaded.
TEST(SnippetEditor, AFileThatCannotBeReadIsWrittenWithTheDefaultHeader)
{
    SnippetDesk desk({named("A", "a")});
    test::writeFile(desk.path, "# Old header\n\xff\xfe not UTF-8\n");
    desk.editor->add();
    EXPECT_EQ(desk.editor->message(), "Saved");
    EXPECT_TRUE(QString::fromUtf8(test::readFile(desk.path)).startsWith(SnippetFile::defaultHeader()));
    // The snippets come from the editor's own earlier reading; the unreadable file's header is
    // dropped for the default one.
    EXPECT_EQ(desk.namesOnDisk(), (QStringList{"A", "New Snippet"}));
}

TEST(SnippetEditor, TheSwitchStoresTheValueAndThenStartsOrStopsExpansion)
{
    SnippetDesk desk({});
    // The preference was never set here, and the switch still reads as on.
    EXPECT_TRUE(desk.editor->expandSnippets()); // on while never set
    // Building the desk and reloading the editor made no start or stop call.
    EXPECT_TRUE(desk.expansion.calls.isEmpty()); // showing the page flips nothing

    desk.editor->setExpandSnippets(false);
    EXPECT_EQ(desk.prefs.boolValue("expandSnippets"), false);
    desk.editor->setExpandSnippets(true);
    EXPECT_EQ(desk.prefs.boolValue("expandSnippets"), true);
    // Each change stores the preference and then calls the switch: stop for false, start for true.
    EXPECT_EQ(desk.expansion.calls, (QStringList{"stop", "start"}));

    desk.prefs.setBool("expandSnippets", false);
    SnippetEditor later({.store = desk.store, .prefs = desk.prefs, .expansion = desk.expansion, .clock = desk.clock});
    // A new editor reads the stored value when it is built.
    EXPECT_FALSE(later.expandSnippets());
}

// The preview writes "(clipboard)" in place of the clipboard and writes dates from the desk's
// FakeClock. Field placeholders stay as written, and an empty body gives an empty preview.
TEST(SnippetEditor, ThePreviewFillsPlaceholdersButNotFields)
{
    struct Case {
        const char* body;
        const char* preview;
    };
    const Case cases[] = {
        {"Hi {clipboard}", "Hi (clipboard)"},
        {"{date:yyyy-MM-dd}", "2026-01-01"},
        {"Dear {field:Name|you}", "Dear {field:Name|you}"},
        {"", ""},
    };
    // One desk serves every case; setText replaces the body each time.
    SnippetDesk desk({});
    for (const Case& c : cases) {
        desk.editor->setText(QString::fromUtf8(c.body));
        EXPECT_EQ(desk.editor->preview(), QString::fromUtf8(c.preview)) << c.body;
    }
}

} // namespace
} // namespace pelko
