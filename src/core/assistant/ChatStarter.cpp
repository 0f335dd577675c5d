/*
 * Builds the chips offered on an empty Ask screen and the message each one sends. `all()` makes
 * four clipboard starters from a static table, then adds one fixed "ideas" starter, translating
 * labels and prompts on every call. Whether the clipboard has text is decided once per call by
 * `hasText`. `message()` checks that again, so a starter built while the clipboard had text sends
 * only its prompt if the clipboard has emptied since.
 */
#include "core/assistant/ChatStarter.h"

#include "core/i18n/Localization.h"
#include "core/text/NewlineTrim.h"

namespace pelko {
namespace {

// A clipboard counts as having text only when NewlineTrim::trimmed leaves something, so a
// clipboard that trims to nothing offers no clipboard starters.
bool hasText(const std::optional<QString>& text)
{
    return text && !NewlineTrim::trimmed(*text).isEmpty();
}

} // namespace

std::vector<ChatStarter> ChatStarter::all(const std::optional<QString>& clipboardText)
{
    struct Row {
        const char* id;
        const char* label;
        const char* symbol;
        const char* prompt;
    };
    // The table holds untranslated keys; Localization::string translates them in the loop below,
    // once per call.
    static constexpr Row kClipboardRows[] = {
        {"summarize", Localization::translatable("Summarize the clipboard"), "text.append",
         Localization::translatable("Summarize this in a few short sentences:")},
        {"explain", Localization::translatable("Explain this error"), "exclamationmark.triangle",
         Localization::translatable("Explain this error and how to fix it:")},
        {"reply", Localization::translatable("Draft a reply"), "arrowshape.turn.up.left",
         Localization::translatable("Draft a short, polite reply to this:")},
        {"professional", Localization::translatable("Rewrite professionally"), "text.badge.checkmark",
         Localization::translatable("Rewrite this in a clear, professional tone:")},
    };
    // Decided once for all four rows, so either every clipboard starter uses the clipboard or none
    // does.
    const bool clipboard = hasText(clipboardText);
    std::vector<ChatStarter> starters;
    for (const Row& row : kClipboardRows) {
        ChatStarter starter{.id = QString::fromLatin1(row.id),
                            .label = Localization::string(QString::fromUtf8(row.label)),
                            .symbol = QString::fromLatin1(row.symbol),
                            .prompt = Localization::string(QString::fromUtf8(row.prompt)),
                            .usesClipboard = clipboard};
        // Without clipboard text the user types the subject after the prompt.
        if (!clipboard)
            starter.prompt += QLatin1Char(' ');
        starters.push_back(std::move(starter));
    }
    // Added after the loop, so it is always last; it never uses the clipboard and its prompt
    // already ends in a space.
    starters.push_back(ChatStarter{.id = QStringLiteral("ideas"),
                                   .label = Localization::string(QStringLiteral("Give me three ideas for…")),
                                   .symbol = QStringLiteral("lightbulb"),
                                   .prompt = Localization::string(QStringLiteral("Give me three ideas for ")),
                                   .usesClipboard = false});
    return starters;
}

QString ChatStarter::message(const std::optional<QString>& clipboardText) const
{
    // The clipboard text is appended as stored, not trimmed. Example: prompt "Summarize this in a
    // few short sentences:" with clipboard "abc" gives "Summarize this in a few short
    // sentences:\n\nabc".
    if (usesClipboard && hasText(clipboardText))
        return prompt + QStringLiteral("\n\n") + *clipboardText;
    return prompt;
}

} // namespace pelko
