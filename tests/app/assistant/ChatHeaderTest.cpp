// The Ask screen's header: the mode's title and where prompts go, the privacy texts, New Chat
// only with messages (and what it leaves behind), and back.
#include "app/Assistant/ChatComposer.h"
#include "app/Assistant/ChatHeader.h"
#include "app/assistant/ChatScreenFixture.h"
#include "app/Model/PrivacyMode.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Fixture = test::ChatScreenFixture;
using Role = AssistantConversation::Message::Role;

// Adds a header built from the same services as the fixture's view, as a second child of the
// fixture's window, at 680 by 66.
struct HeaderFixture : Fixture {
    ChatHeader* header = nullptr;
    HeaderFixture()
    {
        header = new ChatHeader(services(), &window);
        header->resize(680, 66);
    }
};

TEST(ChatHeader, ShowsTheModeAndWherePromptsGoOrThePrivacyTexts)
{
    HeaderFixture f;
    f.show();
    // The title mirrors the model's mode chip, and the subtitle mirrors the router's privacy note.
    EXPECT_EQ(f.header->title(), *f.model->modeChip());
    EXPECT_EQ(f.header->subtitle(), f.router->privacyNote());
    EXPECT_EQ(f.header->backButton()->toolTip(), QStringLiteral("Back to search"));

    // Turning on the privacy preference through prefs alone is enough for the next reads to return
    // the fixed privacy texts.
    f.prefs.setBool(QString::fromLatin1(PrivacyMode::kKey), true);
    EXPECT_EQ(f.header->title(), QStringLiteral("Assistant"));
    EXPECT_EQ(f.header->subtitle(), QStringLiteral("Content hidden in Privacy Mode"));
}

TEST(ChatHeader, NewChatNeedsMessagesArchivesThemAndGivesTheComposerTheFocus)
{
    HeaderFixture f;
    f.show();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // With no messages yet, New Chat starts disabled.
    EXPECT_FALSE(f.header->newChatButton()->isEnabled());

    // One finished question and answer enables New Chat. The sync is needed so the header sees the
    // finished reply.
    f.ask(QStringLiteral("What is a monad?"));
    f.engine.last().yield(QStringLiteral("A burrito."));
    f.engine.last().finish();
    f.view->syncNow();
    EXPECT_TRUE(f.header->newChatButton()->isEnabled());
    f.header->newChatButton()->setFocus(); // anything but the composer
    QTest::mouseClick(f.header->newChatButton(), Qt::LeftButton);
    // After the click the chat is empty and New Chat is disabled again. The view shows the empty
    // state and lists the old chat under its question, and focus moves to the composer.
    f.view->syncNow();
    EXPECT_TRUE(f.chat().messages().empty());
    EXPECT_FALSE(f.header->newChatButton()->isEnabled());
    EXPECT_TRUE(f.view->showsEmptyState());
    EXPECT_EQ(f.view->recentChats(), QStringList{QStringLiteral("What is a monad?")});
    EXPECT_TRUE(f.view->composer().hasFocus());
}

TEST(ChatHeader, BackLeavesAskMode)
{
    HeaderFixture f;
    f.show();
    // Clicking back leaves ask mode for the root search.
    QTest::mouseClick(f.header->backButton(), Qt::LeftButton);
    EXPECT_EQ(f.model->mode().kind(), PaletteMode::root);
}

} // namespace
} // namespace pelko
