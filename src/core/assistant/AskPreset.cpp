/*
 * Builds the seven canned assistant requests from a fixed table, once, on the first call to
 * AskPreset::all(). Titles and subtitles are translated at that moment, while ids, symbols and
 * instructions are kept exactly as written. The table's order is the order of the list every
 * caller sees.
 */
#include "core/assistant/AskPreset.h"

#include "core/i18n/Localization.h"

namespace pelko {
namespace {

std::vector<AskPreset> makePresets()
{
    // Plain C strings, so the table can be a constexpr static without building any QString.
    struct Row {
        const char* id;
        const char* title;
        const char* subtitle;
        const char* symbol;
        const char* instructions;
    };
    // Titles and subtitles are English keys marked for translation; the instructions are sent to
    // the model as written and are never translated. Ids are what other settings store, so
    // changing one loses the settings that name it.
    static constexpr Row kRows[] = {
        {"grammar", Localization::translatable("Fix Grammar in Clipboard"),
         Localization::translatable("Correct spelling and grammar, keep the meaning"), "textformat.abc.dottedunderline",
         "Fix spelling, grammar and punctuation in the text the user gives you. Keep the meaning, tone, language and "
         "formatting. Return only the corrected text, nothing else."},
        {"summarize", Localization::translatable("Summarize Clipboard"), Localization::translatable("A few short sentences"),
         "text.redaction",
         "Summarize the text the user gives you in two or three short sentences, in the same language as the text. "
         "Return only the summary."},
        {"keypoints", Localization::translatable("Key Points from Clipboard"),
         Localization::translatable("A short list of the main points"), "list.bullet",
         "Extract the main points of the text the user gives you as a short list, one point per line starting with a "
         "dash. Same language as the text. Return only the list."},
        {"professional", Localization::translatable("Make Clipboard Professional"),
         Localization::translatable("Rewrite in a clear, professional tone"), "briefcase",
         "Rewrite the text the user gives you in a clear, polite, professional tone. Keep the meaning and language. "
         "Return only the rewritten text."},
        {"friendly", Localization::translatable("Make Clipboard Friendly"),
         Localization::translatable("Rewrite in a warm, casual tone"), "face.smiling",
         "Rewrite the text the user gives you in a warm, friendly, casual tone. Keep the meaning and language. Return "
         "only the rewritten text."},
        {"explain", Localization::translatable("Explain Clipboard"), Localization::translatable("Explain it simply"),
         "lightbulb",
         "Explain the text the user gives you in simple terms, in one short paragraph. If it is code, explain what it "
         "does."},
        {"reply", Localization::translatable("Draft a Reply to Clipboard"), Localization::translatable("A short, polite reply"),
         "arrowshape.turn.up.left",
         "The user gives you a message they received. Draft a short, polite reply in the same language. Return only "
         "the reply."},
    };
    std::vector<AskPreset> presets;
    // Ids and symbols are read as Latin-1 and the texts as UTF-8; only title and subtitle pass
    // through Localization::string, in the language active on this first call.
    for (const Row& row : kRows)
        presets.push_back(AskPreset{.id = QString::fromLatin1(row.id),
                                    .title = Localization::string(QString::fromUtf8(row.title)),
                                    .subtitle = Localization::string(QString::fromUtf8(row.subtitle)),
                                    .symbol = QString::fromLatin1(row.symbol),
                                    .instructions = QString::fromUtf8(row.instructions)});
    return presets;
}

} // namespace

const std::vector<AskPreset>& AskPreset::all()
{
    // A function-local static, initialized once and safely even when first reached from several
    // threads, so later language changes do not reach these titles.
    static const std::vector<AskPreset> presets = makePresets();
    return presets;
}

} // namespace pelko
