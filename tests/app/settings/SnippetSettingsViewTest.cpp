// The settings page "Snippets" on the offscreen platform: the expansion switch, the snippet list
// and its fields, the quicklink table, and the labels the settings search jumps to.
#include "app/Settings/QuicklinkEditorView.h"
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SnippetEditorView.h"
#include "app/Settings/SnippetSettingsView.h"
#include "core/quicklinks/QuicklinkStore.h"
#include "core/settings/SettingsIndex.h"
#include "core/snippets/ExpansionSwitch.h"
#include "core/snippets/SnippetFile.h"
#include "core/snippets/SnippetStore.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeProcessRunner.h"
#include "support/EnglishLocale.h"
#include "support/KeyTyping.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Records each start and stop in call order. The test can then check which calls the switch made.
class CountingExpansion final : public ExpansionSwitch {
public:
    QStringList calls;
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
};

using test::typeOver;

// The page on two files of a fresh configuration folder, shown.
struct SnippetPage : test::EnglishLocaleTest {
    // Each test gets its own temporary folder, so files written by one test never reach another.
    test::TempDir dir;
    QString snippetsPath = dir.file("snippets.md");
    QString quicklinksPath = dir.file("quicklinks.json");
    FakeClock clock;
    FakeProcessRunner runner;
    CountingExpansion expansion;
    std::optional<SnippetStore> snippets;
    std::optional<QuicklinkStore> quicklinks;
    std::unique_ptr<SnippetSettingsView> page;

    void SetUp() override
    {
        EnglishLocaleTest::SetUp();
        // Two snippets, only the first with a keyword, are written through SnippetFile::serialize.
        // The store then reads a file in its own format.
        test::writeFile(snippetsPath, SnippetFile::serialize({Snippet{.name = "Sign", .body = "Best,\nSam",
                                                                      .keyword = QStringLiteral(";sig")},
                                                              Snippet{.name = "Thanks", .body = "Thank you!"}})
                                          .toUtf8());
        test::writeFile(quicklinksPath,
                        *Quicklinks::json({Quicklink{.name = "Docs", .url = "https://docs.example.com/?q={query}", .keyword = "docs"}}));
        // The stores are created only after their files exist, then reloaded to read them.
        snippets.emplace(snippetsPath);
        snippets->reload();
        quicklinks.emplace(quicklinksPath);
        quicklinks->reload();
        // The context refers to the fixture's stores, switch, clock and runner. TearDown therefore
        // destroys the page before anything else goes.
        page = std::make_unique<SnippetSettingsView>(SnippetSettingsView::Context{
            .prefs = prefs, .snippets = *snippets, .quicklinks = *quicklinks, .expansion = expansion, .clock = clock,
            .runner = runner});
        page->show();
    }
    void TearDown() override
    {
        page.reset();
        EnglishLocaleTest::TearDown();
    }
    SnippetEditorView& snippetView() { return *page->snippetEditor(); }
    QuicklinkEditorView& linkView() { return *page->quicklinkEditor(); }
};

TEST_F(SnippetPage, TheSwitchStoresItsValueAndStartsOrStopsTheExpander)
{
    QCheckBox* toggle = snippetView().expandSwitch();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(expansion.calls.isEmpty()); // showing the page is no flip
    // Unchecking writes false and stops the expander. Checking again writes true and starts it.
    toggle->click();
    EXPECT_EQ(prefs.boolValue("expandSnippets"), false);
    toggle->click();
    EXPECT_EQ(prefs.boolValue("expandSnippets"), true);
    EXPECT_EQ(expansion.calls, (QStringList{"stop", "start"}));
}

TEST_F(SnippetPage, TheSnippetSectionEditsOneSnippetAndWritesTheFile)
{
    SnippetEditorView& view = snippetView();
    ASSERT_EQ(view.list()->count(), 2);
    EXPECT_EQ(view.list()->currentItem()->text(), "Sign"); // the first is selected on show
    EXPECT_EQ(view.nameField()->text(), "Sign");
    EXPECT_EQ(view.keywordField()->text(), ";sig");
    EXPECT_EQ(view.bodyEditor()->toPlainText(), "Best,\nSam");
    EXPECT_EQ(view.keywordField()->placeholderText(), ";sig (optional)");

    view.list()->setCurrentRow(1);
    EXPECT_EQ(view.nameField()->text(), "Thanks");
    EXPECT_TRUE(view.keywordField()->text().isEmpty());

    // Add appends "New Snippet", selects it and writes the file at once, so the message reads
    // "Saved".
    view.addButton()->click();
    EXPECT_EQ(view.list()->count(), 3);
    EXPECT_EQ(view.list()->currentItem()->text(), "New Snippet");
    EXPECT_EQ(view.message()->text(), "Saved");
    EXPECT_EQ(view.preview()->text(), "The body, with placeholders filled in.");

    // The name's surrounding spaces are trimmed on save: the list shows "Reply", and the file
    // holds "Reply".
    typeOver(view.nameField(), "  Reply ");
    typeOver(view.keywordField(), ";re");
    view.bodyEditor()->setPlainText("Hi {clipboard}");
    // The preview shows {clipboard} as "(clipboard)". The saved body keeps the braces.
    EXPECT_EQ(view.preview()->text(), "Hi (clipboard)");
    view.saveButton()->click();
    EXPECT_EQ(view.message()->text(), "Saved");
    EXPECT_EQ(view.list()->currentItem()->text(), "Reply");
    // Parsing the file back proves Save wrote to disk. The new snippet is the last of three.
    const std::vector<Snippet> disk = SnippetFile::parse(QString::fromUtf8(test::readFile(snippetsPath)));
    ASSERT_EQ(disk.size(), 3u);
    EXPECT_EQ(disk.back(), (Snippet{.name = "Reply", .body = "Hi {clipboard}", .keyword = QStringLiteral(";re")}));

    // A pasted line break never reaches the single-line fields; an empty name cannot be saved.
    view.nameField()->selectAll();
    view.nameField()->insert(QStringLiteral("Two\nlines"));
    EXPECT_FALSE(view.nameField()->text().contains(QLatin1Char('\n')));
    typeOver(view.nameField(), " ");
    // A name of only spaces counts as empty, so Save is disabled.
    EXPECT_FALSE(view.saveButton()->isEnabled());

    // A rename onto another snippet's name is refused.
    typeOver(view.nameField(), "Sign");
    view.saveButton()->click();
    EXPECT_EQ(view.message()->text(), "Another snippet is called that.");

    // The file opens in the desktop's app for it.
    view.openFileButton()->click();
    // The runner records one detached call: xdg-open with the snippet file's path as its only
    // argument.
    ASSERT_EQ(runner.detachedCalls().size(), 1u);
    EXPECT_EQ(runner.detachedCalls().front().program, "xdg-open");
    EXPECT_EQ(runner.detachedCalls().front().arguments, QStringList{snippetsPath});

    // Deleting every snippet leaves Delete disabled.
    while (view.list()->count() > 0)
        view.deleteButton()->click();
    EXPECT_FALSE(view.deleteButton()->isEnabled());
}

TEST_F(SnippetPage, TheQuicklinkTableSavesCleanedRows)
{
    QuicklinkEditorView& view = linkView();
    ASSERT_EQ(view.rows().size(), 1u);
    // Before any edit, Save is disabled and the status line is hidden.
    EXPECT_FALSE(view.saveButton()->isEnabled());
    EXPECT_TRUE(view.status()->isHidden());

    // " G " is saved as "g". The keyword is trimmed and lowercased in both the row and the store.
    typeOver(view.rows()[0].keyword, " G ");
    EXPECT_TRUE(view.saveButton()->isEnabled());
    EXPECT_EQ(view.status()->text(), "Unsaved changes");
    view.saveButton()->click();
    EXPECT_EQ(view.status()->text(), "Saved");
    EXPECT_FALSE(view.saveButton()->isEnabled());
    ASSERT_EQ(view.rows().size(), 1u);
    EXPECT_EQ(view.rows()[0].keyword->text(), "g");
    EXPECT_EQ(quicklinks->links().front().keyword, "g");

    // The test button opens the row with the query "test".
    view.rows()[0].test->click();
    ASSERT_EQ(runner.detachedCalls().size(), 1u);
    // The test button fills {query} with "test" before opening the URL.
    EXPECT_EQ(runner.detachedCalls().front().arguments, QStringList{"https://docs.example.com/?q=test"});

    // A new row starts on the example address; a refused save keeps the rows as typed.
    view.addButton()->click();
    ASSERT_EQ(view.rows().size(), 2u);
    EXPECT_EQ(view.rows()[1].url->text(), "https://example.com/search?q={query}");
    typeOver(view.rows()[1].keyword, "mail");
    typeOver(view.rows()[1].url, "mailto:a@example.com");
    view.saveButton()->click();
    // A mailto URL is refused and the status names the row by its keyword. Save stays enabled and
    // both rows remain as typed.
    EXPECT_EQ(view.status()->text(), "mail needs an http(s) URL.");
    EXPECT_TRUE(view.saveButton()->isEnabled());
    view.rows()[1].remove->click();
    EXPECT_EQ(view.rows().size(), 1u);

    // Restoring writes the default links and saves them. The status reads "Saved" and Save is
    // disabled again.
    view.restoreButton()->click();
    EXPECT_EQ(view.rows().size(), Quicklinks::defaults().size());
    EXPECT_EQ(view.status()->text(), "Saved");
    EXPECT_FALSE(view.saveButton()->isEnabled());
}

TEST_F(SnippetPage, EveryLabelTheSearchListsForThePageIsAnchoredOnIt)
{
    QStringList anchored;
    for (const SettingAnchor* anchor : SettingAnchor::within(page.get()))
        anchored << anchor->label();
    // A fresh SettingsIndex is built here. Every entry on the snippets page must have its label
    // among the page's anchors.
    const SettingsIndex index;
    int listed = 0;
    for (const SettingsIndex::Entry& entry : index.entries()) {
        if (entry.page != SettingsPage::snippets)
            continue;
        ++listed;
        EXPECT_TRUE(anchored.contains(entry.label)) << entry.label.toStdString();
    }
    // At least one entry must be listed, so the check above cannot pass on an empty loop.
    EXPECT_GT(listed, 0);
}

} // namespace
} // namespace pelko
