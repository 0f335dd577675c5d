/*
 * Builds, once, a flat list of settings entries and filters it for a query. Each entry pairs a
 * settings page with a label. The fixed table's English labels are translated when the index is
 * built, four of them also get untranslated extra words, and a fixed list of extension titles is
 * added under the commands page. shared() builds the single index on its first call, so the labels
 * stay in the language active then. matches() lower-cases the query, splits it into words and
 * keeps, in list order, each entry where every word occurs in the entry's own text or its page's
 * title and summary.
 */
#include "core/settings/SettingsIndex.h"

#include "core/i18n/Localization.h"

#include <algorithm>
#include <array>

namespace pelko {

namespace {

using P = SettingsPage;

// One row of the fixed table: the page the control sits on and its English label, which the
// constructor translates. The same label may sit on several pages, such as "Snippets" or
// "Appearance", and then gives one entry per page.
struct FixedEntry {
    SettingsPage::Kind page;
    const char* english;
};

// In the order search results are listed. Entries for controls this system never shows are not
// here: the platform model, the update controls, the cloud drive's configuration sync, the
// companion apps, the notes and shortcuts search sources, a window strip the desktop does not
// have, and the import from a launcher that does not exist on Linux.
constexpr FixedEntry kFixedEntries[] = {
    {P::features, Localization::translatable("Starting presets")},
    {P::appearance, Localization::translatable("Reset Look")},
    {P::appearance, Localization::translatable("Looks")},
    {P::appearance, Localization::translatable("Tint strength")},
    {P::appearance, Localization::translatable("Custom accent")},
    {P::appearance, Localization::translatable("Corners")},
    {P::appearance, Localization::translatable("Selected row")},
    {P::appearance, Localization::translatable("Typeface")},
    {P::appearance, Localization::translatable("Show Ctrl+1–Ctrl+9 keycaps on rows")},
    {P::appearance, Localization::translatable("Show the footer under the results")},
    {P::appearance, Localization::translatable("Preview")},
    {P::snippets, Localization::translatable("Expansion")},
    {P::hotkeys, Localization::translatable("Search the selected text")},
    {P::usage, Localization::translatable("Pelko Energy Usage")},
    {P::usage, Localization::translatable("Storage")},
    {P::usage, Localization::translatable("Clipboard images")},
    {P::usage, Localization::translatable("Database")},
    {P::usage, Localization::translatable("Downloaded models")},
    {P::snippets, Localization::translatable("Snippets")},
    {P::snippets, Localization::translatable("Keyword, for example ;sig (optional)")},
    {P::snippets, Localization::translatable("Quicklinks")},
    {P::snippets, Localization::translatable("Restore Defaults")},
    {P::general, Localization::translatable("Startup")},
    {P::general, Localization::translatable("Launch Pelko at login")},
    {P::appearance, Localization::translatable("Appearance")},
    {P::appearance, Localization::translatable("Theme")},
    {P::permissions, Localization::translatable("Permissions")},
    {P::permissions, Localization::translatable("Accessibility")},
    {P::clipboard, Localization::translatable("Snippets")},
    {P::snippets, Localization::translatable("Expand snippet keywords while typing")},
    {P::assistant, Localization::translatable("Assistant")},
    {P::assistant, Localization::translatable("Translation")},
    {P::clipboard, Localization::translatable("Clipboard")},
    {P::clipboard, Localization::translatable("History")},
    {P::clipboard, Localization::translatable("Clear History")},
    {P::clipboard, Localization::translatable("Keep at most")},
    {P::clipboard, Localization::translatable("Forget items after")},
    {P::clipboard, Localization::translatable("Read text in copied images so screenshots are searchable")},
    {P::clipboard, Localization::translatable("Never record from")},
    {P::clipboard, Localization::translatable("Exclude Installed Terminals")},
    {P::general, Localization::translatable("Tray")},
    {P::general, Localization::translatable("Show the tray icon")},
    {P::assistant, Localization::translatable("Answers come from")},
    {P::assistant, Localization::translatable("Claude Code")},
    {P::assistant, Localization::translatable("Command")},
    {P::assistant, Localization::translatable("Translate to")},
    {P::hotkeys, Localization::translatable("Palette")},
    {P::hotkeys, Localization::translatable("Toggle Pelko")},
    {P::hotkeys, Localization::translatable("Clipboard History")},
    {P::hotkeys, Localization::translatable("Snippets")},
    {P::hotkeys, Localization::translatable("Search Menu Items")},
    {P::hotkeys, Localization::translatable("Dictate (hold)")},
    {P::hotkeys, Localization::translatable("Next window of the front app")},
    {P::hotkeys, Localization::translatable("Item hotkeys")},
    {P::hotkeys, Localization::translatable("Aliases")},
    {P::hotkeys, Localization::translatable("Windows")},
    {P::hotkeys, Localization::translatable("Conflicts")},
    {P::commands, Localization::translatable("Folder")},
    {P::commands, Localization::translatable("Commands")},
    {P::commands, Localization::translatable("Open")},
    {P::commands, Localization::translatable("Quicklinks")},
    {P::commands, Localization::translatable("Update Bundled Commands")},
    {P::search, Localization::translatable("Search engine")},
    {P::search, Localization::translatable("Search URL")},
    {P::assistant, Localization::translatable("API provider")},
    {P::assistant, Localization::translatable("Chat completions URL")},
    {P::assistant, Localization::translatable("Model ID")},
    {P::assistant, Localization::translatable("Save API Settings")},
    {P::assistant, Localization::translatable("Remove API Key")},
    {P::extras, Localization::translatable("File Shelf")},
    {P::extras, Localization::translatable("Show File Shelf")},
    {P::extras, Localization::translatable("Appearance")},
    {P::extras, Localization::translatable("Expand on hover")},
    {P::extras, Localization::translatable("Open File Shelf")},
    {P::extras, Localization::translatable("Dashboard")},
    {P::extras, Localization::translatable("Cards above the results when the field is empty")},
    {P::extras, Localization::translatable("Windows")},
    {P::extras, Localization::translatable("Pressing the same snap again cycles the width")},
    {P::extras, Localization::translatable("Dictation")},
    {P::extras, Localization::translatable("After dictating")},
    {P::extras, Localization::translatable("Keyboard")},
    {P::extras, Localization::translatable("Caps Lock acts as Hyper")},
    {P::extras, Localization::translatable("Typing sounds")},
    {P::extras, Localization::translatable("Camera preview")},
    {P::extras, Localization::translatable("Camera")},
    {P::extras, Localization::translatable("Mirror the image")},
    {P::extras, Localization::translatable("Float above other windows")},
    {P::extras, Localization::translatable("Screen time and breaks")},
    {P::extras, Localization::translatable("Track which apps have my time")},
    {P::extras, Localization::translatable("Forget Screen Time")},
    {P::extras, Localization::translatable("Remind me to take breaks")},
    {P::extras, Localization::translatable("Pictures")},
    {P::extras, Localization::translatable("Tray")},
    {P::extras, Localization::translatable("Show the next calendar event")},
    {P::extras, Localization::translatable("Show a running timer's countdown")},
    {P::extras, Localization::translatable("Privacy mode")},
    {P::extras, Localization::translatable("Hide paths, clipboard text and note titles")},
    {P::extras, Localization::translatable("Hidden apps")},
    {P::hotkeys, Localization::translatable("Use Pelko instead of the desktop's search")},
    {P::features, Localization::translatable("Features")},
    {P::features, Localization::translatable("Hidden rows")},
    {P::usage, Localization::translatable("Activity")},
    {P::usage, Localization::translatable("Most used")},
    {P::usage, Localization::translatable("Stored on this computer")},
    {P::usage, Localization::translatable("Recording")},
    {P::usage, Localization::translatable("Learn from what you open")},
    {P::usage, Localization::translatable("Forget Usage History")},
    {P::search, Localization::translatable("Web search")},
    {P::search, Localization::translatable("Sources")},
    {P::search, Localization::translatable("Applications")},
    {P::search, Localization::translatable("Files")},
    {P::search, Localization::translatable("Browser bookmarks")},
    {P::search, Localization::translatable("App actions")},
    {P::search, Localization::translatable("Script commands")},
    {P::search, Localization::translatable("Built-in commands")},
    {P::search, Localization::translatable("Snippets")},
    {P::search, Localization::translatable("Emoji")},
    {P::search, Localization::translatable("Answer sums as you type")},
    {P::search, Localization::translatable("Empty field")},
    {P::search, Localization::translatable("Before you type, show")},
    {P::search, Localization::translatable("Show a tip under the recent items")},
    {P::search, Localization::translatable("Ranking")},
    {P::search, Localization::translatable("Learn from what you open")},
    {P::search, Localization::translatable("Forget Usage History")},
    {P::search, Localization::translatable("Results shown")},
    {P::search, Localization::translatable("The assistant")},
    {P::search, Localization::translatable("Offer “Ask” when nothing else matches")},
    {P::search, Localization::translatable("One result per app")},
    {P::search, Localization::translatable("Hide the desktop's helper apps")},
    {P::search, Localization::translatable("Restore the default list")},
    {P::search, Localization::translatable("Search after")},
    {P::search, Localization::translatable("Files at most")},
    {P::search, Localization::translatable("Group files under a heading")},
    {P::search, Localization::translatable("Ignored folders")},
    {P::search, Localization::translatable("Restore Defaults")},
    {P::search, Localization::translatable("Reset Every Search Setting")},
    {P::search, Localization::translatable("Keywords")},
    {P::appearance, Localization::translatable("Palette theme")},
    {P::appearance, Localization::translatable("Surface")},
    {P::appearance, Localization::translatable("Accent")},
    {P::appearance, Localization::translatable("Animate palette transitions")},
    {P::appearance, Localization::translatable("Text and row size")},
    {P::appearance, Localization::translatable("Open on")},
    {P::data, Localization::translatable("Local backup")},
    {P::data, Localization::translatable("Restore scheduled")},
    {P::data, Localization::translatable("Cancel Scheduled Restore")},
    {P::data, Localization::translatable("Move from another launcher")},
    {P::commands, Localization::translatable("Command Store")},
    {P::commands, Localization::translatable("Scripts folder")},
    {P::commands, Localization::translatable("New Script")},
};

// Extra search words for every entry whose label equals a given one. A label found on several
// pages, such as "Learn from what you open" under usage and search, gives its words to each such
// entry.
struct SynonymRow {
    const char* english; // compared in its translated form, so the words work in every language
    const char* words;   // never translated
};

// Only these four labels carry extra words; every other entry's synonyms stay empty, so it matches
// on its label and page text alone.
constexpr SynonymRow kSynonymRows[] = {
    {"Forget items after", "expiry expiration retention auto delete clipboard age"},
    {"Ignored folders", "exclude exclusions ignore hide file search directories"},
    {"Answers come from", "AI provider model assistant engine local cloud setup"},
    {"Learn from what you open", "privacy tracking ranking learning record history"},
};

// The query's words: split at any Unicode white space (line breaks included), empty pieces dropped.
QStringList wordsOf(const QString& lowered)
{
    // start holds the index where the current word began, or -1 between words. The loop runs one
    // past the end and treats that position as a space, so the last word is flushed without a
    // trailing blank: "  clip  hist" gives "clip" and "hist".
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lowered.size(); ++i) {
        const bool space = i == lowered.size() || lowered.at(i).isSpace();
        if (space && start >= 0) {
            words << lowered.mid(start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

} // namespace

SettingsIndex::SettingsIndex()
{
    // The synonym labels are translated first, so the lookup below compares a translated label
    // with a translated label; the extra words are read as Latin-1.
    std::vector<std::pair<QString, QString>> synonyms;
    for (const SynonymRow& row : kSynonymRows)
        synonyms.emplace_back(Localization::string(QString::fromUtf8(row.english)), QString::fromLatin1(row.words));
    // A linear search of the four rows by exact label. A label with no row gets an empty string,
    // which matches() takes as no extra words.
    const auto wordsFor = [&synonyms](const QString& label) {
        // std::find_if stops at the first row whose translated label equals this one.
        const auto it = std::find_if(synonyms.begin(), synonyms.end(), [&label](const auto& row) { return row.first == label; });
        return it == synonyms.end() ? QString() : it->second;
    };
    // Reserves the exact final size: every fixed entry plus every extension title.
    m_entries.reserve(std::size(kFixedEntries) + extensionTitles().size());
    for (const FixedEntry& fixed : kFixedEntries) {
        // The stored label is the translated one, so matching and anything that shows the entry
        // use the interface language of the moment the index was built.
        QString label = Localization::string(QString::fromUtf8(fixed.english));
        QString words = wordsFor(label);
        m_entries.push_back({fixed.page, std::move(label), std::move(words)});
    }
    // Extension titles are neither translated nor given extra words, and all go to the commands
    // page. Because they are appended last, they follow every fixed entry in the results.
    for (const QString& title : extensionTitles())
        m_entries.push_back({SettingsPage::commands, title, QString()});
}

// A function-local static: the index is built on the first call, with thread-safe initialisation,
// and every later call returns the same object.
const SettingsIndex& SettingsIndex::shared()
{
    static const SettingsIndex index;
    return index;
}

// The titles are used as they stand, in the order they appear in results; the constructor also
// sizes its reservation from this list.
const QStringList& SettingsIndex::extensionTitles()
{
    static const QStringList titles = {
        QStringLiteral("Homebrew"),       QStringLiteral("Slack"),
        QStringLiteral("Linear"),         QStringLiteral("Spotify"),
        QStringLiteral("Notion"),         QStringLiteral("Coffee"),
        QStringLiteral("Jira"),           QStringLiteral("Google Maps Search"),
        QStringLiteral("Cursor"),         QStringLiteral("GIF Search"),
        QStringLiteral("Unsplash"),       QStringLiteral("QR Code Generator"),
        QStringLiteral("Google Fonts"),   QStringLiteral("npm Packages"),
        QStringLiteral("Zen Browser"),    QStringLiteral("Zed Editor"),
        QStringLiteral("Visual Studio Code"), QStringLiteral("GitHub"),
        QStringLiteral("Developer Docs"), QStringLiteral("Package Search"),
        QStringLiteral("Google Workspace"), QStringLiteral("Trello"),
        QStringLiteral("Asana"),          QStringLiteral("Figma"),
        QStringLiteral("Design Inspiration"), QStringLiteral("Icon Search"),
        QStringLiteral("Web Search"),     QStringLiteral("Test Data"),
        QStringLiteral("Browsers"),
    };
    return titles;
}

std::vector<SettingsIndex::Entry> SettingsIndex::matches(const QString& query) const
{
    // Lower-cased before splitting, and each entry's text below is lower-cased too, so matching
    // ignores case: "CLIP" and "clip" find the same entries.
    const QStringList words = wordsOf(query.toLower());
    // A query of no words, whether empty or only white space, returns nothing rather than every
    // entry.
    if (words.isEmpty())
        return {};
    // An entry's search text is its label, its page's title and summary and its extra words,
    // joined by spaces. A word holds no space, so it never runs across a joint: each part is
    // tested on its own, and a page's part is lower-cased once per call instead of per entry.
    std::array<QString, SettingsPage::kCount> pageTexts;
    // One slot per page kind, filled from allCases(); an entry finds its page's text by its kind.
    for (const SettingsPage page : SettingsPage::allCases())
        pageTexts[page.kind()] = (page.title() + QLatin1Char(' ') + page.summary()).toLower();
    std::vector<Entry> out;
    // Entries are tested one by one in stored order, each word against each entry, so the work
    // grows with both counts.
    for (const Entry& entry : m_entries) {
        // An entry without extra words is tested on its label alone; one with them is tested on
        // label, a space and the words, lower-cased anew on every call.
        const QString own = entry.synonyms.isEmpty() ? entry.label.toLower()
                                                     : (entry.label + QLatin1Char(' ') + entry.synonyms).toLower();
        // A page's text is shared by all its entries, so a word found in a page's title or summary
        // lets every entry on that page pass that word.
        const QString& page = pageTexts[entry.page.kind()];
        // Every word must appear as a substring of the entry's own text or its page's text, and
        // different words may come from different parts. In English, "forget histor" matches
        // "Forget Usage History" on both the usage and the search page, and "retention age"
        // matches "Forget items after" through its extra words alone.
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&](const QString& word) { return own.contains(word) || page.contains(word); });
        // Entries are pushed in index order, so results keep the fixed table's order, followed by
        // the extension titles.
        if (all)
            out.push_back(entry);
    }
    // An empty vector when no entry holds every word.
    return out;
}

} // namespace pelko
