/*
 * Tests the file shelf, which parks files either in a floating window or behind a tab at a screen
 * edge that opens into a panel. The first test checks the pure geometry helpers with fixed
 * rectangles. The other tests build a FileShelf through the Shelf fixture. Its hooks record
 * revealed paths and reports, and they return a pointer position that the test can move. Clicks
 * that hide or clear widgets are followed by settle(), so deferred deletions finish before the
 * checks. Collapse timers are awaited with processEventsUntil, with a 30 s upper bound.
 */
#include "app/Files/FileShelf.h"

#include "app/Files/ShelfPanel.h"
#include "core/files/ShelfSettings.h"
#include "core/prefs/Preferences.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Edge = ShelfSettings::Edge;

TEST(FileShelf, EdgeFramesSitFlushWithTheScreenEdgeAtTheirPosition)
{
    const QRect screen(0, 0, 1920, 1080);
    // The free area starts at y 32 and is 1048 high, so it ends at the screen bottom, 1080.
    const QRect free(0, 32, 1920, 1048); // a panel at the top
    const QRect second(1920, 0, 1280, 1024);
    struct Case {
        const char* what;
        QSize wanted;
        QRect full;
        QRect available;
        Edge edge;
        double position;
        QRect frame;
    };
    // Right-edge frames sit at x = 1920 - 30 = 1890. The position scales the vertical slack 1048 -
    // 104 = 944, so 0.0 gives y 32, 1.0 gives 32 + 944 and 0.5 gives 32 + 472. On the second
    // screen x = 1920 + 1280 - 30 = 3170. A 2000-high request is clamped to the free height 1048
    // at y 32, with x = 1920 - 340 = 1580. An empty screen gives an empty frame.
    const Case cases[] = {
        {"right, top", {30, 104}, screen, free, Edge::right, 0.0, {1890, 32, 30, 104}},
        {"right, bottom", {30, 104}, screen, free, Edge::right, 1.0, {1890, 32 + 1048 - 104, 30, 104}},
        {"right, centred", {30, 104}, screen, free, Edge::right, 0.5, {1890, 32 + 472, 30, 104}},
        {"left", {340, 360}, screen, free, Edge::left, 0.0, {0, 32, 340, 360}},
        {"on a second screen", {30, 104}, second, second, Edge::right, 0.0, {3170, 0, 30, 104}},
        {"taller than the screen", {340, 2000}, screen, free, Edge::right, 0.5, {1580, 32, 340, 1048}},
        {"no screen", {30, 104}, {}, {}, Edge::right, 0.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FileShelf::shelfFrame(c.wanted, c.full, c.available, c.edge, c.position), c.frame);
    }
    // The floating origin keeps 24 px from the right and 90 px from the bottom of the free area: x
    // = 1920 - 300 - 24 = 1596 and y = 32 + 1048 - 90 - 280 = 710.
    EXPECT_EQ(FileShelf::floatingOrigin({300, 280}, free), QPoint(1920 - 300 - 24, 32 + 1048 - 90 - 280));
}

struct Shelf {
    Preferences prefs;
    QStringList revealed;
    QStringList reports;
    // The pointer starts far off every screen, so the pointer hook reports it outside the panel
    // until a test moves it.
    QPoint pointer{-10000, -10000};
    std::unique_ptr<FileShelf> shelf;

    explicit Shelf(Edge edge)
    {
        ShelfSettings::setEdge(prefs, edge);
        FileShelf::Hooks hooks;
        hooks.reveal = [this](const QStringList& paths) { revealed = paths; };
        hooks.report = [this](const QString& message) { reports << message; };
        hooks.pointer = [this] { return pointer; };
        shelf = std::make_unique<FileShelf>(prefs, nullptr, std::move(hooks));
    }
    ~Shelf()
    {
        // Resetting the shelf before flushing DeferredDelete lets widgets it scheduled for
        // deletion go away while prefs and the recorded lists still exist.
        shelf.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns -1 when there is no collection view, so a missing panel is not mistaken for an empty
    // shelf.
    int rows() const { return shelf->collection() ? shelf->collection()->model()->rowCount() : -1; }
};

void settle()
{
    // Queued work runs first, then sendPostedEvents carries out pending deleteLater calls, so a
    // closed panel is really gone before panel() is checked.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(FileShelf, TheFloatingWindowParksShowsRevealsClearsAndHides)
{
    test::TempDir dir;
    test::writeFile(dir.file("one.txt"), "1");
    test::writeFile(dir.file("two.txt"), "2");
    Shelf s(Edge::floating);
    s.shelf->followScreens();
    ShelfPanel* panel = s.shelf->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->kind(), ShelfPanel::Kind::floating);
    EXPECT_EQ(s.shelf->notch(), nullptr);
    EXPECT_EQ(panel->size(), FileShelf::kFloatingPanelSize);
    EXPECT_FALSE(s.shelf->emptyLabel()->isHidden());

    // Of the four URLs, the repeated one.txt is dropped as a duplicate and the missing file is
    // refused with one report naming it, which leaves 2 rows.
    s.shelf->add({QUrl::fromLocalFile(dir.file("one.txt")), QUrl::fromLocalFile(dir.file("two.txt")),
                  QUrl::fromLocalFile(dir.file("one.txt")), QUrl::fromLocalFile(dir.file("missing"))});
    EXPECT_EQ(s.rows(), 2);
    EXPECT_TRUE(s.shelf->emptyLabel()->isHidden());
    ASSERT_EQ(s.reports.size(), 1);
    EXPECT_TRUE(s.reports.first().contains(QStringLiteral("missing")));

    s.shelf->revealTapped();
    // Paths are revealed in the order they were added.
    EXPECT_EQ(s.revealed, (QStringList{dir.file("one.txt"), dir.file("two.txt")}));

    // The buttons, by their titles.
    QPushButton* clear = nullptr;
    QPushButton* hide = nullptr;
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Clear"))
            clear = button;
        if (button->text() == QStringLiteral("Hide Shelf"))
            hide = button;
    }
    ASSERT_TRUE(clear && hide);
    clear->click();
    settle();
    EXPECT_EQ(s.rows(), 0);
    // Clearing also empties the stored item list under ShelfItems::kKey, not just the view.
    EXPECT_TRUE(s.prefs.stringListValue(ShelfItems::kKey)->isEmpty());
    EXPECT_FALSE(s.shelf->emptyLabel()->isHidden());

    hide->click();
    settle();
    EXPECT_EQ(s.shelf->panel(), nullptr);
    // Hide Shelf turns visibility off in prefs, unlike Escape in the next test.
    EXPECT_EQ(s.prefs.boolValue(ShelfSettings::kVisibleKey), false);
}

TEST(FileShelf, EscapeOnlyClosesTheFloatingWindowWhileItsCloseButtonTurnsTheShelfOff)
{
    Shelf s(Edge::floating);
    s.shelf->applySettings();
    ASSERT_NE(s.shelf->panel(), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape removes the panel but leaves visible true, so applySettings brings it back. close()
    // instead sets visible false, after which applySettings shows nothing.
    QApplication::sendEvent(s.shelf->panel(), &escape);
    settle();
    EXPECT_EQ(s.shelf->panel(), nullptr);
    EXPECT_TRUE(ShelfSettings::visible(s.prefs));

    s.shelf->applySettings();
    ASSERT_NE(s.shelf->panel(), nullptr);
    s.shelf->panel()->close();
    settle();
    EXPECT_EQ(s.shelf->panel(), nullptr);
    EXPECT_FALSE(ShelfSettings::visible(s.prefs));
    s.shelf->applySettings();
    EXPECT_EQ(s.shelf->panel(), nullptr);
}

TEST(FileShelf, AtAnEdgeTheTabOpensIntoThePanelAndCollapsesBack)
{
    test::TempDir dir;
    test::writeFile(dir.file("a"), "a");
    Shelf s(Edge::left);
    s.shelf->applySettings();
    ASSERT_NE(s.shelf->notch(), nullptr);
    EXPECT_EQ(s.shelf->panel(), nullptr);
    EXPECT_TRUE(s.shelf->notch()->isVisible());
    EXPECT_EQ(s.shelf->notch()->size(), FileShelf::kTabSize);

    // Files dropped on the tab are parked and open the panel.
    s.shelf->notchView()->onDrop({QUrl::fromLocalFile(dir.file("a"))});
    ASSERT_NE(s.shelf->panel(), nullptr);
    EXPECT_EQ(s.rows(), 1);
    EXPECT_EQ(s.shelf->notchView()->count(), 1);
    EXPECT_FALSE(s.shelf->notch()->isVisible());
    EXPECT_EQ(s.shelf->panel()->kind(), ShelfPanel::Kind::edge);

    s.shelf->collapseTapped();
    settle();
    EXPECT_EQ(s.shelf->panel(), nullptr);
    EXPECT_TRUE(s.shelf->notch()->isVisible());
}

TEST(FileShelf, WithHoverOffPassingOverTheTabDoesNothingButAClickOpens)
{
    Shelf s(Edge::right);
    s.prefs.setBool(ShelfSettings::kHoverKey, false);
    s.shelf->applySettings();
    ASSERT_NE(s.shelf->notchView(), nullptr);
    // With hover off, onHover leaves the shelf closed; only onActivate opens the panel.
    s.shelf->notchView()->onHover();
    EXPECT_EQ(s.shelf->panel(), nullptr);
    s.shelf->notchView()->onActivate();
    EXPECT_NE(s.shelf->panel(), nullptr);
}

TEST(FileShelf, LeavingThePanelCollapsesItUnlessADragOutIsRunningOrThePointerIsBack)
{
    Shelf s(Edge::right);
    s.shelf->show();
    ASSERT_NE(s.shelf->panel(), nullptr);
    auto* content = s.shelf->panel()->content();
    auto* grid = s.shelf->collection();
    ASSERT_TRUE(content && grid);

    // The pointer went back over the panel before the time ran out.
    s.pointer = s.shelf->panel()->frameGeometry().center();
    content->onExit();
    EXPECT_TRUE(test::processEventsUntil([&] { return !s.shelf->collapsePending(); }, 30000));
    EXPECT_NE(s.shelf->panel(), nullptr);

    // A drag out keeps it open; its end starts the collapse.
    s.pointer = QPoint(-10000, -10000);
    // While a drag out runs, leaving starts no collapse that closes the panel. onDragEnded starts
    // the collapse, which removes the panel and shows the tab again.
    grid->onDragStarted();
    content->onExit();
    EXPECT_TRUE(test::processEventsUntil([&] { return !s.shelf->collapsePending(); }, 30000));
    EXPECT_NE(s.shelf->panel(), nullptr);
    grid->onDragEnded();
    EXPECT_TRUE(s.shelf->collapsePending());
    EXPECT_TRUE(test::processEventsUntil([&] { return s.shelf->panel() == nullptr; }, 30000));
    EXPECT_TRUE(s.shelf->notch()->isVisible());

    // Entering again cancels a pending collapse.
    s.shelf->show();
    s.shelf->panel()->content()->onExit();
    // onEnter straight after onExit clears the pending collapse before any delay can run out.
    s.shelf->panel()->content()->onEnter();
    EXPECT_FALSE(s.shelf->collapsePending());
}

TEST(FileShelf, AnInvisibleShelfShowsNothingUntilShown)
{
    Shelf s(Edge::right);
    ShelfSettings::setVisible(s.prefs, false);
    // With visible false, applySettings creates neither the tab nor the panel. show() sets visible
    // true and opens the panel, with the tab created but hidden.
    s.shelf->applySettings();
    EXPECT_EQ(s.shelf->notch(), nullptr);
    EXPECT_EQ(s.shelf->panel(), nullptr);
    s.shelf->show();
    EXPECT_TRUE(ShelfSettings::visible(s.prefs));
    EXPECT_NE(s.shelf->panel(), nullptr);
    EXPECT_NE(s.shelf->notch(), nullptr);
    EXPECT_FALSE(s.shelf->notch()->isVisible());
}

} // namespace
} // namespace pelko
