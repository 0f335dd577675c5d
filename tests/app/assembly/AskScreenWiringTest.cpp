// The Ask screen in the palette as the running app builds it: the chat's header and body fill
// the ask mode's slots, Return in the composer sends through the real router to a local model
// server on 127.0.0.1 and the reply grows in its bubble; privacy mode hides the messages behind
// the placeholder while the header says so; the large density makes the header taller, also
// while a reply streams, and Escape then leaves the chat for the search.
#include "AssembledShell.h"

#include "app/Assistant/ChatBubble.h"
#include "app/Assistant/ChatComposer.h"
#include "app/Assistant/ChatHeader.h"
#include "app/Assistant/ChatView.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"
#include "app/Panel/PaletteView.h"
#include "app/Panel/PanelController.h"
#include "support/EventWait.h"
#include "support/LocalWebServer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Adds to the assembled shell lookups for the chat widgets under the palette view; body() and
// header() return null when the view holds no such child, so each test checks them before use.
struct AskScreen : test::AssembledShell {
    PaletteView& view() { return panel->controller->view(); }
    ChatView* body() { return view().findChild<ChatView*>(); }
    ChatHeader* header() { return view().findChild<ChatHeader*>(); }
    void open()
    {
        // Shows the panel straight in ask mode with an empty query, then waits until the
        // controller reports it visible; an ASSERT failing here returns only from this helper, not
        // from the calling test.
        panel->controller->show(PaletteMode::askWith(std::nullopt), QString());
        ASSERT_TRUE(test::processEventsUntil([&] { return panel->controller->isVisible(); }));
    }
    // The local model server answers every prompt with these pieces of a streamed reply.
    void answerFrom(test::LocalWebServer& server, const std::vector<const char*>& pieces, int delayMs, bool holdOpen)
    {
        // Each piece becomes one server-sent event, a data line whose JSON delta content is the
        // piece, closed by a blank line: "Rayleigh" gives data:
        // {"choices":[{"delta":{"content":"Rayleigh"}}]} followed by two newlines.
        QList<QByteArray> events;
        for (const char* piece : pieces)
            events << QByteArray("data: {\"choices\":[{\"delta\":{\"content\":\"") + piece + "\"}}]}\n\n";
        // No length is declared and the pieces go out pieceDelayMs apart; with holdOpen the
        // connection stays open after the last piece, which keeps the chat loading.
        server.answer("/v1/chat/completions", {.status = 200,
                                               .headers = {"Content-Type: text/event-stream"},
                                               .declareLength = false,
                                               .pieces = events,
                                               .pieceDelayMs = delayMs,
                                               .holdOpen = holdOpen});
        // Points the assistant at this server on the loopback address with its chosen port; these
        // settings must be in place before the composer sends.
        prefs.setString("assistantProvider", "local");
        prefs.setString("assistantEndpoint", QString("127.0.0.1:%1").arg(server.port()));
        prefs.setString("assistantModel", "llama3.2");
    }
};

TEST(AskScreenWiring, ReturnInTheComposerStreamsAReplyIntoItsBubble)
{
    test::LocalWebServer server;
    ASSERT_TRUE(server.listening());
    AskScreen app;
    // Three pieces 150 ms apart give the reply time to be seen streaming, with the stop button up,
    // before it ends.
    app.answerFrom(server, {"Rayleigh", " scattering", "."}, 150, false);
    app.open();
    ChatView* body = app.body();
    ChatHeader* header = app.header();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(body->isVisible());
    EXPECT_TRUE(header->isVisible());
    // In ask mode the chat body takes the fixed chat height and the search field is hidden.
    EXPECT_EQ(body->height(), int(PanelMetrics::kChatHeight));
    EXPECT_TRUE(body->showsEmptyState());
    EXPECT_FALSE(app.view().field().isVisible());

    ChatComposer& composer = body->composer();
    // Text typed in the composer is mirrored into the palette model's query.
    QTest::keyClicks(&composer, "Why is the sky blue?");
    EXPECT_EQ(app.shell->palette().model().query(), "Why is the sky blue?");
    QTest::keyClick(&composer, Qt::Key_Return);
    // Two bubbles: the question that was sent and the reply that streams into the second one.
    ASSERT_TRUE(test::processEventsUntil([&] { return body->bubbles().size() == 2; }));
    EXPECT_TRUE(body->stopButton()->isVisible());
    ASSERT_TRUE(test::processEventsUntil([&] {
        // Waits for loading to end and for the pieces joined in order: "Rayleigh" + " scattering"
        // + "." gives "Rayleigh scattering.".
        return !app.shell->palette().model().chat().isLoading() && body->bubbles().back()->text() == "Rayleigh scattering.";
    }));
    // Once the reply is done, the send button takes the stop button's place.
    ASSERT_TRUE(test::processEventsUntil([&] { return body->sendButton()->isVisible(); }));
    EXPECT_TRUE(body->bubbles().back()->showsActions());
    EXPECT_EQ(body->bubbles().front()->text(), "Why is the sky blue?");
    EXPECT_TRUE(composer.toPlainText().isEmpty());
    EXPECT_TRUE(header->newChatButton()->isEnabled());

    // Escape leaves ask mode for the search.
    QTest::keyClick(&composer, Qt::Key_Escape);
    EXPECT_EQ(app.shell->palette().model().mode().kind(), PaletteMode::root);
    ASSERT_TRUE(test::processEventsUntil([&] { return app.view().field().isVisible(); }));
    EXPECT_FALSE(body->isVisible());
}

TEST(AskScreenWiring, PrivacyModeHidesTheMessagesAndTheHeaderSaysSo)
{
    AskScreen app;
    // The preference is set before opening, so the first arrangement the view takes already shows
    // the privacy placeholder.
    app.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), true);
    app.open();
    EXPECT_EQ(app.view().arrangement().main, PaletteArrangement::Main::privacyPlaceholder);
    ASSERT_NE(app.body(), nullptr);
    EXPECT_FALSE(app.body()->isVisible());
    ASSERT_TRUE(app.header()->isVisible());
    EXPECT_EQ(app.header()->title(), "Assistant");
    EXPECT_EQ(app.header()->subtitle(), "Content hidden in Privacy Mode");
    // The placeholder counts as shown when any visible label under the view carries its exact
    // text.
    bool placeholder = false;
    for (QLabel* label : app.view().findChildren<QLabel*>())
        placeholder = placeholder || (label->isVisible() && label->text() == "Personal content is hidden in Privacy Mode");
    EXPECT_TRUE(placeholder);
}

TEST(AskScreenWiring, ADensitySwitchAndEscapeWhileAReplyStreams)
{
    test::LocalWebServer server;
    ASSERT_TRUE(server.listening());
    AskScreen app;
    // A single piece on a held-open connection keeps the reply loading through the density switch
    // and the Escape that follow.
    app.answerFrom(server, {"Still going"}, 5, true);
    app.open();
    ChatView* body = app.body();
    QTest::keyClicks(&body->composer(), "Count to a million");
    QTest::keyClick(&body->composer(), Qt::Key_Return);
    ASSERT_TRUE(test::processEventsUntil([&] { return body->bubbles().size() == 2 && body->bubbles().back()->text() == "Still going"; }));

    // Changing the density mid-stream must resize the header (66 to 74) without ending the stream
    // or changing the bubble's text.
    app.prefs.setString("paletteDensity", "large");
    ASSERT_TRUE(test::processEventsUntil([&] { return app.header()->height() == 74; }));
    EXPECT_TRUE(app.shell->palette().model().chat().isLoading());
    EXPECT_TRUE(body->stopButton()->isVisible());
    EXPECT_EQ(body->bubbles().back()->text(), "Still going");

    // Escape both returns to the search and stops the loading reply; reopening ask mode then shows
    // an empty chat with no bubbles kept.
    QTest::keyClick(&body->composer(), Qt::Key_Escape);
    PaletteModel& model = app.shell->palette().model();
    EXPECT_EQ(model.mode().kind(), PaletteMode::root);
    EXPECT_FALSE(model.chat().isLoading());
    app.open();
    ASSERT_TRUE(test::processEventsUntil([&] { return body->showsEmptyState(); }));
    EXPECT_TRUE(body->bubbles().empty());
}

TEST(AskScreenWiring, TheHeaderIsTallerAtTheLargeDensity)
{
    // Regular and compact densities share the 66-pixel header; only large makes it 74.
    struct Case {
        const char* density;
        int height;
    };
    for (const Case& c : {Case{"regular", 66}, Case{"compact", 66}, Case{"large", 74}}) {
        AskScreen app;
        app.prefs.setString("paletteDensity", c.density);
        app.open();
        ASSERT_NE(app.header(), nullptr);
        EXPECT_EQ(app.header()->height(), c.height) << c.density;
    }
}

} // namespace
} // namespace pelko
