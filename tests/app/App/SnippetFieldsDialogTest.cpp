// The form that asks for a snippet's fields before it expands, driven offscreen.
#include "app/App/SnippetFieldsDialog.h"

#include "core/snippets/SnippetExpander.h"
#include "platform/fake/FakeWindowFocus.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace pelko {
namespace {

// Runs `answer` on the form once it is shown, then returns what the form gave.
std::optional<QHash<QString, QString>> answerFieldsForm(const QString& name, const std::vector<SnippetField>& fields,
                                                        std::function<void(QDialog&)> answer, WindowFocus* focus = nullptr)
{
    // The modal form stays active on every later 10 ms tick until it closes, so this flag keeps
    // `answer` from running a second time on the same form.
    bool answered = false;
    // askSnippetFields blocks in the form's own event loop, and this timer fires inside that loop.
    // It is a local, so it stops when the function returns.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Before the form is shown, activeModalWidget is null. The cast also gives null for a
        // modal widget that is not a QDialog, so the tick just waits.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || answered)
            return;
        answered = true;
        answer(*dialog);
    });
    poll.start();
    QTimer::singleShot(10000, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            open->close(); // never hang the suite on a form nobody answered
    });
    // "Copy" is the accept button's text, and the cases look the button up by that text. nullptr
    // leaves the form without a parent.
    return askSnippetFields(nullptr, name, fields, QStringLiteral("Copy"), focus);
}

// Buttons are matched by exact text, because the accept button has a custom label. Null means no
// button had that text.
QPushButton* buttonNamed(QDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(SnippetFieldsDialog, HandsTheTypedValuesToTheFillAndCancelExpandsNothing)
{
    // Drink appears twice, with defaults tea and milk. Every expected result fills both uses with
    // "tea", so one value per field name applies everywhere. Name has no default and starts empty.
    const QString body = QStringLiteral("{field:Drink|tea} for {field:Name} ({field:Drink|milk})");
    const std::vector<SnippetField> fields = SnippetExpander::fields(body);
    const QString longName(10000, QLatin1Char('n'));
    struct Case {
        const char* what;
        QString typedName; // typed into the Name field
        bool cancel;
        std::optional<QString> filled;
    };
    const Case cases[] = {
        {"defaults kept", QString(), false, QStringLiteral("tea for  (tea)")},
        {"a typed value", QStringLiteral("Ana"), false, QStringLiteral("tea for Ana (tea)")},
        {"10,000 characters", longName, false, QStringLiteral("tea for ") + longName + QStringLiteral(" (tea)")},
        {"cancelled", QStringLiteral("Ana"), true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda runs inside the poll tick while the form is modal. A failing ASSERT returns
        // only from the lambda, which leaves the form open until the 10 s close.
        const std::optional<QHash<QString, QString>> values = answerFieldsForm(QStringLiteral("Order"), fields, [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("message"))->text(), QStringLiteral("Order"));
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("informative"))->text(),
                      QStringLiteral("Fill in the fields to expand this snippet."));
            auto* drink = dialog.findChild<QLineEdit*>(QStringLiteral("Drink"));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("Name"));
            ASSERT_TRUE(drink && name);
            EXPECT_EQ(drink->text(), QStringLiteral("tea"));
            EXPECT_EQ(drink->placeholderText(), QStringLiteral("Drink"));
            EXPECT_EQ(name->text(), QString());
            // Focus starts in the first field, even though Name is the one usually typed into.
            EXPECT_EQ(dialog.focusWidget(), drink);
            name->setText(c.typedName);
            QPushButton* cancel = buttonNamed(dialog, QStringLiteral("Cancel"));
            QPushButton* copy = buttonNamed(dialog, QStringLiteral("Copy"));
            ASSERT_TRUE(cancel && copy);
            (c.cancel ? cancel : copy)->click();
        });
        // The values are checked for presence first, so the dereference below never runs when
        // Cancel gave nothing.
        ASSERT_EQ(values.has_value(), c.filled.has_value());
        if (values) {
            // Example: the values {Drink: tea, Name: Ana} fill the body to "tea for Ana (tea)".
            // With an empty Name, the two spaces around it stay.
            EXPECT_EQ(SnippetExpander::fill(body, *values), *c.filled);
        }
    }
}

// The palette is hidden by then and another app is in front: the form asks to be brought forward.
TEST(SnippetFieldsDialog, AsksTheWindowManagerToBringItToTheFront)
{
    // The fake records the window id of each activation request, in order.
    FakeWindowFocus focus;
    quintptr shown = 0;
    const std::optional<QHash<QString, QString>> values = answerFieldsForm(
        QStringLiteral("Order"), SnippetExpander::fields(QStringLiteral("{field:Name}")),
        [&shown](QDialog& dialog) {
            // winId is read while the form is shown, so it matches the id the form passed when it
            // asked to come forward.
            shown = quintptr(dialog.winId());
            // accept() closes the form as Copy would, with the defaults kept.
            dialog.accept();
        },
        &focus);
    EXPECT_TRUE(values);
    // Exactly one activation is expected, and it is for this form's window.
    EXPECT_EQ(focus.activatedPanels, std::vector<quintptr>{shown});
}

} // namespace
} // namespace pelko
