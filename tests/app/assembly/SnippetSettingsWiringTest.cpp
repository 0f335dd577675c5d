// The Snippets settings page in the app as main builds it: opened from the palette's row, a
// snippet saved there listed in the snippets mode, a quicklink saved there answering its keyword,
// and the expansion switch stored with the missing expander said out loud.
#include "AssembledShell.h"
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

QStringList g_warnings;
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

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

    // The switch is stored; with no expander in the app, each flip says so in the log.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    snippets.expandSwitch()->click();
    qInstallMessageHandler(previous);
    EXPECT_EQ(app.prefs.boolValue(QStringLiteral("expandSnippets")), false);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.front().contains(QStringLiteral("not available"))) << g_warnings.front().toStdString();
    window->window()->hide();
}

} // namespace
} // namespace pelko
