// The chat composer: Return sends and Shift+Return breaks the line, Escape cancels, a pre-edit
// of an input method is no message (Return only ends it), the query replaces the text only when
// it differs, plain text only, and the palette's focus handle prefers the composer while shown.
#include "app/Assistant/ChatComposer.h"
#include "app/Panel/SearchField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// gtest builds a fresh fixture for each test, so every test starts with an empty composer and zero
// counters. The three callbacks only record what the composer reports, so expectations compare
// counts and texts rather than inspect the composer.
class ChatComposerTest : public ::testing::Test {
protected:
    // The window is the composer's parent, so Qt deletes the composer together with the window.
    QWidget window;
    // The composer registers itself with this handle on construction; no search field is set on it
    // here.
    SearchFieldHandle handle;
    ChatComposer* composer = nullptr;
    // Every text the composer reports through onTextEdited, in order. Tests clear it before a step
    // so that only later reports are counted.
    QStringList edits;
    int submits = 0;
    int cancels = 0;

    void SetUp() override
    {
        // The composer gets the same 640 by 62 size; the paste test later relies on the height
        // staying 62.
        window.resize(640, 62);
        composer = new ChatComposer(handle, &window);
        composer->resize(640, 62);
        composer->onTextEdited = [this](const QString& text) { edits << text; };
        composer->onSubmit = [this] { ++submits; };
        composer->onCancel = [this] { ++cancels; };
    }

    // Sends an input method event directly to the composer. A non-empty preedit starts or updates
    // a composition. An empty preedit with a commit string ends it with that text, as the input
    // method itself would.
    void compose(const QString& preedit, const QString& commit = {})
    {
        QInputMethodEvent event(preedit, {});
        // The commit string is left unset when empty, so compose(preedit) alone only changes the
        // pre-edit.
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QApplication::sendEvent(composer, &event);
    }
};

TEST_F(ChatComposerTest, ReturnSendsShiftReturnBreaksTheLineEscapeCancels)
{
    // Typing "hi", then Shift+Return, then "there" yields "hi\nthere" with no submit. The last
    // edit report carries the whole text, newline included.
    QTest::keyClicks(composer, QStringLiteral("hi"));
    QTest::keyClick(composer, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(submits, 0);
    QTest::keyClicks(composer, QStringLiteral("there"));
    EXPECT_EQ(composer->toPlainText(), QStringLiteral("hi\nthere"));
    EXPECT_EQ(edits.last(), QStringLiteral("hi\nthere"));

    // Snapshot of the edit count, so the test can show that Return and Enter report nothing.
    const int editsBefore = int(edits.size());
    QTest::keyClick(composer, Qt::Key_Return);
    // Keypad Enter is handled like Return, so this is the second submit.
    QTest::keyClick(composer, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(submits, 2);
    EXPECT_EQ(composer->toPlainText(), QStringLiteral("hi\nthere")) << "Return inserts nothing";
    EXPECT_EQ(edits.size(), editsBefore);

    // Escape fires onCancel once and leaves the submit count at 2.
    QTest::keyClick(composer, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(submits, 2);
}

TEST_F(ChatComposerTest, APreEditIsNoMessageAndReturnOnlyCommitsIt)
{
    QTest::keyClicks(composer, QStringLiteral("a "));
    edits.clear();
    // After typing "a ", the held "nih" makes the composer compose. No edit is reported, because a
    // pre-edit is not yet text.
    compose(QStringLiteral("nih"));
    EXPECT_TRUE(composer->isComposing());
    EXPECT_TRUE(edits.isEmpty());

    // The model's query does not overwrite a composition.
    composer->setText(QStringLiteral("a "));
    // Neither the equal text nor a different one replaces the text while a composition is pending.
    composer->setText(QStringLiteral("something else"));
    EXPECT_TRUE(composer->isComposing());

    // Return while composing commits "nih" instead of sending. So submits stays 0 and exactly one
    // edit, "a nih", is reported.
    QTest::keyClick(composer, Qt::Key_Return);
    EXPECT_EQ(submits, 0);
    EXPECT_FALSE(composer->isComposing());
    EXPECT_EQ(composer->toPlainText(), QStringLiteral("a nih"));
    EXPECT_EQ(edits, QStringList{QStringLiteral("a nih")});

    // A composition ended by the input method itself is reported like typing.
    compose(QStringLiteral("ka"));
    // An empty preedit with commit "か" ends the "ka" composition. The report appends the committed
    // character to "a nih", and the next Return submits because nothing is pending.
    compose(QString(), QStringLiteral("か"));
    EXPECT_EQ(edits.last(), QStringLiteral("a nihか"));
    QTest::keyClick(composer, Qt::Key_Return);
    EXPECT_EQ(submits, 1);
}

TEST_F(ChatComposerTest, TheQueryReplacesTheTextOnlyWhenItDiffers)
{
    QTest::keyClicks(composer, QStringLiteral("hello world"));
    QTextCursor caret = composer->textCursor();
    // Puts the caret at 5, between "hello" and " world", so a no-op setText can be shown to leave
    // it there.
    caret.setPosition(5);
    composer->setTextCursor(caret);
    edits.clear();

    composer->setText(QStringLiteral("hello world"));
    EXPECT_EQ(composer->textCursor().position(), 5) << "an equal text keeps the caret";

    composer->setText(QString()); // the model cleared its query after sending
    EXPECT_TRUE(composer->toPlainText().isEmpty());
    composer->setText(QStringLiteral("Summarize this:")); // a starter
    EXPECT_EQ(composer->toPlainText(), QStringLiteral("Summarize this:"));
    EXPECT_TRUE(edits.isEmpty()) << "the model's own text is not reported back";
    // Typing after a model-set text reports the whole text, starter plus the typed x, as one edit.
    QTest::keyClick(composer, Qt::Key_X);
    EXPECT_EQ(edits, QStringList{QStringLiteral("Summarize this:x")});
}

TEST_F(ChatComposerTest, PastesPlainTextOnlyAndKeepsAMegabyte)
{
    // QClipboard takes ownership of the mime data. It carries both HTML with bold and italic and a
    // plain version; the composer must keep only the plain version.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>bold</b> <i>text</i>"));
    rich->setText(QStringLiteral("bold text"));
    QApplication::clipboard()->setMimeData(rich);
    composer->paste();
    EXPECT_EQ(composer->toPlainText(), QStringLiteral("bold text"));
    // No bold weight appears in the document's HTML, so no formatting came through.
    EXPECT_FALSE(composer->document()->toHtml().contains(QStringLiteral("font-weight:700")));

    composer->clear();
    edits.clear();
    QString big;
    // Appends numbered lines until the text reaches 1024 * 1024 characters. The loop stops after
    // the line that crosses that mark, so big ends slightly over a megabyte.
    for (int line = 0; big.size() < 1024 * 1024; ++line)
        big += QStringLiteral("Line %1 of a pasted log, with some words to wrap around the edge.\n").arg(line);
    QApplication::clipboard()->setText(big);
    composer->paste();
    // A megabyte paste is one edit report carrying the full text, not a truncated one.
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.first().size(), big.size());
    EXPECT_EQ(composer->height(), 62) << "longer text scrolls inside the editor";
}

TEST_F(ChatComposerTest, HardTextWrapsInsideTheEditor)
{
    // The window is shown so the viewport has a real width and scroll bar visibility means
    // something.
    window.show();
    struct Case {
        const char* name;
        QString text;
    };
    // The cases are a 3000-character word with no break point, repeated mixed right-to-left and
    // English text, and 200 repetitions of joined emoji sequences.
    const Case cases[] = {
        {"one long word", QString(3000, QLatin1Char('w'))},
        {"right to left", QStringLiteral("שלום עולם, هذا نص عربي طويل mixed with English ") .repeated(20)},
        {"emoji sequences", QStringLiteral("👩🏽‍💻🏳️‍🌈👨‍👩‍👧‍👦").repeated(200)},
    };
    for (const Case& c : cases) {
        composer->setText(c.text);
        EXPECT_EQ(composer->toPlainText(), c.text) << c.name;
        // The one pixel of slack absorbs rounding between the document's fractional width and the
        // viewport's integer width.
        EXPECT_LE(composer->document()->size().width(), composer->viewport()->width() + 1) << c.name;
        EXPECT_FALSE(composer->horizontalScrollBar()->isVisible()) << c.name;
    }
}

TEST(ChatComposerFocus, TheHandlePrefersTheShownComposerAndFallsBackToTheField)
{
    QWidget window;
    auto* field = new SearchField(&window);
    SearchFieldHandle handle;
    // The field is registered first. The composer built next registers itself on the same handle
    // without removing the field.
    handle.setField(field);
    auto* composer = new ChatComposer(handle, &window);
    EXPECT_EQ(handle.composer(), composer);
    EXPECT_EQ(handle.field(), field) << "the field stays registered beneath the composer";
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents(); // the composer's own focus request
    EXPECT_TRUE(composer->hasFocus());

    composer->hide(); // the chat screen went away
    // With the composer hidden, focus() falls back to the registered field.
    handle.focus();
    EXPECT_TRUE(field->hasFocus());
    composer->show();
    handle.focus();
    EXPECT_TRUE(composer->hasFocus());
    // Deleting the composer unregisters it, so the handle reports no composer and focus() goes to
    // the field again.
    delete composer;
    EXPECT_EQ(handle.composer(), nullptr);
    handle.focus();
    EXPECT_TRUE(field->hasFocus());
}

} // namespace
} // namespace pelko
