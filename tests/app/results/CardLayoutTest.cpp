// The card layout beside a connection or system-status topic: its height and the panel's for
// it, and the palette view showing the list or the keep-typing hint beside the topic's card.
#include "app/Model/PaletteModel.h"
#include "app/Panel/CardLayout.h"
#include "app/Panel/CardLayoutView.h"
#include "app/Panel/PalettePanel.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "app/Panel/PanelPlacement.h"
#include "app/Panel/ResultList.h"
#include "app/Panel/ResultListContent.h"
#include "app/Panel/SearchField.h"
#include "app/palette/PaletteFixture.h"
#include "platform/IconCache.h"
#include "platform/fake/FakeIconLookup.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Density = PanelMetrics::Density;

// The height is eight rows at the density's row height, plus seven 4 px gaps, plus 16, whatever
// the row count; regular gives 8*50+7*4+16 = 444. In the large case a heading adds 28. On a short
// screen the height shrinks to what the viewport leaves but never below one row: with 200 px, 200
// less the 203 px of chrome is negative, so the result is 50+16 = 66.
TEST(CardLayout, HeightIsThatOfEightRowsAtLeastWithinTheViewport)
{
    struct Case {
        const char* name;
        Density density;
        double viewportHeight;
        int rows;
        int headers;
        double height;
    };
    const Case cases[] = {
        {"no rows", Density::regular, 1000, 0, 0, 8 * 50 + 7 * 4 + 16},
        {"three rows", Density::regular, 1000, 3, 0, 8 * 50 + 7 * 4 + 16},
        {"more rows than eight", Density::regular, 1000, 12, 0, 8 * 50 + 7 * 4 + 16},
        {"compact", Density::compact, 1000, 0, 0, 8 * 42 + 7 * 4 + 16},
        {"large with a heading", Density::large, 1000, 2, 1, 8 * 58 + 7 * 4 + 28 + 16},
        // 400 less the header (66), footer (28), status row (40), dashboard (34) and dividers (35).
        {"short screen", Density::regular, 400, 0, 0, 197},
        {"no room at all keeps one row", Density::regular, 200, 0, 0, 66},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CardLayout::height(c.density, QSizeF(1920, c.viewportHeight), c.rows, c.headers), c.height)
            << c.name;
}

// The header alone is 66. A topic card adds the card layout and its 1 px divider (445), with or
// without rows. Rows add the 29 px footer, so 66+445+29 = 540. In privacy mode the 121 px notice
// and its divider and the 30 px bar take the card's place.
TEST(CardLayout, ThePanelMakesRoomForTheCardsEvenWithoutRows)
{
    struct Case {
        const char* name;
        bool topic;
        bool privacy;
        int rows;
        double height;
    };
    const double cards = 8 * 50 + 7 * 4 + 16 + 1; // the card layout and its divider
    const Case cases[] = {
        {"no topic, no rows: the header alone", false, false, 0, 66},
        {"a topic without rows", true, false, 0, 66 + cards},
        {"a topic with rows and the footer", true, false, 3, 66 + cards + 29},
        {"privacy: the notice, its divider and the notice bar", true, true, 0, 66 + 121 + 30},
    };
    for (const Case& c : cases) {
        PanelPlacement::Content content;
        content.topicCard = c.topic;
        content.privacy = c.privacy;
        // banner follows privacy, so the privacy case includes the 30 px notice bar.
        content.banner = c.privacy;
        content.rows = c.rows;
        EXPECT_DOUBLE_EQ(PanelPlacement::height(content, QSizeF(1920, 1000)), c.height) << c.name;
    }
}

// A palette view over the fixture's model with the result list content, as the app builds it.
struct CardsView {
    test::PaletteFixture palette;
    FakeIconLookup lookup;
    IconCache icons{lookup};
    SearchFieldHandle handle;
    // Each factory call appends here in order, so tests can count rebuilds and see which topic
    // each build used.
    std::vector<QString> built; // the topics each card was built for
    std::unique_ptr<ResultListContent> content;
    std::unique_ptr<PaletteView> view;

    // With withCards false, services.cards stays empty, so a topic query still gets the card
    // column but no card widget in it.
    void make(bool withCards)
    {
        PaletteModel& model = palette.make();
        ResultListContent::Services services{.model = model, .prefs = palette.prefs, .clock = palette.clock,
                                             .scheduler = palette.scheduler, .icons = icons};
        if (withCards) {
            // card() returns a factory that reads the model's topic when the view builds the card,
            // not when it is registered. The label reads "kind:topic", with an empty topic name if
            // none.
            auto card = [this, &model](const char* kind) {
                return [this, &model, kind](QWidget* parent) -> QWidget* {
                    const auto topic = CardLayoutView::topic(model);
                    built.push_back(QString::fromLatin1(kind) + u':' + (topic ? topic->name : QString()));
                    return new QLabel(built.back(), parent);
                };
            };
            services.cards[CardLayoutView::Card::connections] = card("connections");
            services.cards[CardLayoutView::Card::systemStatus] = card("status");
        }
        // The view takes the content's actions and widget, so the content is built first. As
        // members declared in this order, the view is destroyed before the content it uses.
        content = std::make_unique<ResultListContent>(services, ViewActionsModelTarget::Hooks{}, DashboardStrip::Hooks{});
        view = std::make_unique<PaletteView>(model, palette.prefs, handle, content->actions(), content->content(),
                                             PaletteView::Hooks{});
        // 1920 wide: the palette (680) widens by 320 beside the card.
        view->setViewport(QSizeF(1920, 1000));
        // 1000 wide is the widened palette, 680 + 320.
        view->resize(1000, 700);
        view->show();
    }
    CardLayoutView* cards() const { return view->findChild<CardLayoutView*>(); }
    // Layouts are activated so the widths and heights below are computed before they are read.
    // cards() is dereferenced here, so settle() is only valid after make() while the view has a
    // CardLayoutView.
    void settle() const
    {
        QCoreApplication::processEvents();
        view->layout()->activate();
        cards()->layout()->activate();
    }
};

// For every topic the body is the card column. With no rows it shows the keep-typing hint and
// hides the list; otherwise it shows the list. The card text is whatever the registered factory
// built, or empty without factories.
TEST(CardLayoutView, ATopicQueryShowsTheListOrTheHintBesideItsCard)
{
    struct Case {
        const char* name;
        bool connection;
        int rows;
        bool cardFactories;
        bool hint;
        const char* card; // what the card column holds, empty for nothing
    };
    const Case cases[] = {
        {"a connection topic without rows", true, 0, true, true, "connections:wifi"},
        {"a connection topic with rows", true, 3, true, false, "connections:wifi"},
        {"a status topic without rows", false, 0, true, true, "status:battery"},
        {"a status topic with rows", false, 2, true, false, "status:battery"},
        {"no card registered for the topic", true, 0, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardsView v;
        if (c.connection)
            v.palette.sources.connection = ConnectionRequest{QStringLiteral("wifi"), QStringLiteral("Wi-Fi"), QString()};
        else
            v.palette.sources.statusTopic = QStringLiteral("battery");
        // Rows live under the "wifi" source key, so the query "wifi" entered below returns them.
        for (int i = 0; i < c.rows; ++i)
            v.palette.sources.root[QStringLiteral("wifi")].push_back(test::row(QStringLiteral("r%1").arg(i)));
        v.make(c.cardFactories);
        v.palette.model->enter(PaletteMode::root, QStringLiteral("wifi"));
        v.settle();

        EXPECT_EQ(v.view->arrangement().body, PaletteArrangement::Body::cards);
        CardLayoutView* cards = v.cards();
        ASSERT_NE(cards, nullptr);
        EXPECT_TRUE(cards->isVisible());
        EXPECT_EQ(cards->showsHint(), c.hint);
        auto* list = cards->findChild<ResultList*>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->isVisible(), !c.hint);
        if (c.hint) {
            QStringList texts;
            for (const QLabel* label : cards->findChildren<QLabel*>())
                if (label->isVisible())
                    texts << label->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("Keep typing to search alongside this card"))) << texts.join('|').toStdString();
        }
        auto* shown = qobject_cast<QLabel*>(cards->card());
        EXPECT_EQ(shown ? shown->text() : QString(), QString::fromLatin1(c.card));

        // The palette's widened width, the list's 420 and the card's rest; eight rows tall.
        EXPECT_EQ(cards->width(), 1000);
        // Of the 1000 px, the list column takes 420 and the card column 579, leaving one pixel.
        EXPECT_EQ(list->parentWidget()->width(), 420);
        if (cards->card()) {
            EXPECT_EQ(cards->card()->parentWidget()->width(), 579);
        }
        // 444, the regular eight-row height, whether the list holds 0, 2 or 3 rows.
        EXPECT_EQ(cards->height(), 8 * 50 + 7 * 4 + 16);
    }
}

// The card is rebuilt only when the topic changes. A filter within the same topic keeps the built
// card, and a query with no topic clears it and hides the column.
TEST(CardLayoutView, AnotherTopicBuildsANewCardAndTheFilterKeepsIt)
{
    CardsView v;
    v.palette.sources.connection = ConnectionRequest{QStringLiteral("wifi"), QStringLiteral("Wi-Fi"), QString()};
    v.make(true);
    PaletteModel& model = *v.palette.model;
    model.enter(PaletteMode::root, QStringLiteral("wifi"));
    v.settle();
    ASSERT_EQ(v.built, std::vector<QString>{QStringLiteral("connections:wifi")});

    // The filter changes inside the same wifi connection request, so the topic is unchanged.
    v.palette.sources.connection->filter = QStringLiteral("home");
    model.setQuery(QStringLiteral("wifi home"));
    v.settle();
    EXPECT_EQ(v.built.size(), 1u) << "the same topic keeps its card";

    v.palette.sources.connection = ConnectionRequest{QStringLiteral("bluetooth"), QStringLiteral("Bluetooth"), QString()};
    model.setQuery(QStringLiteral("bluetooth"));
    v.settle();
    EXPECT_EQ(v.built.back(), QStringLiteral("connections:bluetooth"));
    auto* shown = qobject_cast<QLabel*>(v.cards()->card());
    EXPECT_EQ(shown ? shown->text() : QString(), QStringLiteral("connections:bluetooth"));

    // With no connection request, "notes" has no topic, so the body goes back to none.
    v.palette.sources.connection.reset();
    model.setQuery(QStringLiteral("notes"));
    v.settle();
    EXPECT_EQ(v.view->arrangement().body, PaletteArrangement::Body::none);
    EXPECT_FALSE(v.cards()->isVisible());
    EXPECT_EQ(v.cards()->card(), nullptr);
}

// Driven through PanelController. With no spare room the palette does not widen, so the card
// layout must fit the panel's own width and height even with no rows.
TEST(CardLayoutView, ThePanelHoldsTheWholeCardLayoutWithoutRows)
{
    test::PaletteFixture palette;
    palette.sources.connection = ConnectionRequest{QStringLiteral("wifi"), QStringLiteral("Wi-Fi"), QString()};
    palette.panel.spare = 0; // no room beside the palette on the test screen
    PaletteModel& model = palette.make();
    FakeIconLookup lookup;
    IconCache icons{lookup};
    ResultListContent content(ResultListContent::Services{.model = model, .prefs = palette.prefs, .clock = palette.clock,
                                                          .scheduler = palette.scheduler, .icons = icons},
                              ViewActionsModelTarget::Hooks{}, DashboardStrip::Hooks{});
    PanelController controller(PanelController::Services{.prefs = palette.prefs, .model = model}, content.content());
    controller.show(PaletteMode::root, QStringLiteral("wifi"));
    QCoreApplication::processEvents();

    CardLayoutView* cards = controller.view().findChild<CardLayoutView*>();
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->isVisible());
    EXPECT_TRUE(cards->showsHint());
    const QRect panel = controller.panel().geometry();
    // The card layout's rectangle in view coordinates, compared with the panel's size.
    const QRect placed(cards->mapTo(&controller.view(), QPoint(0, 0)), cards->size());
    EXPECT_EQ(placed.width(), panel.width());
    EXPECT_LE(placed.bottom(), panel.height()) << "the panel leaves room for the card layout";
    // Zero rows and zero headings: the same eight-row height as CardLayout::height for the
    // controller's viewport.
    EXPECT_EQ(cards->height(), int(CardLayout::height(Density::regular, controller.viewport().size(), 0, 0)));
    // The palette's own width: the list column takes 0.42 of it.
    EXPECT_EQ(cards->findChild<ResultList*>()->parentWidget()->width(), int(std::lround(0.42 * panel.width())));
    // Hiding the panel before the locals it uses are destroyed.
    controller.hide();
}

} // namespace
} // namespace pelko
