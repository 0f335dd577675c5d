// The Ask screen's body through what it shows: one table over its states, the list following
// the latest message, the recent chats, the starters, and what its buttons and keys call.
#include "app/Assistant/ChatBubble.h"
#include "app/Assistant/ChatComposer.h"
#include "app/Assistant/FlowChips.h"
#include "app/assistant/ChatScreenFixture.h"
#include "support/EventWait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Fixture = test::ChatScreenFixture;
using Role = AssistantConversation::Message::Role;

// Each case builds its own fixture, with ready choosing local or setup, then shows it, runs
// prepare and syncs. The same checks run on every case: hint, empty state, send or stop, bubble
// count, the last bubble, composer text, status and placeholder.
TEST(ChatView, EachStateShowsItsOwnControls)
{
    struct Case {
        const char* name;
        bool ready;
        std::function<void(Fixture&)> prepare;
        bool setupHint;
        bool emptyState;
        bool send;
        bool sendEnabled;
        int bubbles;
        bool thinking;    // the last bubble
        bool replyButtons; // the last bubble
        // Status defaults to false, so cases that leave it out expect an empty status text.
        bool status = false;
    };
    const Case cases[] = {
        {"not ready, a send refused", false,
         [](Fixture& f) {
             // Not ready: the submit is refused, yet the draft stays in the query. Send therefore
             // remains visible and enabled, with no bubbles, the setup hint, and a status text.
             f.model->setQuery(QStringLiteral("my draft"));
             f.model->submit();
         },
         true, true, true, true, 0, false, false, true},
        {"empty", true, [](Fixture&) {}, false, true, true, false, 0, false, false},
        {"empty, blanks typed", true, [](Fixture& f) { f.model->setQuery(QStringLiteral("  \n\t ")); },
         false, true, true, false, 0, false, false},
        {"chatting", true,
         [](Fixture& f) {
             // Two restored messages give two bubbles, with reply buttons on the assistant's.
             f.chat().restore({Fixture::message(Role::user, QStringLiteral("Hi")),
                                      Fixture::message(Role::assistant, QStringLiteral("Hello!"))});
         },
         false, false, true, false, 2, false, true},
        {"streaming, nothing yet", true, [](Fixture& f) { f.ask(QStringLiteral("Hi")); },
         false, false, false, false, 2, true, false, true},
        {"streaming, first piece", true,
         [](Fixture& f) {
             f.ask(QStringLiteral("Hi"));
             // The first streamed piece replaces the thinking indicator with text and shows the
             // reply buttons, while stop stays up.
             f.engine.last().yield(QStringLiteral("Hel"));
         },
         false, false, false, false, 2, false, true, true},
        {"failed", true,
         [](Fixture& f) {
             f.ask(QStringLiteral("Hi"));
             // A failed reply leaves only the user's bubble and brings send back. The status text
             // equals the chat's error, which the error check below compares.
             f.engine.last().fail(AssistantError::failure(QStringLiteral("The server is gone")));
         },
         false, false, true, false, 1, false, false, true},
    };
    for (const Case& c : cases) {
        Fixture f(c.ready);
        f.show();
        c.prepare(f);
        f.view->syncNow();
        ChatView& v = *f.view;
        EXPECT_EQ(v.showsSetupHint(), c.setupHint) << c.name;
        EXPECT_EQ(v.showsEmptyState(), c.emptyState) << c.name;
        // Send and stop are exclusive: exactly one of them is visible in every case.
        EXPECT_EQ(v.sendButton()->isVisible(), c.send) << c.name;
        EXPECT_EQ(v.stopButton()->isVisible(), !c.send) << c.name;
        // Send's enabled state is only meaningful while it is visible.
        if (c.send) {
            EXPECT_EQ(v.sendButton()->isEnabled(), c.sendEnabled) << c.name;
        }
        ASSERT_EQ(int(v.bubbles().size()), c.bubbles) << c.name;
        if (c.bubbles > 0) {
            EXPECT_EQ(v.bubbles().back()->showsThinking(), c.thinking) << c.name;
            EXPECT_EQ(v.bubbles().back()->showsActions(), c.replyButtons) << c.name;
        }
        // The composer always shows the model's query, whatever the state.
        EXPECT_EQ(v.composer().toPlainText(), f.model->query()) << c.name;
        EXPECT_EQ(!v.statusText().isEmpty(), c.status) << c.name << ": " << v.statusText().toStdString();
        if (f.chat().error()) {
            EXPECT_EQ(v.statusText(), *f.chat().error()) << c.name;
        }
        EXPECT_EQ(v.showsPlaceholder(), f.model->query().isEmpty()) << c.name;
    }
}

TEST(ChatView, TheSendersAreYouAndTheAssistantsName)
{
    Fixture f;
    f.show();
    f.chat().restore({Fixture::message(Role::user, QStringLiteral("Hi")),
                             Fixture::message(Role::assistant, QStringLiteral("Hello!"))});
    f.view->syncNow();
    const std::vector<ChatBubble*> bubbles = f.view->bubbles();
    ASSERT_EQ(bubbles.size(), 2u);
    // Reads the first QLabel found in each bubble as its sender: "You" for the user and the
    // router's name for the assistant.
    EXPECT_EQ(bubbles[0]->findChild<QLabel*>()->text(), QStringLiteral("You"));
    EXPECT_EQ(bubbles[1]->findChild<QLabel*>()->text(), f.router->name());
}

TEST(ChatView, FollowsTheLatestMessageUntilScrolledUp)
{
    Fixture f;
    std::vector<AssistantConversation::Message> earlier;
    // Twelve messages alternate, with even indexes from the user and odd ones from the assistant,
    // long enough to overflow the list.
    for (int i = 0; i < 12; ++i)
        earlier.push_back(Fixture::message(i % 2 ? Role::assistant : Role::user,
                                           QStringLiteral("Message %1 with enough words to take a line or two.").arg(i)));
    f.chat().restore(earlier);
    f.show();
    QScrollBar& bar = *f.view->list().verticalScrollBar();
    // The test waits until layout has produced a scroll range and the list sits at its bottom.
    ASSERT_TRUE(test::processEventsUntil([&] { return bar.maximum() > 0 && bar.value() == bar.maximum(); }));
    EXPECT_TRUE(f.view->followLatest());

    f.ask(QStringLiteral("Tell me more"));
    f.engine.last().yield(QStringLiteral("A first line."));
    // A new question and its first piece keep the list pinned to the bottom.
    ASSERT_TRUE(test::processEventsUntil([&] { return bar.value() == bar.maximum(); }));

    // Scrolled up, the growing reply leaves the list where it is.
    bar.setValue(0);
    EXPECT_FALSE(f.view->followLatest());
    const int before = bar.maximum();
    QString reply = QStringLiteral("A first line.");
    for (int i = 0; i < 20; ++i)
        f.engine.last().yield(reply += QStringLiteral("\nAnother line of the growing reply."));
    ASSERT_TRUE(test::processEventsUntil([&] { return bar.maximum() > before; }));
    // The range grew, yet the position stayed at the top.
    EXPECT_EQ(bar.value(), 0);
    f.engine.last().finish();

    // A new message brings it down.
    f.ask(QStringLiteral("And then?"));
    ASSERT_TRUE(test::processEventsUntil([&] { return bar.value() == bar.maximum(); }));
    EXPECT_TRUE(f.view->followLatest());

    // Scrolling back down to the end resumes following.
    bar.setValue(0);
    EXPECT_FALSE(f.view->followLatest());
    // Returning to the maximum turns following back on without a new message.
    bar.setValue(bar.maximum());
    EXPECT_TRUE(f.view->followLatest());
    const int atEnd = bar.maximum();
    f.engine.last().yield(QStringLiteral("Line\n").repeated(30));
    // Thirty more lines grow the range, and the list follows them down.
    ASSERT_TRUE(test::processEventsUntil([&] { return bar.maximum() > atEnd && bar.value() == bar.maximum(); }));
}

TEST(ChatView, ElementsThatComeTogetherAreDrawnOnce)
{
    Fixture f;
    f.show();
    f.ask(QStringLiteral("Count"));
    f.engine.last().yield(QStringLiteral("1"));
    f.view->syncNow();
    ChatBubble* reply = f.view->bubbles().back();
    QString text = QStringLiteral("1");
    int layouts = 0;
    // Counts document changes on the reply's body after its first piece was drawn.
    QObject::connect(reply->body()->document(), &QTextDocument::contentsChanged, reply, [&layouts] { ++layouts; });
    for (int i = 2; i <= 50; ++i)
        f.engine.last().yield(text += QStringLiteral(", %1").arg(i));
    EXPECT_EQ(reply->text(), QStringLiteral("1")) << "nothing is drawn before the next frame";
    ASSERT_TRUE(test::processEventsUntil([&] { return reply->text() == text; }));
    // Redrawing on every yield would give 49 changes, but the text drawn at the next frame causes
    // exactly one.
    EXPECT_EQ(layouts, 1) << "fifty elements, one update of the bubble";
}

TEST(ChatView, ShowsAtMostFiveRecentChatsWithTheirDates)
{
    Fixture empty;
    empty.show();
    EXPECT_TRUE(empty.view->recentChats().isEmpty());
    // With no archived chats, neither the heading nor a resumed-chat label is visible.
    for (QLabel* label : empty.view->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisible() && (label->text() == QStringLiteral("Recent chats") ||
                                             label->text().startsWith(QStringLiteral("A resumed chat"))));

    Fixture f;
    // Seven chats are archived one second apart. Newest first and capped at five, the list shows
    // Chat 7 down to Chat 3 and drops 1 and 2.
    for (int i = 1; i <= 7; ++i) {
        f.history.archive({Fixture::message(Role::user, QStringLiteral("Chat %1").arg(i)),
                           Fixture::message(Role::assistant, QStringLiteral("Answer %1").arg(i))});
        f.clock.advance(std::chrono::seconds(1));
    }
    f.show();
    EXPECT_EQ(f.view->recentChats(),
              QStringList({QStringLiteral("Chat 7"), QStringLiteral("Chat 6"), QStringLiteral("Chat 5"),
                           QStringLiteral("Chat 4"), QStringLiteral("Chat 3")}));
    bool heading = false;
    for (QLabel* label : f.view->findChildren<QLabel*>())
        heading = heading || (label->isVisible() && label->text() == QStringLiteral("Recent chats"));
    EXPECT_TRUE(heading);
}

TEST(ChatView, ResumingAChatShowsItsWordsWithAFreshContext)
{
    Fixture f;
    f.history.archive({Fixture::message(Role::user, QStringLiteral("Old question")),
                       Fixture::message(Role::assistant, QStringLiteral("Old answer"))});
    f.show();
    ASSERT_EQ(f.view->recentChats().size(), 1);
    int layouts = 0;
    // Counts the model's layout-change callbacks, to show the panel resizes for the resumed
    // content.
    f.model->onLayoutChange = [&layouts] { ++layouts; };
    const int resets = f.engine.resets;
    // Clicking the first recent chat resets the engines and restores its two messages as bubbles.
    // It also removes the chat from the history and marks the conversation as restored.
    QTest::mouseClick(f.view->recentChat(0), Qt::LeftButton);
    f.view->syncNow();
    EXPECT_GT(f.engine.resets, resets) << "every engine forgets its context";
    ASSERT_EQ(f.view->bubbles().size(), 2u);
    EXPECT_EQ(f.view->bubbles()[0]->text(), QStringLiteral("Old question"));
    EXPECT_TRUE(f.history.all().empty());
    EXPECT_GE(layouts, 1) << "the panel fits its new content";
    EXPECT_FALSE(f.view->showsEmptyState());
    EXPECT_TRUE(f.chat().isRestored());
}

TEST(ChatView, TheStartersAreChipsTwoARow)
{
    Fixture f;
    f.show();
    // Rows come back as the chips' texts. Rows of 2, 2 and 1 mean five starters laid two per row.
    const std::vector<QStringList> rows = f.view->starters().rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 2);
    EXPECT_EQ(rows[1].size(), 2);
    EXPECT_EQ(rows[2].size(), 1);
}

TEST(ChatView, AStarterSendsItsPromptWithTheClipboardText)
{
    struct Case {
        const char* name;
        std::optional<QString> clipboardText; // none: an image only
        bool ready;
        QString sent;
    };
    // Clipboard text follows the summarize prompt after a blank line. Blank-only text or an
    // image-only clipboard leaves the prompt bare. When not ready, the same composed text stays in
    // the composer instead of being sent.
    const Case cases[] = {
        {"text", QStringLiteral("abc"), true, QStringLiteral("Summarize this in a few short sentences:\n\nabc")},
        {"blanks", QStringLiteral("  \n "), true, QStringLiteral("Summarize this in a few short sentences:")},
        {"an image", std::nullopt, true, QStringLiteral("Summarize this in a few short sentences:")},
        {"not ready", QStringLiteral("abc"), false, QStringLiteral("Summarize this in a few short sentences:\n\nabc")},
    };
    for (const Case& c : cases) {
        Fixture f(c.ready);
        if (c.clipboardText) {
            f.clipboard.setText(*c.clipboardText);
        } else {
            // The clipboard holds a single image/png entry and no text.
            f.clipboard.setData(ClipboardData{{QStringLiteral("image/png"), QByteArray("\x89PNG", 4)}});
        }
        f.show();
        // The chip is found by its object name "summarize".
        auto* chip = f.view->starters().findChild<QAbstractButton*>(QStringLiteral("summarize"));
        ASSERT_NE(chip, nullptr) << c.name;
        QTest::mouseClick(chip, Qt::LeftButton);
        f.view->syncNow();
        if (c.ready) {
            ASSERT_FALSE(f.chat().messages().empty()) << c.name;
            // Comparing as std::string makes a failure print the texts readably.
            EXPECT_EQ(f.chat().messages().front().text.toStdString(), c.sent.toStdString()) << c.name;
            EXPECT_EQ(f.engine.prompts().value(0).toStdString(), c.sent.toStdString()) << c.name;
        } else {
            EXPECT_TRUE(f.chat().messages().empty()) << c.name << ": refused";
            EXPECT_EQ(f.view->composer().toPlainText().toStdString(), c.sent.toStdString()) << c.name << ": the text stays in the composer";
            EXPECT_FALSE(f.view->statusText().isEmpty()) << c.name;
        }
        // Focus is only required when the window is active, since an inactive window's widgets
        // cannot hold focus.
        EXPECT_TRUE(f.view->composer().hasFocus() || !f.window.isActiveWindow()) << c.name;
    }
}

TEST(ChatView, WhileAReplyStreamsReturnWaitsAndStopLetsTheTextGo)
{
    Fixture f;
    f.show();
    f.ask(QStringLiteral("First"));
    ChatComposer& composer = f.view->composer();
    QTest::keyClicks(&composer, QStringLiteral("second"));
    // Return while the first reply streams sends nothing: still one prompt, and "second" stays in
    // the composer.
    QTest::keyClick(&composer, Qt::Key_Return);
    f.view->syncNow();
    EXPECT_EQ(f.engine.prompts().size(), 1);
    EXPECT_EQ(composer.toPlainText(), QStringLiteral("second"));
    ASSERT_TRUE(f.view->stopButton()->isVisible());
    // Stop ends loading and brings send back. Clicking send then sends the waiting "second" as the
    // second prompt and clears the composer.
    QTest::mouseClick(f.view->stopButton(), Qt::LeftButton);
    f.view->syncNow();
    EXPECT_FALSE(f.chat().isLoading());
    ASSERT_TRUE(f.view->sendButton()->isVisible());
    QTest::mouseClick(f.view->sendButton(), Qt::LeftButton);
    f.view->syncNow();
    EXPECT_EQ(f.engine.prompts().size(), 2);
    EXPECT_TRUE(composer.toPlainText().isEmpty());
}

TEST(ChatView, TheSetupHintStoresThePageAndOpensSettings)
{
    Fixture f(false);
    f.show();
    // The setup button stores "assistant" as the settings tab, then calls openSettings exactly
    // once.
    QTest::mouseClick(f.view->setupButton(), Qt::LeftButton);
    EXPECT_EQ(f.prefs.stringValue(QStringLiteral("settingsTab")), QStringLiteral("assistant"));
    EXPECT_EQ(f.settingsOpened, 1);
}

TEST(ChatView, CopyAndPasteAReply)
{
    Fixture f;
    f.show();
    f.chat().restore({Fixture::message(Role::user, QStringLiteral("Hi")),
                             Fixture::message(Role::assistant, QStringLiteral("Hello!"))});
    f.view->syncNow();
    ChatBubble& reply = *f.view->bubbles().back();
    EXPECT_EQ(reply.pasteButton()->text(), f.paster->primaryLabel());
    // Copy puts the reply on the clipboard without typing anything.
    QTest::mouseClick(reply.copyButton(), Qt::LeftButton);
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("Hello!"));
    EXPECT_EQ(f.pastes, 0);
    f.clipboard.setText(QStringLiteral("something else"));
    // Paste writes the reply to the clipboard over what it held, then types once.
    QTest::mouseClick(reply.pasteButton(), Qt::LeftButton);
    EXPECT_EQ(f.clipboard.text(), QStringLiteral("Hello!"));
    EXPECT_EQ(f.pastes, 1);

    // With the clipboard unavailable, paste types nothing and shows the unavailability reason as
    // the model's status message.
    f.clipboard.setAvailability(Availability::no(QStringLiteral("This needs an X11 session.")));
    QTest::mouseClick(reply.pasteButton(), Qt::LeftButton);
    EXPECT_EQ(f.pastes, 1) << "nothing is typed when the text did not reach the clipboard";
    EXPECT_EQ(f.model->statusMessage(), QStringLiteral("This needs an X11 session."));
}

TEST(ChatView, TheComposerEditsTheQueryAndEscapeGoesBackOrHides)
{
    Fixture f;
    f.show();
    ChatComposer& composer = f.view->composer();
    // Every typed character reaches the model's query, which enables send and hides the
    // placeholder.
    QTest::keyClicks(&composer, QStringLiteral("hello"));
    EXPECT_EQ(f.model->query(), QStringLiteral("hello"));
    f.view->syncNow();
    EXPECT_TRUE(f.view->sendButton()->isEnabled());
    EXPECT_FALSE(f.view->showsPlaceholder());

    // From ask mode Escape goes back to the root search.
    QTest::keyClick(&composer, Qt::Key_Escape);
    EXPECT_EQ(f.model->mode().kind(), PaletteMode::root);
    EXPECT_EQ(f.panel.hides, 0);
    // With nowhere to go back to, it hides the palette.
    QTest::keyClick(&composer, Qt::Key_Escape);
    EXPECT_EQ(f.panel.hides, 1);
}

TEST(ChatView, HardTextInTheMessagesNeverWidensTheScreen)
{
    Fixture f;
    f.show();
    // The three hard texts are a 4000-character word, mixed Arabic, English, Hebrew and emoji
    // repeated 200 times, and a streamed reply of 512 * 1024 x characters, that is 524,288.
    const QString word(4000, QLatin1Char('m'));
    const QString mixed = QStringLiteral("مرحبا hello שלום 👩🏽‍💻👨‍👩‍👧‍👦 ").repeated(200);
    f.chat().restore({Fixture::message(Role::user, word), Fixture::message(Role::assistant, mixed)});
    f.ask(QStringLiteral("more"));
    f.engine.last().yield(QStringLiteral("x").repeated(512 * 1024));
    f.view->syncNow();
    // The extra pass lets layout triggered by the sync run before widths are read.
    QCoreApplication::processEvents();
    // Neither the view nor any bubble grows past the 680 it was given.
    EXPECT_EQ(f.view->width(), 680);
    for (ChatBubble* bubble : f.view->bubbles())
        EXPECT_LE(bubble->width(), 680);
}

} // namespace
} // namespace pelko
