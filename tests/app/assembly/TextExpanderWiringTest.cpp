// The text expander as the running app builds it, on fake platform services: the launch starts it
// on the platform's one key listener, and a keyword typed in another app is erased, pasted with
// the key poster and the clipboard put back, with the snippets of the app's own snippets file.
#include "AssembledShell.h"
#include "app/Clipboard/TextExpander.h"
#include "platform/fake/FakeActiveWindows.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeKeyListener.h"
#include "platform/fake/FakeSyntheticKeys.h"
#include "platform/fake/FakeWindowFocus.h"
#include "support/EventWait.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(TextExpanderWiring, TheLaunchStartsTheExpanderThatTypesTheDefaultShrugIntoTheAppInFront)
{
    test::AssembledShell app;
    TextExpander* expander = app.shell->palette().textExpander();
    ASSERT_TRUE(expander);
    auto& listener = static_cast<FakeKeyListener&>(*app.services.keyListener);
    EXPECT_TRUE(listener.isListening());
    EXPECT_TRUE(expander->isListening());

    const FrontApp editor{.pid = 42, .desktopId = QStringLiteral("org.gnome.TextEditor"), .wmClass = QStringLiteral("gnome-text-editor")};
    static_cast<FakeActiveWindows&>(*app.services.windows).setFrontApp(editor);
    static_cast<FakeWindowFocus&>(*app.services.windowFocus).focused = editor;
    auto& clipboard = static_cast<FakeClipboard&>(*app.services.clipboard);
    const ClipboardData before{{kPlainTextMime, "before the expansion"}};
    clipboard.copyFromElsewhere(before);
    auto& keys = static_cast<FakeSyntheticKeys&>(*app.services.keys);
    keys.posted.clear();

    listener.type(QStringLiteral(";shrug"));
    ASSERT_TRUE(test::processEventsUntil([&] { return !expander->isExpanding(); }));
    QStringList posted;
    for (const KeyCombination& key : keys.posted)
        posted << key.toStorageText();
    EXPECT_EQ(posted, (QStringList{QStringLiteral("BackSpace"), QStringLiteral("BackSpace"), QStringLiteral("BackSpace"),
                                   QStringLiteral("BackSpace"), QStringLiteral("BackSpace"), QStringLiteral("BackSpace"),
                                   QStringLiteral("Ctrl+v")}));
    ASSERT_GE(clipboard.copies().size(), 3u);
    EXPECT_EQ(clipboard.copies()[clipboard.copies().size() - 2], (ClipboardData{{kPlainTextMime, "¯\\_(ツ)_/¯"}}));
    EXPECT_EQ(clipboard.copies().back(), before);

    // The snippet editor's switch turns it off and on again.
    expander->stop();
    EXPECT_FALSE(listener.isListening());
    expander->start();
    EXPECT_TRUE(listener.isListening());
}

} // namespace
} // namespace pelko
