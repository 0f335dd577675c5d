// An extension's settings form on the offscreen platform: its controls in name order with the
// focus in the first text field, a picker that stores the chosen value, and a save that succeeds
// or fails.
#include "app/Extensions/ExtensionEditView.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A form whose save answers when the test says so, remembering what it was given.
struct HeldSave {
    // Holds the values from the most recent save call.
    ExtensionEditForm::Values given;
    // Holds the completion callback of the latest save, so the test decides when and how that save
    // ends.
    ExtensionDone done;
    int saves = 0;
    // The save lambda captures this, so the HeldSave must outlive every save the form starts.
    ExtensionEditForm form(ExtensionEditForm::Values fields, decltype(ExtensionEditForm::choices) choices = {})
    {
        return ExtensionEditForm{.title = QStringLiteral("Jira"), .fields = std::move(fields), .choices = std::move(choices),
                                 .save = [this](const ExtensionEditForm::Values& values, ExtensionDone d) {
                                     ++saves;
                                     given = values;
                                     done = std::move(d);
                                 }};
    }
};

// Collects the control names in the order the view holds them, which is the order it lays them
// out.
QStringList order(const ExtensionEditView& view)
{
    QStringList names;
    for (const auto& [name, control] : view.controls())
        names << name;
    return names;
}

// The fields are given as Token, Account, Site URL and come out sorted by name. Account has
// choices, so it is a picker that shows the label "Work" for the stored value "work". That makes
// Site URL the first text field, and it receives the focus.
TEST(ExtensionEditView, FieldsInNameOrderWithTheFocusInTheFirstTextField)
{
    HeldSave save;
    ExtensionEditView view(save.form({{QStringLiteral("Token"), {}}, {QStringLiteral("Account"), QStringLiteral("work")},
                                      {QStringLiteral("Site URL"), QStringLiteral("example.org")}},
                                     {{QStringLiteral("Account"), {{QStringLiteral("home"), QStringLiteral("Home")},
                                                                   {QStringLiteral("work"), QStringLiteral("Work")}}}}),
                           [] {}, {});
    // The view is shown before the focus is checked, since focusWidget is read from the shown
    // view.
    view.show();
    EXPECT_EQ(order(view), (QStringList{"Account", "Site URL", "Token"}));
    auto* picker = qobject_cast<QComboBox*>(view.controls().at(0).second);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentText(), QStringLiteral("Work"));
    auto* site = qobject_cast<QPlainTextEdit*>(view.controls().at(1).second);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->toPlainText(), QStringLiteral("example.org"));
    EXPECT_EQ(site->placeholderText(), QStringLiteral("Site URL"));
    EXPECT_EQ(view.firstTextField(), site);
    EXPECT_EQ(view.focusWidget(), site);

    // A text field grows with its lines, up to eight.
    const int oneLine = site->height();
    site->setPlainText(QStringLiteral("1\n2\n3"));
    EXPECT_GT(site->height(), oneLine);
    const int threeLines = site->height();
    site->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11"));
    EXPECT_GT(site->height(), threeLines);
    // Eleven lines stay shorter than eleven one-line heights, which agrees with the growth
    // stopping at eight lines.
    EXPECT_LT(site->height(), oneLine * 11);
}

// Region is a picker only, so no text field exists and nothing takes the focus. Choosing index 1
// shows "America" but stores the key "us".
TEST(ExtensionEditView, AFormOfChoicesOnlyStartsWithoutFocusAndStoresTheChosenValue)
{
    HeldSave save;
    ExtensionEditView view(save.form({{QStringLiteral("Region"), {}}},
                                     {{QStringLiteral("Region"), {{QStringLiteral("eu"), QStringLiteral("Europe")},
                                                                  {QStringLiteral("us"), QStringLiteral("America")}}}}),
                           [] {}, {});
    view.show();
    EXPECT_EQ(view.firstTextField(), nullptr);
    EXPECT_EQ(view.focusWidget(), nullptr);
    auto* picker = qobject_cast<QComboBox*>(view.controls().at(0).second);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->itemText(1), QStringLiteral("America"));
    picker->setCurrentIndex(1);
    EXPECT_EQ(view.values().at(QStringLiteral("Region")), QStringLiteral("us"));
}

// Sorted by name the controls are Email, then Site URL, so index 1 is the Site URL field.
TEST(ExtensionEditView, ASaveThatSucceedsEndsInDoneAndOneThatFailsLetsTheUserTryAgain)
{
    HeldSave save;
    std::vector<bool> busy;
    int closes = 0;
    ExtensionEditView view(save.form({{QStringLiteral("Site URL"), QStringLiteral("a.org")}, {QStringLiteral("Email"), {}}}),
                           [&] { ++closes; }, [&](bool b) { busy.push_back(b); });
    view.show();
    qobject_cast<QPlainTextEdit*>(view.controls().at(1).second)->setPlainText(QStringLiteral("b.org"));

    // Clicking save reports busy as true and passes every field, with the untouched Email as an
    // empty string. The close and save buttons and the controls are disabled until the save
    // answers.
    view.saveButton()->click();
    EXPECT_EQ(busy, std::vector<bool>{true});
    EXPECT_EQ(save.given, (ExtensionEditForm::Values{{"Email", ""}, {"Site URL", "b.org"}}));
    EXPECT_FALSE(view.closeButton()->isEnabled());
    EXPECT_FALSE(view.saveButton()->isEnabled());
    EXPECT_FALSE(view.controls().at(0).second->isEnabled());
    view.saveButton()->click(); // no second save while one runs
    EXPECT_EQ(save.saves, 1);

    // A message means the save failed. Busy goes back to false, the message is shown, everything
    // is enabled again, the close button reads "Cancel", and the edited value is kept.
    save.done(QStringLiteral("Use a valid HTTPS service URL."));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(view.message(), QStringLiteral("Use a valid HTTPS service URL."));
    EXPECT_TRUE(view.controls().at(0).second->isEnabled());
    EXPECT_TRUE(view.saveButton()->isVisible());
    EXPECT_TRUE(view.saveButton()->isEnabled());
    EXPECT_EQ(view.closeButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(view.values().at(QStringLiteral("Site URL")), QStringLiteral("b.org"));

    view.saveButton()->click();
    // An empty answer means success. The view shows its message, locks the controls, hides save,
    // and turns the close button into "Done", which runs the close action once.
    save.done(std::nullopt);
    EXPECT_TRUE(view.saved());
    EXPECT_EQ(view.message(), QStringLiteral("Saved successfully."));
    EXPECT_FALSE(view.controls().at(0).second->isEnabled());
    EXPECT_FALSE(view.saveButton()->isVisible());
    EXPECT_EQ(view.closeButton()->text(), QStringLiteral("Done"));
    view.closeButton()->click();
    EXPECT_EQ(closes, 1);
}

// With no close action, Cancel simply hides the view.
TEST(ExtensionEditView, WithoutACloseActionCancelClosesTheViewAndALateAnswerIsHarmless)
{
    HeldSave save;
    auto* view = new ExtensionEditView(save.form({{QStringLiteral("Site URL"), {}}}), {}, {});
    view->show();
    view->closeButton()->click();
    EXPECT_FALSE(view->isVisible());

    view->show();
    // The save is started directly, then the view is deleted before done is called, so the answer
    // arrives with no view left to update.
    view->save();
    delete view;
    save.done(std::nullopt); // the form answers after the view went away
}

} // namespace
} // namespace pelko
