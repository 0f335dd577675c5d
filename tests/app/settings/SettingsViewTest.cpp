// The settings window's content on the offscreen platform, with stand-in pages that mark their
// controls as the real pages do.
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsResultDelegate.h"
#include "app/Settings/SettingsView.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "support/EventWait.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A tall page with one marked switch far down, and a section marked on top.
std::unique_ptr<QWidget> tallPage(const QString& label)
{
    // Forty labels above and below the target put it well past the 760-pixel-high window. A jump
    // to it then has to scroll.
    auto page = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(page.get());
    settingAnchor(new QLabel(QStringLiteral("Section")), QStringLiteral("Screen time and breaks"));
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Filler %1").arg(i)));
    auto* target = new QCheckBox(label);
    // The object name lets tests find the checkbox with findChild<QCheckBox*>("target").
    target->setObjectName(QStringLiteral("target"));
    // settingAnchor marks the checkbox with the label the search jumps to. It returns the
    // checkbox, which then goes into the layout.
    layout->addWidget(settingAnchor(target, label));
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("More %1").arg(i)));
    return page;
}

class SettingsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An English default locale makes titles, summaries and result texts compare as the
        // English strings below.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Localization reads this fixture's prefs. TearDown sets it back to nullptr so no later
        // test reaches prefs after it is destroyed.
        Localization::usePreferences(&prefs);
        // The factories count their calls. That lets tests tell whether switching to a page built
        // it afresh.
        pages.add(SettingsPage::extras, [this](const SettingsPageContext&) {
            ++extrasBuilt;
            return tallPage(QStringLiteral("Forget Screen Time"));
        });
        pages.add(SettingsPage::hotkeys, [this](const SettingsPageContext&) {
            ++hotkeysBuilt;
            auto page = std::make_unique<QWidget>();
            page->setObjectName(QStringLiteral("hotkeysPage"));
            return page;
        });
        // The appearance page carries an anchored "Palette theme" switch, which is the control the
        // theme search targets.
        pages.add(SettingsPage::appearance, [](const SettingsPageContext&) { return tallPage(QStringLiteral("Palette theme")); });
    }
    void TearDown() override { Localization::usePreferences(nullptr); }

    std::unique_ptr<SettingsView> makeView()
    {
        // Every test builds the view from the same context: no icons, version "dev", and empty
        // updater fields.
        auto view = std::make_unique<SettingsView>(SettingsView::Context{.prefs = prefs, .pages = pages, .icons = nullptr, .version = "dev", .updaterEnabled = {}, .checkForUpdates = {}});
        // The fixed size gives a known viewport height for the centring check. processEvents lets
        // show and layout settle before the test reads geometry.
        view->resize(900, 760);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

    // Linear search of the shared index by id. When nothing matches, it records a failure and
    // returns the first entry, so the caller still gets a valid reference and the test goes on.
    static const SettingsIndex::Entry& entry(const QString& id)
    {
        for (const SettingsIndex::Entry& e : SettingsIndex::shared().entries())
            if (e.id() == id)
                return e;
        ADD_FAILURE() << "no entry " << id.toStdString();
        return SettingsIndex::shared().entries().front();
    }

    Preferences prefs;
    SettingsPageRegistry pages;
    int extrasBuilt = 0;
    int hotkeysBuilt = 0;
};

// Returns an empty string when the sidebar has no current item, so "no selection" compares as text
// too.
QString selectedPage(const SettingsView& view)
{
    return view.pageList()->currentItem() ? view.pageList()->currentItem()->text() : QString();
}

// Any stored value that names no page opens General. The stored value is left exactly as it was.
TEST_F(SettingsViewTest, AnUnknownStoredPageShowsGeneralAndIsLeftAsStored)
{
    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
    };
    // Matching is exact, so a change of letter case or a trailing space does not count as a page.
    // A stored number and an empty string are not pages either.
    const Case cases[] = {
        {"absent", [](Preferences& p) { p.remove("settingsTab"); }},
        {"letter case", [](Preferences& p) { p.setString("settingsTab", "Search"); }},
        {"trailing space", [](Preferences& p) { p.setString("settingsTab", "search "); }},
        {"a number", [](Preferences& p) { p.setInt("settingsTab", 4); }},
        {"empty", [](Preferences& p) { p.setString("settingsTab", ""); }},
    };
    for (const Case& c : cases) {
        c.store(prefs);
        // The value is captured before the view exists. The last check then proves the view
        // rewrote nothing.
        const QVariant stored = prefs.value("settingsTab");
        const auto view = makeView();
        EXPECT_EQ(view->currentPage(), SettingsPage::general) << c.name;
        EXPECT_EQ(view->titleLabel()->text(), "General") << c.name;
        EXPECT_EQ(selectedPage(*view), "General") << c.name;
        // QVariant equality also compares the type, so the int 4 must still be stored as an int.
        EXPECT_EQ(prefs.value("settingsTab"), stored) << c.name;
    }
}

TEST_F(SettingsViewTest, WritingThePageWhileOpenSwitchesSidebarHeaderAndPageAtOnce)
{
    const auto view = makeView();
    // No events are processed between the write and the checks. The view therefore applies a
    // changed page synchronously, and all four of sidebar, title, summary and body follow.
    prefs.setString("settingsTab", "hotkeys");
    EXPECT_EQ(view->currentPage(), SettingsPage::hotkeys);
    EXPECT_EQ(selectedPage(*view), "Hotkeys");
    EXPECT_EQ(view->titleLabel()->text(), "Hotkeys");
    EXPECT_EQ(view->summaryLabel()->text(), "Palette, item and window hotkeys, conflicts");
    ASSERT_NE(view->pageWidget(), nullptr);
    EXPECT_EQ(view->pageWidget()->objectName(), "hotkeysPage");
    // One build so far, done by the write above.
    EXPECT_EQ(hotkeysBuilt, 1);

    // Selecting a page in the sidebar writes it; each change of page builds the page afresh.
    for (int i = 0; i < view->pageList()->count(); ++i)
        if (view->pageList()->item(i)->text() == QLatin1String("Extras"))
            view->pageList()->setCurrentRow(i);
    // Selecting the sidebar row writes the page's lowercase id, "extras", back to prefs.
    EXPECT_EQ(prefs.stringValue("settingsTab"), "extras");
    EXPECT_EQ(extrasBuilt, 1);
    prefs.setString("settingsTab", "hotkeys");
    // Returning to hotkeys calls its factory a second time, so a page left behind is not reused.
    EXPECT_EQ(hotkeysBuilt, 2);
}

// No factory is registered for usage in SetUp. The header still comes from the page's own title
// and summary.
TEST_F(SettingsViewTest, APageWithoutAFactoryShowsItsHeaderOverAnEmptyBody)
{
    prefs.setString("settingsTab", "usage");
    const auto view = makeView();
    EXPECT_EQ(view->titleLabel()->text(), "Usage");
    EXPECT_EQ(view->summaryLabel()->text(), "Actions per day, most-used rows, learned queries, store sizes");
    ASSERT_NE(view->pageWidget(), nullptr);
    // The body is a widget with no children: no layout and no controls.
    EXPECT_TRUE(view->pageWidget()->children().isEmpty());
}

TEST_F(SettingsViewTest, TheSearchListsResultsOrSaysNothingMatches)
{
    const auto view = makeView();
    EXPECT_FALSE(view->showsResults());
    EXPECT_FALSE(view->clearButton()->isVisible());

    // Text made only of whitespace lists no results but still shows the clear button, because the
    // field itself is not empty.
    view->searchField()->setText("  \t");
    EXPECT_FALSE(view->showsResults());
    EXPECT_TRUE(view->footer()->isVisible());
    EXPECT_TRUE(view->clearButton()->isVisible());

    // When nothing matches, a single placeholder row is shown rather than an empty list. The
    // footer hides whenever results show.
    view->searchField()->setText("zzzz");
    EXPECT_TRUE(view->showsResults());
    EXPECT_FALSE(view->footer()->isVisible());
    ASSERT_EQ(view->resultList()->count(), 1);
    EXPECT_EQ(view->resultList()->item(0)->text(), "No setting matches");

    view->searchField()->setText("forget");
    // The "forget" results are used by later tests too. Row 0, "Forget items after", opens
    // clipboard; row 1, "Forget Screen Time", opens extras; row 3 is the last.
    ASSERT_EQ(view->resultList()->count(), 4);
    EXPECT_EQ(view->resultList()->item(0)->text(), "Forget items after");

    // Clearing empties the field and brings back the page view with its footer.
    view->clearButton()->click();
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_FALSE(view->showsResults());
    EXPECT_TRUE(view->footer()->isVisible());
}

TEST_F(SettingsViewTest, AJumpOpensThePageCentresTheControlAndRingsIt)
{
    const auto view = makeView();
    view->searchField()->setText("forget");
    // The extras result is found by its text prefix rather than by its row number.
    QListWidgetItem* extras = nullptr;
    for (int i = 0; i < view->resultList()->count(); ++i)
        if (view->resultList()->item(i)->text().startsWith("Forget Screen Time"))
            extras = view->resultList()->item(i);
    ASSERT_NE(extras, nullptr);
    bool jumped = false;
    QObject::connect(view.get(), &SettingsView::jumped, [&jumped] { jumped = true; });
    // Emitting itemClicked runs the view's click handling without a real mouse press.
    emit view->resultList()->itemClicked(extras);

    EXPECT_EQ(prefs.stringValue("settingsTab"), "extras");
    EXPECT_EQ(view->currentPage(), SettingsPage::extras);
    EXPECT_EQ(view->searchTarget(), "Forget Screen Time");
    EXPECT_TRUE(view->highlightRow()->isVisible());
    // The jumped signal arrives only after later event processing. This waits up to 3000 ms for
    // it.
    ASSERT_TRUE(test::processEventsUntil([&] { return jumped; }, 3000));
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    // This waits for every animation under the view to end, so the scroll bar has its final value.
    // A timeout is not asserted here.
    test::processEventsUntil([&] { return view->findChildren<QAbstractAnimation*>().isEmpty(); }, 3000);

    auto* control = view->pageWidget()->findChild<QCheckBox*>("target");
    ASSERT_NE(control, nullptr);
    // The control's centre is mapped into viewport coordinates so it can be compared with the
    // viewport's middle.
    const QPoint inViewport = control->mapTo(view->scrollArea()->viewport(), control->rect().center());
    EXPECT_GT(bar->value(), 0);
    // A positive scroll value shows a scroll took place. The centre must lie within 2 pixels of
    // half the viewport height.
    EXPECT_NEAR(inViewport.y(), view->scrollArea()->viewport()->height() / 2, 2);

    const QList<SettingAnchor*> anchors = SettingAnchor::within(view->pageWidget());
    // Exactly one anchor on the page carries a ring after the jump.
    const auto ringed = std::count_if(anchors.begin(), anchors.end(), [](SettingAnchor* a) { return a->ring() != nullptr; });
    EXPECT_EQ(ringed, 1);
    // If the control has no anchor, ring stays null and the ASSERT below stops the test instead of
    // calling first() on an empty list.
    QWidget* ring = SettingAnchor::within(control).isEmpty() ? nullptr : SettingAnchor::within(control).first()->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The ring sits in the control's parent coordinates and is 4 pixels larger on each side.
    // Example: a control at (10,50) sized 100×20 gives a ring at (6,46) sized 108×28. Mouse events
    // pass through it to the control.
    EXPECT_EQ(ring->geometry(), control->geometry().adjusted(-4, -4, 4, 4));

    // The results stay; the result of the page now shown carries the accent.
    EXPECT_EQ(view->resultList()->count(), 4);
    // Row 1 is the extras result, the page now shown, so only it carries a background brush.
    EXPECT_NE(view->resultList()->item(1)->background().style(), Qt::NoBrush);
    EXPECT_EQ(view->resultList()->item(0)->background().style(), Qt::NoBrush);

    // "Clear highlight" takes the ring and the row away and keeps the results.
    view->findChild<QPushButton*>("clearHighlight")->click();
    EXPECT_EQ(view->searchTarget(), std::nullopt);
    EXPECT_FALSE(view->highlightRow()->isVisible());
    EXPECT_EQ(SettingAnchor::within(control).first()->ring(), nullptr);
    EXPECT_TRUE(view->showsResults());
    EXPECT_EQ(view->resultList()->count(), 4);
}

TEST_F(SettingsViewTest, ThemeTargetsThePaletteThemeAndAnEmptiedFieldDropsTheTarget)
{
    const auto view = makeView();
    view->searchField()->setText("theme");
    // The entry for the Theme setting targets the control labelled "Palette theme". A target is
    // not always the entry's own label.
    view->choose(entry("appearance|Theme"));
    EXPECT_EQ(view->searchTarget(), "Palette theme");
    EXPECT_TRUE(view->highlightRow()->isVisible());
    EXPECT_EQ(view->currentPage(), SettingsPage::appearance);
    // Choosing again replaces the target. This snippets entry targets "Snippets".
    view->choose(entry("snippets|Keyword, for example ;sig (optional)"));
    EXPECT_EQ(view->searchTarget(), "Snippets");

    // Another text keeps the target; an empty field drops it with its ring and brings the page
    // list back.
    view->searchField()->setText("them");
    EXPECT_EQ(view->searchTarget(), "Snippets");
    view->choose(entry("appearance|Palette theme"));
    // The anchor is taken before the field is cleared. The same object can then show its ring
    // being removed.
    const QList<SettingAnchor*> anchors = SettingAnchor::within(view->pageWidget()->findChild<QCheckBox*>("target"));
    ASSERT_EQ(anchors.size(), 1);
    EXPECT_NE(anchors.first()->ring(), nullptr);
    // Emptying the field drops the target, the highlight row, the results and the ring together.
    view->searchField()->clear();
    EXPECT_EQ(view->searchTarget(), std::nullopt);
    EXPECT_FALSE(view->highlightRow()->isVisible());
    EXPECT_FALSE(view->showsResults());
    EXPECT_EQ(anchors.first()->ring(), nullptr);
}

// No page factory is registered for commands, so no anchor exists for "Folder". The jump still
// completes: nothing scrolls, and the target and highlight row stay.
TEST_F(SettingsViewTest, ATargetWithoutAnAnchorScrollsNothingAndKeepsTheHighlightRow)
{
    const auto view = makeView();
    view->searchField()->setText("folder");
    bool jumped = false;
    QObject::connect(view.get(), &SettingsView::jumped, [&jumped] { jumped = true; });
    view->choose(entry("commands|Folder"));
    ASSERT_TRUE(test::processEventsUntil([&] { return jumped; }, 3000));
    EXPECT_EQ(view->currentPage(), SettingsPage::commands);
    EXPECT_EQ(view->scrollArea()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view->highlightRow()->isVisible());
    EXPECT_EQ(view->searchTarget(), "Folder");
}

TEST_F(SettingsViewTest, TheKeyboardMovesThroughTheResultsAndChoosesOne)
{
    struct Press {
        Qt::Key key;
        bool toList = false; // sent to the result list instead of the search field
    };
    struct Case {
        const char* name;
        const char* query;
        std::vector<Press> keys;
        int selectedRow; // -1: none; not looked at once the field is emptied
        SettingsPage page;
        std::optional<QString> target;
        bool fieldEmptied = false;
    };
    // With "forget" there are four results (rows 0–3). Six Downs therefore stop at row 3, and Up
    // with no selection goes straight to row 3. Row 0 opens clipboard and row 1 opens extras.
    const Case cases[] = {
        {"down selects the first", "forget", {{Qt::Key_Down}}, 0, SettingsPage::general, std::nullopt},
        {"down stops at the last", "forget", std::vector<Press>(6, {Qt::Key_Down}), 3, SettingsPage::general, std::nullopt},
        {"up from no selection takes the last", "forget", {{Qt::Key_Up}}, 3, SettingsPage::general, std::nullopt},
        {"up stops at the first", "forget", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}}, 0,
         SettingsPage::general, std::nullopt},
        {"return without a selection chooses nothing", "forget", {{Qt::Key_Return}}, -1, SettingsPage::general, std::nullopt},
        {"return chooses the selected result and keeps it selected", "forget",
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}}, 1, SettingsPage::extras, "Forget Screen Time"},
        {"the keypad's enter chooses too", "forget", {{Qt::Key_Down}, {Qt::Key_Enter}}, 0, SettingsPage::clipboard,
         "Forget items after"},
        {"return in the list chooses", "forget", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return, true}}, 1,
         SettingsPage::extras, "Forget Screen Time"},
        {"nothing matches: nothing to select or choose", "zzzz", {{Qt::Key_Down}, {Qt::Key_Return}}, -1,
         SettingsPage::general, std::nullopt},
        {"escape empties the field and drops the target", "forget", {{Qt::Key_Down}, {Qt::Key_Return}, {Qt::Key_Escape}}, 0,
         SettingsPage::clipboard, std::nullopt, true},
        {"escape from the list too", "forget", {{Qt::Key_Down}, {Qt::Key_Escape, true}}, 0, SettingsPage::general,
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing a result writes the page pref. Resetting it and building a fresh view keeps
        // each case from starting on the page left by the one before.
        prefs.setString("settingsTab", "general");
        const auto view = makeView();
        view->searchField()->setText(QString::fromUtf8(c.query));
        for (const Press& press : c.keys) {
            // Key_Enter is sent with KeypadModifier, the way the keypad's Enter key arrives.
            QKeyEvent event(QEvent::KeyPress, press.key, press.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // The static_cast gives both branches of the conditional the type QWidget*.
            QCoreApplication::sendEvent(press.toList ? static_cast<QWidget*>(view->resultList()) : view->searchField(), &event);
        }
        QListWidgetItem* current = view->resultList()->currentItem();
        if (!c.fieldEmptied) {
            // A current item that is not selected counts as -1, the same as having no current
            // item.
            EXPECT_EQ(current && current->isSelected() ? view->resultList()->currentRow() : -1, c.selectedRow);
        }
        EXPECT_EQ(view->currentPage(), c.page);
        EXPECT_EQ(view->searchTarget(), c.target);
        EXPECT_EQ(view->searchField()->text().isEmpty(), c.fieldEmptied);
        EXPECT_EQ(view->showsResults(), !c.fieldEmptied);
        // The highlight row is visible exactly when a target is set.
        EXPECT_EQ(view->highlightRow()->isVisible(), c.target.has_value());
    }
}

// Whatever the base size, the label font is always 13 pt. The caption font scales with the base:
// 10 pt gives 8.5, and 12.5 gives 10.625. Both keep the base family.
TEST(SettingsResultDelegate, FontsFollowTheListFont)
{
    struct Case {
        double basePoints;
    };
    const Case cases[] = {{9}, {10}, {12.5}};
    for (const Case& c : cases) {
        QFont base(QStringLiteral("DejaVu Sans"));
        base.setPointSizeF(c.basePoints);
        const QFont label = SettingsResultDelegate::labelFont(base);
        const QFont caption = SettingsResultDelegate::captionFont(base);
        EXPECT_DOUBLE_EQ(label.pointSizeF(), 13) << c.basePoints;
        EXPECT_DOUBLE_EQ(caption.pointSizeF(), c.basePoints * 0.85) << c.basePoints;
        EXPECT_EQ(label.family(), base.family());
        EXPECT_EQ(caption.family(), base.family());
    }
}

TEST(SettingsResultDelegate, ALabelTakesTwoLinesAtMost)
{
    const QFont font = SettingsResultDelegate::labelFont(QApplication::font());
    const QFontMetrics metrics(font);
    const QString twoWords = QStringLiteral("Forget items");
    const QString longLabel = QStringLiteral("Read text in copied images so screenshots are searchable");
    struct Case {
        const char* name;
        QString label;
        int width;
        QStringList lines; // empty: checked by the rule below instead
    };
    // Example widths: "Forget items" plus 4 pixels fits on one line. The width of "Forget " plus 2
    // splits at the space. An empty label gives no lines at all.
    const Case cases[] = {
        {"fits on one line", twoWords, metrics.horizontalAdvance(twoWords) + 4, {twoWords}},
        {"wraps at the word", twoWords, metrics.horizontalAdvance(QStringLiteral("Forget ")) + 2,
         {QStringLiteral("Forget"), QStringLiteral("items")}},
        {"empty", QString(), 200, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsResultDelegate::labelLines(c.label, font, c.width), c.lines) << c.name;

    // Too long for two lines: the second ends in an ellipsis and neither runs past the width.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("Read text in copied"));
    const QStringList cut = SettingsResultDelegate::labelLines(longLabel, font, narrow);
    ASSERT_EQ(cut.size(), 2);
    // The first line ends on a whole word, and the label goes on with a space right after it.
    EXPECT_TRUE(longLabel.startsWith(cut[0] + u' ')) << cut[0].toStdString();
    // 0x2026 is the horizontal ellipsis character.
    EXPECT_TRUE(cut[1].endsWith(QChar(0x2026))) << cut[1].toStdString();
    for (const QString& line : cut)
        EXPECT_LE(metrics.horizontalAdvance(line), narrow) << line.toStdString();
}

TEST_F(SettingsViewTest, ResultRowsAreMeasuredFromTheirLinesAndInsets)
{
    const auto view = makeView();
    QListWidget* list = view->resultList();
    const QFont base = list->font();
    const int label = QFontMetrics(SettingsResultDelegate::labelFont(base)).lineSpacing();
    const int caption = QFontMetrics(SettingsResultDelegate::captionFont(base)).lineSpacing();
    struct Case {
        const char* query;
        const char* label; // empty: the "nothing matches" line
        int labelLines;
    };
    const Case cases[] = {
        {"zzzz", "", 1},
        {"retention", "Forget items after", 1},
        {"screenshots", "Read text in copied images so screenshots are searchable", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        view->searchField()->setText(QString::fromUtf8(c.query));
        QCoreApplication::processEvents();
        ASSERT_GE(list->count(), 1);
        QListWidgetItem* row = list->item(0);
        const bool setting = *c.label != 0;
        // The available text width leaves out the delegate's horizontal inset on both sides.
        const int textWidth = list->viewport()->width() - 2 * SettingsResultDelegate::kHorizontalInset;
        if (setting) {
            ASSERT_EQ(row->text(), QString::fromUtf8(c.label));
            // This confirms the label really wraps to the expected number of lines at this width
            // before its height is checked.
            ASSERT_EQ(SettingsResultDelegate::labelLines(row->text(), SettingsResultDelegate::labelFont(base), textWidth).size(),
                      c.labelLines);
        }
        // Row height is 3 px, plus one label line spacing per line, plus 1 px and a caption line
        // for setting rows, plus 3 px. Example with spacings of 17 and 14: a one-line setting row
        // is 3+17+1+14+3 = 38, and the placeholder row is 3+17+3 = 23.
        const int height = 3 + c.labelLines * label + (setting ? 1 + caption : 0) + 3;
        EXPECT_EQ(list->visualItemRect(row).height(), height);
    }
}

} // namespace
} // namespace pelko
