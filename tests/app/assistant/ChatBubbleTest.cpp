// The Ask screen's building blocks: starter chips two to a row, and a message bubble that shows
// "Thinking…" until a reply has text, its buttons only for a reply with text, and text that
// wraps at the width it is given, whatever the text is.
#include "app/Assistant/ChatBubble.h"
#include "app/Assistant/FlowChips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(FlowChips, LaysOutTwoChipsARowAndRunsTheClickedOne)
{
    struct Case {
        int count;
        std::vector<QStringList> rows;
    };
    // Chips go two to a row, so an odd count leaves one chip alone on the last row: 3 gives rows
    // of 2 and 1, 5 gives 2, 2 and 1.
    const Case cases[] = {
        {0, {}},
        {1, {{"c0"}}},
        {3, {{"c0", "c1"}, {"c2"}}},
        {5, {{"c0", "c1"}, {"c2", "c3"}, {"c4"}}},
    };
    for (const Case& c : cases) {
        QStringList ran;
        std::vector<FlowChips::Item> items;
        for (int i = 0; i < c.count; ++i) {
            const QString label = QStringLiteral("c%1").arg(i);
            // The callback captures the label by value, so each chip records its own label even
            // though the loop variable changes.
            items.push_back({label, label, QStringLiteral("lightbulb"), [&ran, label] { ran << label; }});
        }
        FlowChips chips(items, nullptr);
        EXPECT_EQ(chips.rows(), c.rows) << c.count;
        // With no chips there is no button to click.
        if (c.count == 0)
            continue;
        // The lookup by name relies on each chip's button carrying the item's id as its object
        // name.
        auto* last = chips.findChild<QAbstractButton*>(QStringLiteral("c%1").arg(c.count - 1));
        ASSERT_NE(last, nullptr);
        QTest::mouseClick(last, Qt::LeftButton);
        EXPECT_EQ(ran, QStringList{QStringLiteral("c%1").arg(c.count - 1)});
    }
}

TEST(FlowChips, AChipMayReplaceTheChipsFromItsOwnClick)
{
    // The pointer is filled in after construction; the callbacks capture it by reference, so they
    // see the owner by the time a click happens.
    FlowChips* chips = nullptr;
    int clicks = 0;
    auto item = [&](const QString& id) {
        return FlowChips::Item{id, id, QString(), [&] {
                                   ++clicks;
                                   // The click handler replaces all the chips, including the one
                                   // whose click is still running.
                                   chips->setItems({FlowChips::Item{QStringLiteral("new"), QStringLiteral("new"), QString(), {}}});
                               }};
    };
    FlowChips owner({item(QStringLiteral("a")), item(QStringLiteral("b"))}, nullptr);
    chips = &owner;
    QTest::mouseClick(owner.findChild<QAbstractButton*>(QStringLiteral("a")), Qt::LeftButton);
    // Flushes any deletion deferred during the click, so the checks run after the replaced buttons
    // are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(owner.rows(), std::vector<QStringList>{{QStringLiteral("new")}});
}

struct BubbleCalls {
    QStringList copied;
    QStringList pasted;
};

// The lambdas capture calls by reference, so the BubbleCalls must outlive every bubble built from
// these actions.
ChatBubble::Actions actionsInto(BubbleCalls& calls)
{
    return ChatBubble::Actions{
        .copy = [&calls](const QString& text) { calls.copied << text; },
        .paste = [&calls](const QString& text) { calls.pasted << text; },
        .pasteLabel = [] { return QStringLiteral("Paste to Text Editor"); },
        .symbols = nullptr,
    };
}

TEST(ChatBubble, ThinkingUntilTheReplyHasTextThenItsButtons)
{
    BubbleCalls calls;
    ChatBubble reply(ChatBubble::Role::assistant, actionsInto(calls));
    // The second argument marks the reply as still streaming; empty text while streaming shows
    // "Thinking…" and no buttons.
    reply.setContent(QString(), true);
    EXPECT_TRUE(reply.showsThinking());
    EXPECT_FALSE(reply.showsActions());

    reply.setContent(QStringLiteral("Hel"), true); // still streaming
    EXPECT_FALSE(reply.showsThinking());
    EXPECT_TRUE(reply.showsActions());
    EXPECT_EQ(reply.pasteButton()->text(), QStringLiteral("Paste to Text Editor"));
    reply.setContent(QStringLiteral("Hello there"), false);
    QTest::mouseClick(reply.copyButton(), Qt::LeftButton);
    QTest::mouseClick(reply.pasteButton(), Qt::LeftButton);
    EXPECT_EQ(calls.copied, QStringList{QStringLiteral("Hello there")});
    EXPECT_EQ(calls.pasted, QStringList{QStringLiteral("Hello there")});

    ChatBubble user(ChatBubble::Role::user, actionsInto(calls));
    user.setContent(QStringLiteral("Hi"), true);
    EXPECT_FALSE(user.showsActions());
    EXPECT_FALSE(user.showsThinking());
    ChatBubble stopped(ChatBubble::Role::assistant, actionsInto(calls));
    // An empty reply that is no longer streaming shows neither "Thinking…" nor buttons.
    stopped.setContent(QString(), false);
    EXPECT_FALSE(stopped.showsThinking());
    EXPECT_FALSE(stopped.showsActions());
}

TEST(ChatBubble, TextWrapsAtTheGivenWidthAndGrowsToItsFullHeight)
{
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"one long word", QString(5000, QLatin1Char('x'))},
        {"right to left and mixed", QStringLiteral("مرحبا بالعالم hello עולם ").repeated(100)},
        {"emoji sequences", QStringLiteral("👩🏽‍💻👨‍👩‍👧‍👦🏳️‍🌈").repeated(300)},
        {"half a megabyte", QStringLiteral("A line of a long reply that goes on.\n").repeated(512 * 1024 / 37)},
    };
    BubbleCalls calls;
    for (const Case& c : cases) {
        QWidget row;
        auto* line = new QHBoxLayout(&row);
        auto* bubble = new ChatBubble(ChatBubble::Role::assistant, actionsInto(calls), &row);
        line->addWidget(bubble);
        // The spacing leaves the bubble less than the row's 500 pixels, so it must wrap to a
        // narrower width than the row.
        line->addSpacing(30);
        row.resize(500, 100);
        row.show();
        bubble->setContent(c.text, false);
        line->activate();
        QCoreApplication::processEvents();
        EXPECT_LE(bubble->width(), 500) << c.name;
        // The extra pixel allows for the document width being a fractional value.
        EXPECT_LE(bubble->body()->document()->size().width(), bubble->body()->viewport()->width() + 1) << c.name;
        EXPECT_GE(bubble->body()->height(), int(bubble->body()->document()->size().height())) << c.name;
        // U+200B is stripped before comparing, so any zero-width break the body adds does not
        // count, while the copy below must equal the text exactly.
        EXPECT_EQ(bubble->body()->document()->toPlainText().remove(QChar(0x200B)), c.text) << c.name;
        bubble->body()->selectAll();
        bubble->body()->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), c.text) << c.name << ": a copy is the message as it came";
    }
}

TEST(ChatBubble, AGrowingReplyIsAppendedAndAReplacedOneIsRewritten)
{
    BubbleCalls calls;
    ChatBubble reply(ChatBubble::Role::assistant, actionsInto(calls));
    reply.resize(400, 100);
    reply.show();
    reply.setContent(QStringLiteral("Hello"), true);
    QTextCursor selection(reply.body()->document());
    selection.setPosition(0);
    // Selects the first five characters, "Hello".
    selection.setPosition(5, QTextCursor::KeepAnchor);
    reply.body()->setTextCursor(selection);
    reply.setContent(QStringLiteral("Hello, world\nand more"), true);
    // Growing the text appends to it, so the reader's selection of "Hello" survives.
    EXPECT_EQ(reply.body()->textCursor().selectedText(), QStringLiteral("Hello")) << "growth keeps a selection";
    EXPECT_EQ(reply.body()->document()->toPlainText(), QStringLiteral("Hello, world\nand more"));
    reply.setContent(QStringLiteral("Something else"), false);
    // Text that no longer starts with the old text is rewritten in full.
    EXPECT_EQ(reply.body()->document()->toPlainText(), QStringLiteral("Something else"));
}

// A long paragraph that grows is laid out in pieces, cut only where its lines break anyway: it
// stands exactly as the same text given whole, at its width and after the width changes, and a
// selection across a cut copies as the one paragraph it is.
TEST(ChatBubble, AGrowingLongParagraphLooksAndCopiesAsTheTextGivenWhole)
{
    QString full;
    // Repeats the sentence until the paragraph reaches at least 40 KiB, then adds a short second
    // paragraph.
    while (full.size() < 40 * 1024)
        full += QStringLiteral("The assistant explains the error step by step, naming the file and the line. ");
    full += QStringLiteral("\n\nA short last paragraph.");

    ChatBubble grown(ChatBubble::Role::assistant, ChatBubble::Actions{});
    grown.resize(600, 100);
    grown.show();
    // Feeding 1 KiB steps while streaming is what makes the long paragraph grow in pieces.
    for (int size = 1024; size < full.size(); size += 1024)
        grown.setContent(full.left(size), true);
    grown.setContent(full, true);
    // The text given whole has three blocks (the long paragraph, the empty line, the short one),
    // so more than three means the long paragraph was cut.
    ASSERT_GT(grown.body()->document()->blockCount(), 3) << "the long paragraph is cut";

    for (const int width : {600, 420}) {
        SCOPED_TRACE(width);
        grown.resize(width, 100);
        ChatBubble whole(ChatBubble::Role::assistant, ChatBubble::Actions{});
        whole.resize(width, 100);
        whole.show();
        whole.setContent(full, true);
        // Both bubbles are measured at the same viewport width, so equal heights mean the same
        // layout at 600 and again after the change to 420.
        const int textWidth = grown.body()->viewport()->width();
        ASSERT_EQ(whole.body()->viewport()->width(), textWidth);
        EXPECT_EQ(grown.body()->heightAt(textWidth), whole.body()->heightAt(textWidth));
    }

    // A selection across the cuts copies the paragraph as it came.
    const QString paragraph = full.left(full.indexOf(QLatin1Char('\n')));
    ChatBubble streaming(ChatBubble::Role::assistant, ChatBubble::Actions{});
    streaming.resize(600, 100);
    streaming.show();
    for (int size = 1024; size < paragraph.size(); size += 1024)
        streaming.setContent(paragraph.left(size), true);
    streaming.setContent(paragraph, true);
    // More than one block for a single paragraph shows that it was cut.
    ASSERT_GT(streaming.body()->document()->blockCount(), 1);
    streaming.body()->selectAll();
    streaming.body()->copy();
    // Copying across the cuts must give the paragraph with no line breaks added at the cuts.
    EXPECT_EQ(QApplication::clipboard()->text(), paragraph);
}

} // namespace
} // namespace pelko
