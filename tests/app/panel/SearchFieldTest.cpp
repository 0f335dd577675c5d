// The search field: edits reach the model's side only outside a composition, keys run their
// callbacks, Tab and Ctrl+Backspace ask first, and the model's query replaces the text only when
// it differs and nothing is being composed.
#include "app/Panel/SearchField.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each test gets a fresh field, empty lists and false answers.
class SearchFieldTest : public ::testing::Test {
protected:
    SearchField field;
    QStringList calls;
    QStringList edits;
    // When onTab returns true, the field stops there, giving just "tab". When it returns false,
    // the field goes on to move down, giving "tab,down". Likewise, a true answer from
    // onDeleteCommand leaves the text untouched.
    bool tabAnswer = false;
    bool deleteAnswer = false;

    void SetUp() override
    {
        field.onTextEdited = [this](const QString& text) { edits << text; };
        field.onMoveUp = [this] { calls << QStringLiteral("up"); };
        field.onMoveDown = [this] { calls << QStringLiteral("down"); };
        field.onTab = [this] {
            calls << QStringLiteral("tab");
            return tabAnswer;
        };
        field.onSubmit = [this] { calls << QStringLiteral("submit"); };
        field.onCancel = [this] { calls << QStringLiteral("cancel"); };
        field.onDeleteCommand = [this] {
            calls << QStringLiteral("delete");
            return deleteAnswer;
        };
    }

    // The event is delivered synchronously. The text is empty by default, so a key inserts a
    // character only when it is given one, as "a" is further down.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(&field, &press);
    }
    // An empty preedit ends the composition; a non-empty commit string is added to the same event.
    void compose(const QString& preedit, const QString& commit = {})
    {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QApplication::sendEvent(&field, &event);
    }
};

TEST_F(SearchFieldTest, APreEditIsNoQueryAndBlocksEveryKey)
{
    // Nothing is reported while only the preedit "nih" is showing.
    compose(QStringLiteral("nih"));
    EXPECT_TRUE(field.isComposing());
    EXPECT_TRUE(edits.isEmpty());
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    key(Qt::Key_Up);
    key(Qt::Key_Tab);
    key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(',')).toStdString();
    // setQuery is ignored during a composition, so the text stays empty.
    field.setQuery(QStringLiteral("from the model"));
    EXPECT_EQ(field.text(), QString());

    // Ending the composition reports the committed text as a single edit.
    compose(QString(), QStringLiteral("你"));
    EXPECT_FALSE(field.isComposing());
    EXPECT_EQ(edits, QStringList{QStringLiteral("你")});
    key(Qt::Key_Return);
    EXPECT_EQ(calls, QStringList{QStringLiteral("submit")});
}

TEST_F(SearchFieldTest, ACommitThatStartsANewPreEditIsReportedWhenTheCompositionEnds)
{
    compose(QStringLiteral("ka"));
    // The commit "か" arrives while a new preedit "na" starts. It is held back and reported
    // together with "な" as the one edit "かな" once the composition ends.
    compose(QStringLiteral("na"), QStringLiteral("か"));
    EXPECT_TRUE(edits.isEmpty());
    compose(QString(), QStringLiteral("な"));
    EXPECT_EQ(edits, QStringList{QStringLiteral("かな")});
}

TEST_F(SearchFieldTest, KeysRunTheirCallbacks)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool tabAnswer;
        bool tabsToControls;
        const char* calls;
    };
    // Backtab moves up without asking onTab. With tabsToControls set, neither Tab nor Backtab
    // calls anything.
    const Case cases[] = {
        {Qt::Key_Up, {}, false, false, "up"},
        {Qt::Key_Down, {}, false, false, "down"},
        {Qt::Key_J, Qt::ControlModifier, false, false, "down"},
        {Qt::Key_P, Qt::ControlModifier, false, false, "up"},
        {Qt::Key_Return, {}, false, false, "submit"},
        {Qt::Key_Escape, {}, false, false, "cancel"},
        {Qt::Key_Tab, {}, true, false, "tab"},
        {Qt::Key_Tab, {}, false, false, "tab,down"},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, false, "up"},
        {Qt::Key_Tab, {}, false, true, ""},
        {Qt::Key_Backtab, Qt::ShiftModifier, false, true, ""},
    };
    for (const Case& c : cases) {
        calls.clear();
        tabAnswer = c.tabAnswer;
        // tabsToControls stays on the field, so it is set again for every case.
        field.tabsToControls = c.tabsToControls;
        key(c.key, c.mods);
        EXPECT_EQ(calls.join(QLatin1Char(',')), QString::fromLatin1(c.calls)) << c.key;
    }
}

TEST_F(SearchFieldTest, CtrlBackspaceAsksTheOwnerBeforeDeletingToTheStart)
{
    field.setText(QStringLiteral("open files"));
    // The caret sits after "open". Deleting to the start removes those 4 characters and leaves "
    // files".
    field.setCursorPosition(4);
    deleteAnswer = true;
    key(Qt::Key_Backspace, Qt::ControlModifier);
    // The owner answered true, so the field deleted nothing.
    EXPECT_EQ(field.text(), QStringLiteral("open files"));
    deleteAnswer = false;
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral(" files"));
    EXPECT_EQ(calls, QStringList({QStringLiteral("delete"), QStringLiteral("delete")}));
}

TEST_F(SearchFieldTest, TheModelsQueryReplacesOnlyADifferentText)
{
    field.setText(QStringLiteral("calc"));
    // The caret is left at 2, so any replacement of the text would show up as a moved caret.
    field.setCursorPosition(2);
    field.setQuery(QStringLiteral("calc"));
    EXPECT_EQ(field.cursorPosition(), 2);
    field.setQuery(QStringLiteral("older query"));
    EXPECT_EQ(field.text(), QStringLiteral("older query"));
    // Text set from the model is not reported as an edit.
    EXPECT_TRUE(edits.isEmpty());

    // The typed "a" lands after "older query", where the replacement left the caret, and this time
    // it is reported as an edit.
    key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(edits, QStringList{QStringLiteral("older querya")});
}

TEST(SearchFieldHandle, FocusesTheFieldWithTheCaretAtTheEnd)
{
    QWidget window;
    auto* field = new SearchField(&window);
    field->setText(QStringLiteral("hello"));
    field->selectAll();
    SearchFieldHandle handle;
    handle.setField(field);
    window.show();
    handle.focus();
    EXPECT_FALSE(field->hasSelectedText());
    // 5 is the length of "hello": the caret is put at the end and the selection is cleared.
    EXPECT_EQ(field->cursorPosition(), 5);
    delete field;
    handle.focus(); // the field is gone: nothing happens
    // Once the field is deleted, the handle reports nullptr and focus() does nothing.
    EXPECT_EQ(handle.field(), nullptr);
}

} // namespace
} // namespace pelko
