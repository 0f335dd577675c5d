// The Snippets settings page in the app as main builds it: opened from the palette's row, a
// snippet saved there listed in the snippets mode, a quicklink saved there answering its keyword,
// and the expansion switch stopping and starting the app's text expander.
#include "AssembledShell.h"
#include "app/Clipboard/TextExpander.h"
#include "app/Model/PaletteModel.h"
#include "app/Settings/QuicklinkEditorView.h"
#include "app/Settings/SettingsWindow.h"
#include "app/Settings/SnippetEditorView.h"
#include "app/Settings/SnippetSettingsView.h"
#include "support/EventWait.h"
#include "support/KeyTyping.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const ResultItem* awaitRow(PaletteModel& model, const std::function<bool(const ResultItem&)>& wanted)
{
    const ResultItem* found = nullptr;
    test::processEventsUntil(
        [&] {
            found = nullptr;
            for (const ResultItem& row : model.results())
                if (wanted(row))
                    found = &row;
            return found != nullptr;
        },
        3000);
    return found;
}

TEST(SnippetSettingsWiring, ThePageEditsWhatThePaletteShows)
{
    test::AssembledShell app;
    PaletteModel& model = app.shell->palette().model();
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("settings snippets"));
    const ResultItem* opener = awaitRow(model, [](const ResultItem& r) { return r.title == QStringLiteral("Settings › Snippets"); });
    ASSERT_NE(opener, nullptr);
    model.perform(*opener);
    SettingsWindow* window = app.shell->settingsWindow();
    ASSERT_TRUE(window->window() && window->window()->isVisible());
    EXPECT_EQ(window->view()->currentPage(), SettingsPage::snippets);
    auto* page = qobject_cast<SnippetSettingsView*>(window->view()->pageWidget());
    ASSERT_NE(page, nullptr);

    // A snippet saved on the page is in the palette's snippets mode.
    SnippetEditorView& snippets = *page->snippetEditor();
    snippets.addButton()->click();
    test::typeOver(snippets.nameField(), QStringLiteral("Standup notes"));
    snippets.bodyEditor()->setPlainText(QStringLiteral("Yesterday:\nToday:"));
    snippets.saveButton()->click();
    model.enter(PaletteMode::snippets, QString());
    model.setQuery(QStringLiteral("standup"));
    EXPECT_NE(awaitRow(model, [](const ResultItem& r) { return r.title == QStringLiteral("Standup notes"); }), nullptr);

    // A quicklink saved there answers its keyword in root search.
    QuicklinkEditorView& links = *page->quicklinkEditor();
    links.addButton()->click();
    const QuicklinkEditorView::RowFields row = links.rows().back();
    test::typeOver(row.keyword, QStringLiteral(" Tide "));
    test::typeOver(row.name, QStringLiteral("Tides"));
    test::typeOver(row.url, QStringLiteral("https://tides.example.com/?q={query}"));
    links.saveButton()->click();
    EXPECT_EQ(links.status()->text(), QStringLiteral("Saved"));
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("tide high water"));
    EXPECT_NE(awaitRow(model, [](const ResultItem& r) { return r.usageKey == QStringLiteral("quicklink:tide"); }), nullptr);

    // The switch is stored, and it stops and starts the running app's expander.
    TextExpander* expander = app.shell->palette().textExpander();
    ASSERT_NE(expander, nullptr);
    const bool wasOn = expander->isListening() || expander->isRetrying();
    EXPECT_TRUE(wasOn) << "expansion is on by default";
    snippets.expandSwitch()->click();
    EXPECT_EQ(app.prefs.boolValue(QStringLiteral("expandSnippets")), false);
    EXPECT_FALSE(expander->isListening() || expander->isRetrying());
    snippets.expandSwitch()->click();
    EXPECT_EQ(app.prefs.boolValue(QStringLiteral("expandSnippets")), true);
    EXPECT_TRUE(expander->isListening() || expander->isRetrying());
    window->window()->hide();
}

} // namespace
} // namespace pelko
