// The settings window's content on the offscreen platform, with stand-in pages that mark their
// controls as the real pages do.
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsView.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "support/EventWait.h"

#include <QAbstractAnimation>
#include <QCheckBox>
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
    auto page = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(page.get());
    settingAnchor(new QLabel(QStringLiteral("Section")), QStringLiteral("Screen time and breaks"));
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Filler %1").arg(i)));
    auto* target = new QCheckBox(label);
    target->setObjectName(QStringLiteral("target"));
    layout->addWidget(settingAnchor(target, label));
    for (int i = 0; i < 40; ++i)
        layout->addWidget(new QLabel(QStringLiteral("More %1").arg(i)));
    return page;
}

class SettingsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Localization::usePreferences(&prefs);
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
        pages.add(SettingsPage::appearance, [](const SettingsPageContext&) { return tallPage(QStringLiteral("Palette theme")); });
    }
    void TearDown() override { Localization::usePreferences(nullptr); }

    std::unique_ptr<SettingsView> makeView()
    {
        auto view = std::make_unique<SettingsView>(SettingsView::Context{.prefs = prefs, .pages = pages, .icons = nullptr, .version = "dev", .updaterEnabled = {}, .checkForUpdates = {}});
        view->resize(900, 760);
        view->show();
        QCoreApplication::processEvents();
        return view;
    }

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

QString selectedPage(const SettingsView& view)
{
    return view.pageList()->currentItem() ? view.pageList()->currentItem()->text() : QString();
}

TEST_F(SettingsViewTest, AnUnknownStoredPageShowsGeneralAndIsLeftAsStored)
{
    struct Case {
        const char* name;
        std::function<void(Preferences&)> store;
    };
    const Case cases[] = {
        {"absent", [](Preferences& p) { p.remove("settingsTab"); }},
        {"letter case", [](Preferences& p) { p.setString("settingsTab", "Search"); }},
        {"trailing space", [](Preferences& p) { p.setString("settingsTab", "search "); }},
        {"a number", [](Preferences& p) { p.setInt("settingsTab", 4); }},
        {"empty", [](Preferences& p) { p.setString("settingsTab", ""); }},
    };
    for (const Case& c : cases) {
        c.store(prefs);
        const QVariant stored = prefs.value("settingsTab");
        const auto view = makeView();
        EXPECT_EQ(view->currentPage(), SettingsPage::general) << c.name;
        EXPECT_EQ(view->titleLabel()->text(), "General") << c.name;
        EXPECT_EQ(selectedPage(*view), "General") << c.name;
        EXPECT_EQ(prefs.value("settingsTab"), stored) << c.name;
    }
}

TEST_F(SettingsViewTest, WritingThePageWhileOpenSwitchesSidebarHeaderAndPageAtOnce)
{
    const auto view = makeView();
    prefs.setString("settingsTab", "hotkeys");
    EXPECT_EQ(view->currentPage(), SettingsPage::hotkeys);
    EXPECT_EQ(selectedPage(*view), "Hotkeys");
    EXPECT_EQ(view->titleLabel()->text(), "Hotkeys");
    EXPECT_EQ(view->summaryLabel()->text(), "Palette, item and window hotkeys, conflicts");
    ASSERT_NE(view->pageWidget(), nullptr);
    EXPECT_EQ(view->pageWidget()->objectName(), "hotkeysPage");
    EXPECT_EQ(hotkeysBuilt, 1);

    // Selecting a page in the sidebar writes it; each change of page builds the page afresh.
    for (int i = 0; i < view->pageList()->count(); ++i)
        if (view->pageList()->item(i)->text() == QLatin1String("Extras"))
            view->pageList()->setCurrentRow(i);
    EXPECT_EQ(prefs.stringValue("settingsTab"), "extras");
    EXPECT_EQ(extrasBuilt, 1);
    prefs.setString("settingsTab", "hotkeys");
    EXPECT_EQ(hotkeysBuilt, 2);
}

TEST_F(SettingsViewTest, APageWithoutAFactoryShowsItsHeaderOverAnEmptyBody)
{
    prefs.setString("settingsTab", "usage");
    const auto view = makeView();
    EXPECT_EQ(view->titleLabel()->text(), "Usage");
    EXPECT_EQ(view->summaryLabel()->text(), "Actions per day, most-used rows, learned queries, store sizes");
    ASSERT_NE(view->pageWidget(), nullptr);
    EXPECT_TRUE(view->pageWidget()->children().isEmpty());
}

TEST_F(SettingsViewTest, TheSearchListsResultsOrSaysNothingMatches)
{
    const auto view = makeView();
    EXPECT_FALSE(view->showsResults());
    EXPECT_FALSE(view->clearButton()->isVisible());

    view->searchField()->setText("  \t");
    EXPECT_FALSE(view->showsResults());
    EXPECT_TRUE(view->footer()->isVisible());
    EXPECT_TRUE(view->clearButton()->isVisible());

    view->searchField()->setText("zzzz");
    EXPECT_TRUE(view->showsResults());
    EXPECT_FALSE(view->footer()->isVisible());
    ASSERT_EQ(view->resultList()->count(), 1);
    EXPECT_EQ(view->resultList()->item(0)->text(), "No setting matches");

    view->searchField()->setText("forget");
    ASSERT_EQ(view->resultList()->count(), 4);
    EXPECT_TRUE(view->resultList()->item(0)->text().startsWith("Forget items after\n"));

    view->clearButton()->click();
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_FALSE(view->showsResults());
    EXPECT_TRUE(view->footer()->isVisible());
}

TEST_F(SettingsViewTest, AJumpOpensThePageCentresTheControlAndRingsIt)
{
    const auto view = makeView();
    view->searchField()->setText("forget");
    QListWidgetItem* extras = nullptr;
    for (int i = 0; i < view->resultList()->count(); ++i)
        if (view->resultList()->item(i)->text().startsWith("Forget Screen Time"))
            extras = view->resultList()->item(i);
    ASSERT_NE(extras, nullptr);
    bool jumped = false;
    QObject::connect(view.get(), &SettingsView::jumped, [&jumped] { jumped = true; });
    emit view->resultList()->itemClicked(extras);

    EXPECT_EQ(prefs.stringValue("settingsTab"), "extras");
    EXPECT_EQ(view->currentPage(), SettingsPage::extras);
    EXPECT_EQ(view->searchTarget(), "Forget Screen Time");
    EXPECT_TRUE(view->highlightRow()->isVisible());
    ASSERT_TRUE(test::processEventsUntil([&] { return jumped; }, 3000));
    QScrollBar* bar = view->scrollArea()->verticalScrollBar();
    test::processEventsUntil([&] { return view->findChildren<QAbstractAnimation*>().isEmpty(); }, 3000);

    auto* control = view->pageWidget()->findChild<QCheckBox*>("target");
    ASSERT_NE(control, nullptr);
    const QPoint inViewport = control->mapTo(view->scrollArea()->viewport(), control->rect().center());
    EXPECT_GT(bar->value(), 0);
    EXPECT_NEAR(inViewport.y(), view->scrollArea()->viewport()->height() / 2, 2);

    const QList<SettingAnchor*> anchors = SettingAnchor::within(view->pageWidget());
    const auto ringed = std::count_if(anchors.begin(), anchors.end(), [](SettingAnchor* a) { return a->ring() != nullptr; });
    EXPECT_EQ(ringed, 1);
    QWidget* ring = SettingAnchor::within(control).isEmpty() ? nullptr : SettingAnchor::within(control).first()->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(ring->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(ring->geometry(), control->geometry().adjusted(-4, -4, 4, 4));

    // The results stay; the result of the page now shown carries the accent.
    EXPECT_EQ(view->resultList()->count(), 4);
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
    view->choose(entry("appearance|Theme"));
    EXPECT_EQ(view->searchTarget(), "Palette theme");
    EXPECT_TRUE(view->highlightRow()->isVisible());
    EXPECT_EQ(view->currentPage(), SettingsPage::appearance);
    view->choose(entry("snippets|Keyword, for example ;sig (optional)"));
    EXPECT_EQ(view->searchTarget(), "Snippets");

    // Another text keeps the target; an empty field drops it and brings the page list back.
    view->searchField()->setText("them");
    EXPECT_EQ(view->searchTarget(), "Snippets");
    view->searchField()->clear();
    EXPECT_EQ(view->searchTarget(), std::nullopt);
    EXPECT_FALSE(view->highlightRow()->isVisible());
    EXPECT_FALSE(view->showsResults());
}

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

} // namespace
} // namespace pelko
