// The quicklinks half of the settings page: what Save cleans, drops and refuses, Restore
// Defaults, the dirty flag against the rows last taken, and a file never half-written.
#include "core/quicklinks/QuicklinkEditor.h"

#include "core/quicklinks/QuicklinkStore.h"
#include "support/TestEnvironment.h"

#include <QIODevice>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Builds a row as typed; the fields go name, URL, keyword, and the name defaults to "Site".
Quicklink typedRow(const char* keyword, const char* url, const char* name = "Site")
{
    return Quicklink{.name = QString::fromUtf8(name), .url = QString::fromUtf8(url), .keyword = QString::fromUtf8(keyword)};
}

// The single row every LinkDesk starts with on disk.
const Quicklink kDocs = typedRow("docs", "https://docs.example.com/?q={query}", "Docs");

// A quicklinks file holding one row, its store read, and an editor on the section as shown.
struct LinkDesk {
    test::TempDir dir;
    QString path = dir.file(QStringLiteral("quicklinks.json"));
    QuicklinkStore store{path};
    std::optional<QuicklinkEditor> editor;

    // The order matters: the file is written, the store reads it, then the editor is built over
    // store and writer and reloads, so the table starts as kDocs. A default-constructed writer is
    // used unless a test passes one.
    explicit LinkDesk(AtomicFile::Writer writer = {})
    {
        test::writeFile(path, *Quicklinks::json({kDocs}));
        store.reload();
        editor.emplace(QuicklinkEditor::Context{.store = store, .writer = std::move(writer)});
        editor->reload();
    }
    // A file that does not parse counts as no rows.
    std::vector<Quicklink> onDisk() const { return Quicklinks::parse(test::readFile(path)).value_or(std::vector<Quicklink>{}); }
    // Replaces the table with these rows, as typed.
    void type(const std::vector<Quicklink>& rows)
    {
        // Removes rows from the front until the table is empty.
        while (!editor->links().empty())
            editor->removeRow(0);
        for (const Quicklink& row : rows) {
            // addRow fills in a template URL, so all three fields are set over the new last row.
            editor->addRow();
            const std::size_t at = editor->links().size() - 1;
            editor->setKeyword(at, row.keyword);
            editor->setName(at, row.name);
            editor->setURL(at, row.url);
        }
    }
};

TEST(QuicklinkEditor, SaveCleansDropsAndRefusesInItsOrder)
{
    struct Case {
        const char* what;
        std::vector<Quicklink> typed;
        const char* message;
        std::optional<std::vector<Quicklink>> written; // none: the file is left as it was
    };
    // Save trims every field, lower-cases the keyword and turns a pasted line break into a space.
    // It then drops rows lacking a keyword or URL, refuses duplicate keywords, and only then
    // refuses URLs that do not start with http(s). The scheme check is case-sensitive, so "HTTPS:"
    // is refused.
    const Case cases[] = {
        {"keyword lower-cased, all trimmed", {typedRow(" G ", "  https://www.google.com/search?q={query}\t", " Google ")},
         "Saved", std::vector{typedRow("g", "https://www.google.com/search?q={query}", "Google")}},
        {"Unicode lower-casing", {typedRow("ΟΔΟΣ", "https://a.example/")}, "Saved", std::vector{typedRow("οδος", "https://a.example/")}},
        {"rows without keyword or URL are dropped",
         {typedRow("", "https://a.example/"), typedRow("k", "  "), typedRow("", "", "Only a name"), typedRow("h", "http://h.example/")},
         "Saved", std::vector{typedRow("h", "http://h.example/")}},
        {"duplicates after cleaning", {typedRow("G", "https://a.example/"), typedRow(" g ", "https://b.example/")},
         "Two quicklinks share a keyword.", std::nullopt},
        {"duplicates are found before bad URLs", {typedRow("g", "mailto:a@example.com"), typedRow("G", "https://b.example/")},
         "Two quicklinks share a keyword.", std::nullopt},
        {"a capital scheme is refused", {typedRow("up", "HTTPS://a.example/")}, "up needs an http(s) URL.", std::nullopt},
        {"mailto is refused", {typedRow("ok", "https://a.example/"), typedRow("mail", "mailto:a@example.com")},
         "mail needs an http(s) URL.", std::nullopt},
        {"no rows at all", {}, "Saved", std::vector<Quicklink>{}},
        {"pasted line breaks stay on one line", {typedRow("a\nb", "https://a.example/")}, "Saved",
         std::vector{typedRow("a b", "https://a.example/")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkDesk desk;
        const QByteArray before = test::readFile(desk.path);
        desk.type(c.typed);
        desk.editor->save();
        EXPECT_EQ(desk.editor->message(), QString::fromUtf8(c.message));
        // A refused Save leaves the file, the store and the typed rows alone and keeps the table
        // dirty.
        if (!c.written) {
            EXPECT_EQ(test::readFile(desk.path), before);
            EXPECT_TRUE(desk.editor->dirty());
            EXPECT_EQ(desk.editor->links().size(), c.typed.size()); // the rows stay as typed
            EXPECT_EQ(desk.store.links(), std::vector{kDocs});
            continue;
        }
        EXPECT_EQ(desk.onDisk(), *c.written);
        EXPECT_EQ(desk.store.links(), *c.written); // the palette uses them at once
        EXPECT_EQ(desk.editor->links(), *c.written);
        EXPECT_FALSE(desk.editor->dirty());
    }
}

TEST(QuicklinkEditor, EditsMakeTheTableDirtyAndClearTheMessage)
{
    LinkDesk desk;
    EXPECT_FALSE(desk.editor->dirty());
    EXPECT_FALSE(desk.editor->message());

    // The signature tells every field apart, and the rows from one another.
    const QString reference = desk.editor->signature();
    // Fields are separated by \x01 in the order keyword, name, URL; rows are separated by \x02, as
    // the count after addRow shows.
    EXPECT_EQ(reference, QStringLiteral("docs\x01" "Docs\x01https://docs.example.com/?q={query}"));
    // A trailing space is enough to make the table dirty, although Save trims it back.
    desk.editor->setName(0, "Docs ");
    EXPECT_TRUE(desk.editor->dirty());
    desk.editor->save();
    EXPECT_EQ(desk.editor->message(), "Saved");
    EXPECT_FALSE(desk.editor->dirty());

    desk.editor->addRow();
    EXPECT_TRUE(desk.editor->dirty());
    EXPECT_FALSE(desk.editor->message());
    // addRow adds a row with empty keyword and name and a search URL template.
    EXPECT_EQ(desk.editor->links().back(), typedRow("", "https://example.com/search?q={query}", ""));
    EXPECT_EQ(desk.editor->signature().count(QChar(0x0002)), 1);

    // A new row left without a keyword is dropped on save, silently.
    desk.editor->save();
    EXPECT_EQ(desk.editor->message(), "Saved");
    EXPECT_EQ(desk.onDisk(), std::vector{kDocs});
}

TEST(QuicklinkEditor, RestoreDefaultsWritesThemAtOnce)
{
    LinkDesk desk;
    // Removing the only row and saving writes a file with no rows.
    desk.editor->removeRow(0);
    desk.editor->save();
    EXPECT_TRUE(desk.store.links().empty()); // an empty file is the user's choice, not a fault

    // restoreDefaults writes the twelve default rows without a Save and leaves the table clean.
    desk.editor->restoreDefaults();
    EXPECT_EQ(desk.editor->message(), "Saved");
    EXPECT_FALSE(desk.editor->dirty());
    EXPECT_EQ(desk.onDisk(), Quicklinks::defaults());
    EXPECT_EQ(desk.store.links(), Quicklinks::defaults());
    EXPECT_EQ(desk.onDisk().size(), 12u);
}

TEST(QuicklinkEditor, AFileIsNeverHalfWrittenOrEmptiedByAFailure)
{
    // The writer puts half of the bytes on the device and reports failure with -1; the file must
    // still hold its old contents afterwards.
    auto halfWay = [](QIODevice& device, const QByteArray& bytes) -> qint64 {
        device.write(bytes.left(bytes.size() / 2));
        return -1;
    };
    LinkDesk desk(halfWay);
    const QByteArray before = test::readFile(desk.path);
    desk.type({typedRow("g", "https://a.example/")});
    desk.editor->save();
    EXPECT_EQ(test::readFile(desk.path), before);
    ASSERT_TRUE(desk.editor->message());
    EXPECT_NE(desk.editor->message(), "Saved");
    EXPECT_TRUE(desk.editor->dirty());
    EXPECT_EQ(desk.store.links(), std::vector{kDocs});

    // Rows that cannot be written as UTF-8 write nothing and say so.
    LinkDesk plain;
    const QByteArray kept = test::readFile(plain.path);
    plain.type({typedRow("half", "https://a.example/")});
    // A lone surrogate has no UTF-8 form, so the rows cannot be encoded.
    plain.editor->setName(0, QString(QChar(0xD800)));
    plain.editor->save();
    EXPECT_EQ(test::readFile(plain.path), kept);
    EXPECT_EQ(plain.editor->message(), "The quicklinks could not be written as UTF-8.");
}

TEST(QuicklinkEditor, FiveHundredRowsAreSavedAndReadBack)
{
    LinkDesk desk;
    std::vector<Quicklink> many;
    // 500 rows with distinct keywords, each of which must come back unchanged through the store.
    for (int i = 0; i < 500; ++i)
        many.push_back(Quicklink{.name = QString::number(i), .url = "https://a.example/" + QString::number(i) + "?q={query}",
                                 .keyword = "k" + QString::number(i)});
    desk.type(many);
    desk.editor->save();
    EXPECT_EQ(desk.editor->message(), "Saved");
    EXPECT_EQ(desk.store.links(), many);
}

TEST(QuicklinkEditor, TheTestAddressIsTheRowAsItStands)
{
    LinkDesk desk;
    desk.type({typedRow(" X ", "https://x.example/?q={query}"), typedRow("y", "https://y.example/page"), typedRow("z", "")});
    // {query} is replaced by "test"; a URL without {query} comes back unchanged, and a row with no
    // URL gives no address.
    EXPECT_EQ(desk.editor->testAddress(0), "https://x.example/?q=test");
    EXPECT_EQ(desk.editor->testAddress(1), "https://y.example/page");
    EXPECT_EQ(desk.editor->testAddress(2), std::nullopt);
}

} // namespace
} // namespace pelko
