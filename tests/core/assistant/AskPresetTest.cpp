/*
 * Checks the two fixed tables the assistant offers: seven Ask presets and five chat starters.
 * Presets are built once and handed out by reference, compare equal field by field, and carry
 * English text, so both table fixtures force an English locale. The starters follow the clipboard.
 * With text in it, the first four end their prompt with a colon and use the clipboard. Otherwise
 * they end with a space for the user to type after. message adds the clipboard to a clipboard
 * starter's prompt only while the clipboard holds text.
 */
#include "core/assistant/AskPreset.h"
#include "core/assistant/ChatStarter.h"

#include "support/EnglishLocale.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using AskPresetTable = test::EnglishLocaleTest;
using ChatStarterTable = test::EnglishLocaleTest;

TEST_F(AskPresetTable, SevenPresetsInOrderBuiltOnce)
{
    // all() returns a reference, kept here so its address can be compared below.
    const std::vector<AskPreset>& presets = AskPreset::all();
    QStringList ids;
    for (const AskPreset& preset : presets)
        ids << preset.id;
    EXPECT_EQ(ids, QStringList({"grammar", "summarize", "keypoints", "professional", "friendly", "explain", "reply"}));
    // The same address on a second call shows that the table is one stored vector, not rebuilt on
    // each call.
    EXPECT_EQ(&AskPreset::all(), &presets);
    EXPECT_EQ(AskPreset::all(), presets);

    const AskPreset& grammar = presets.front();
    EXPECT_EQ(grammar.title, "Fix Grammar in Clipboard");
    EXPECT_EQ(grammar.subtitle, "Correct spelling and grammar, keep the meaning");
    EXPECT_EQ(grammar.symbol, "textformat.abc.dottedunderline");
    EXPECT_EQ(grammar.instructions, "Fix spelling, grammar and punctuation in the text the user gives you. Keep the "
                                    "meaning, tone, language and formatting. Return only the corrected text, nothing else.");
    EXPECT_EQ(presets.back().instructions, "The user gives you a message they received. Draft a short, polite reply in "
                                           "the same language. Return only the reply.");
    for (const AskPreset& preset : presets) {
        SCOPED_TRACE(preset.id.toStdString());
        EXPECT_FALSE(preset.title.isEmpty());
        EXPECT_FALSE(preset.subtitle.isEmpty());
        EXPECT_FALSE(preset.symbol.isEmpty());
        EXPECT_FALSE(preset.instructions.isEmpty());
    }
}

TEST(AskPreset, EqualOnlyWhenAllFiveFieldsAre)
{
    // Index 1 is the summarize preset. The copy then differs only by one space added to its
    // instructions.
    const AskPreset preset = AskPreset::all()[1];
    AskPreset other = preset;
    EXPECT_EQ(other, preset);
    other.instructions += " ";
    EXPECT_NE(other, preset);
}

TEST_F(ChatStarterTable, FollowsTheClipboard)
{
    struct Case {
        const char* name;
        std::optional<QString> clipboard;
        bool usesClipboard;
        QString suffix; // after each clipboard starter's colon
    };
    const Case cases[] = {
        {"text", QStringLiteral("abc"), true, ""},
        {"text with blanks around", QStringLiteral("  abc\n"), true, ""},
        {"blanks only", QStringLiteral(" \n\t "), false, " "},
        {"nothing or only an image", std::nullopt, false, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ChatStarter> starters = ChatStarter::all(c.clipboard);
        // There are five starters whatever the clipboard holds: four that can use it and a last
        // ideas starter that does not.
        ASSERT_EQ(starters.size(), 5u);
        const QStringList ids{"summarize", "explain", "reply", "professional"};
        const QStringList prompts{"Summarize this in a few short sentences:", "Explain this error and how to fix it:",
                                  "Draft a short, polite reply to this:", "Rewrite this in a clear, professional tone:"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(starters[i].id, ids[i]);
            EXPECT_EQ(starters[i].prompt, prompts[i] + c.suffix);
            EXPECT_EQ(starters[i].usesClipboard, c.usesClipboard);
        }
        EXPECT_EQ(starters[1].label, "Explain this error");
        EXPECT_EQ(starters[1].symbol, "exclamationmark.triangle");
        const ChatStarter ideas{.id = "ideas", .label = "Give me three ideas for…", .symbol = "lightbulb",
                                .prompt = "Give me three ideas for ", .usesClipboard = false};
        EXPECT_EQ(starters.back(), ideas);
    }
}

TEST_F(ChatStarterTable, TheMessageAddsTheClipboardOnlyToAClipboardStarter)
{
    const std::optional<QString> clipboard = QStringLiteral("abc");
    const std::vector<ChatStarter> starters = ChatStarter::all(clipboard);
    // The prompt and the clipboard text are joined by a blank line.
    EXPECT_EQ(starters[0].message(clipboard), "Summarize this in a few short sentences:\n\nabc");
    // The ideas starter leaves the clipboard out even while it holds text.
    EXPECT_EQ(starters[4].message(clipboard), "Give me three ideas for ");
    // The clipboard emptied after the starters were drawn: the prompt goes alone.
    EXPECT_EQ(starters[0].message(QStringLiteral("  ")), "Summarize this in a few short sentences:");
    EXPECT_EQ(starters[0].message(std::nullopt), "Summarize this in a few short sentences:");
}

} // namespace
} // namespace pelko
