// The result list as assistive technologies see it: one element per row, named by the row,
// selected with the palette's selection, with a default action that runs the row and an
// "Actions" action that opens the row's actions panel.
#include "app/Model/PaletteModel.h"
#include "app/Panel/ResultList.h"
#include "app/Panel/ViewActions.h"
#include "app/Panel/ViewActionsModelTarget.h"
#include "app/palette/PaletteFixture.h"
#include "platform/IconCache.h"
#include "platform/fake/FakeIconLookup.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Checks the result list through Qt's accessibility interfaces. SetUp makes three rows named
// Alpha, Beta and Gamma, whose run action appends the name to ran. It enters root mode with query
// "q" so they become the model's results, and shows a ResultList wired to ViewActions through a
// ViewActionsModelTarget. row(i) asks Qt for the list's interface and returns its i-th child, or
// null when there is no interface. The first test selects row 1 in the model and expects List and
// ListItem roles, names taken from titles, and only row 1 selected and focused. The second presses
// Gamma's default action, then asks row 1 for "Actions", which enters the actions mode remembering
// row 1 without running anything. TearDown destroys the list before the other fixture members.
struct AccessibleList : ::testing::Test {
    test::PaletteFixture palette;
    FakeIconLookup lookup;
    IconCache icons{lookup};
    std::unique_ptr<ViewActionsModelTarget> target;
    std::unique_ptr<ViewActions> actions;
    std::unique_ptr<ResultList> list;
    QStringList ran;

    void SetUp() override
    {
        std::vector<ResultItem> rows;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            ResultItem row = test::row(QStringLiteral("row:") + name, QString::fromLatin1(name));
            row.action = ResultItem::Action::run([this, name] { ran << QString::fromLatin1(name); });
            rows.push_back(row);
        }
        palette.sources.root[QStringLiteral("q")] = rows;
        PaletteModel& model = palette.make();
        model.enter(PaletteMode::root, QStringLiteral("q"));
        target = std::make_unique<ViewActionsModelTarget>(model, palette.prefs, ViewActionsModelTarget::Hooks{});
        actions = std::make_unique<ViewActions>(*target);
        list = std::make_unique<ResultList>(model, palette.prefs, icons, *actions);
        list->resize(400, 300);
        list->show();
    }
    void TearDown() override { list.reset(); }

    QAccessibleInterface* row(int index)
    {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.get());
        return view ? view->child(index) : nullptr;
    }
};

TEST_F(AccessibleList, EachRowIsOneElementNamedByItsRowAndSelectedWithThePalette)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::List);
    ASSERT_EQ(view->childCount(), 3);
    palette.model->select(1);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* child = row(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), QAccessible::ListItem);
        EXPECT_EQ(child->text(QAccessible::Name), QStringList({"Alpha", "Beta", "Gamma"})[i]);
        EXPECT_EQ(child->state().selected, i == 1) << i;
        EXPECT_EQ(view->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), view);
    }
    EXPECT_EQ(view->focusChild(), row(1));
    EXPECT_EQ(view->child(3), nullptr);
}

TEST_F(AccessibleList, TheDefaultActionRunsTheRowAndActionsOpensItsPanel)
{
    QAccessibleActionInterface* third = row(2)->actionInterface();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(), "Actions"}));
    third->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ran, QStringList{"Gamma"});

    palette.model->enter(PaletteMode::root, QStringLiteral("q"));
    row(1)->actionInterface()->doAction(QStringLiteral("Actions"));
    EXPECT_EQ(palette.model->mode().kind(), PaletteMode::actions);
    ASSERT_FALSE(palette.model->returnStack().empty());
    EXPECT_EQ(palette.model->returnStack().back().selected, 1); // the row was selected first
    EXPECT_TRUE(ran == QStringList{"Gamma"});
}

} // namespace
} // namespace pelko
