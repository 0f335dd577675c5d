/*
 * Checks the settings search index by feeding queries to matches() and comparing the page raw
 * value and label of each hit, in order, with expected rows. Each test builds its index under the
 * English-locale fixture. Labels are fixed in the language active when the index is built, while
 * page titles follow later language changes made through prefs. A second test checks that entry
 * ids of the form page|label are unique, that the first and last ids are fixed, and which ids are
 * left out or kept. The last test compares QString::toLower with the uconv tool's Any-Lower
 * transform.
 */
#include "core/settings/SettingsIndex.h"
#include "support/EnglishLocale.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include "support/Requirements.h"

#include <QLocale>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace pelko;

namespace {

using Found = std::vector<std::pair<QString, QString>>; // page raw value, label

// Reduces each matched entry to a pair of raw page value and label, keeping the order matches()
// returned, so a whole result list can be compared with one EXPECT_EQ.
Found found(const std::vector<SettingsIndex::Entry>& entries)
{
    Found out;
    for (const SettingsIndex::Entry& entry : entries)
        out.emplace_back(entry.page.rawValue(), entry.label);
    return out;
}

// Renders rows one per line as two spaces, the page, " | " and the label, so a failing case prints
// what was actually found; an empty list renders as an empty string.
std::string printed(const Found& rows)
{
    std::string out;
    for (const auto& [page, label] : rows)
        out += "  " + page.toStdString() + " | " + label.toStdString() + "\n";
    return out;
}

// The English-locale fixture supplies the prefs object used below and fixes the interface texts
// that the expected labels are written in.
class SettingsIndexTest : public test::EnglishLocaleTest {};

} // namespace

TEST_F(SettingsIndexTest, QueriesFindTheirEntriesInIndexOrder)
{
    const SettingsIndex index;
    // Collects every extras-page entry in index order; a query for a word of that page's summary
    // must return exactly these rows.
    Found extras;
    for (const SettingsIndex::Entry& entry : index.entries())
        if (entry.page == SettingsPage::extras)
            extras.emplace_back("extras", entry.label);
    // Expected hits for "forget" in index order. One label can appear on two pages: usage and
    // search both list Forget Usage History and each yields its own row.
    const Found forget = {{"clipboard", "Forget items after"},
                          {"extras", "Forget Screen Time"},
                          {"usage", "Forget Usage History"},
                          {"search", "Forget Usage History"}};

    struct Case {
        const char* name;
        QString query;
        Found expected;
    };
    // Queries made only of white space, including the ideographic space and line separator, match
    // nothing rather than everything. Accented or fullwidth spellings are not folded to plain
    // letters, so they find nothing either, and a query with any word no entry holds ("forget
    // zzz") also returns nothing.
    const Case cases[] = {
        {"empty", "", {}},
        {"a space", " ", {}},
        {"tabs", "\t\t", {}},
        {"line breaks", "\n\r\n", {}},
        {"ideographic space and a line separator", QString::fromUtf8("\u3000 \u2028"), {}},
        {"forget", "forget", forget},
        {"case is ignored", "FoRgEt", forget},
        {"words split at a line break", "usage\nforget",
         {{"usage", "Forget Usage History"}, {"search", "Forget Usage History"}}},
        {"extra words", "retention", {{"clipboard", "Forget items after"}}},
        {"inside longer words", "AI",
         {{"assistant", "Answers come from"}, {"extras", "Pressing the same snap again cycles the width"}}},
        {"a word of the page summary", "camera", extras},
        {"both words", "ignore folders", {{"search", "Ignored folders"}}},
        {"in any order", "folders ignore", {{"search", "Ignored folders"}}},
        {"an extension title", "zed", {{"commands", "Zed Editor"}}},
        {"sync is not offered", "Sync Backup", {}},
        {"nor the window strip", "stage manager", {}},
        {"nor the platform model", "intelligence", {}},
        {"keycaps as Linux shows them", "ctrl+1", {{"appearance", "Show Ctrl+1–Ctrl+9 keycaps on rows"}}},
        {"punctuation stays in the word", ";sig", {{"snippets", "Keyword, for example ;sig (optional)"}}},
        {"no word in common", "forget zzz", {}},
        {"accents are not folded", QString::fromUtf8("forg\u00e9t"), {}},
        {"fullwidth letters are not folded", QString::fromUtf8("\uff46\uff4f\uff52\uff47\uff45\uff54"), {}},
        {"emoji", QString::fromUtf8("\U0001F600"), {}},
        {"combining marks", QString::fromUtf8("e\u0301"), {}},
        {"right-to-left text", QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd"), {}},
        {"ten thousand characters", QString(10000, QLatin1Char('a')), {}},
    };
    // Guards the summary case: if the extras page gains or loses entries, this count of 29 fails
    // before the case list is checked.
    ASSERT_EQ(extras.size(), 29u);
    for (const Case& c : cases) {
        // Every query runs against the same const index, so one query's result cannot depend on
        // the queries run before it.
        const Found actual = found(index.matches(c.query));
        // The case name and the actual rows go into the failure message, because the expectation
        // alone does not say which query failed.
        EXPECT_EQ(actual, c.expected) << c.name << "\n" << printed(actual);
    }
}

TEST_F(SettingsIndexTest, EntriesHaveUniqueIdsAndLeaveOutWhatLinuxNeverShows)
{
    const SettingsIndex index;
    // Ids are collected in a set. Together with the size check after the loop, this proves no two
    // entries share an id.
    QSet<QString> ids;
    for (const SettingsIndex::Entry& entry : index.entries()) {
        EXPECT_FALSE(ids.contains(entry.id())) << entry.id().toStdString();
        ids.insert(entry.id());
    }
    EXPECT_EQ(index.entries().size(), size_t(ids.size()));
    // The first and last ids pin the index order. It starts on features even though general heads
    // the sidebar, so index order is not page order.
    EXPECT_EQ(index.entries().front().id(), "features|Starting presets");
    EXPECT_EQ(index.entries().back().id(), "commands|Browsers");
    // Each of these ids names an option the Linux build does not show; none of them may appear in
    // the index.
    for (const char* gone : {"general|Updates", "general|Install updates automatically", "assistant|Apple Intelligence",
                             "assistant|Open System Settings", "extras|Leave room for the Stage Manager strip",
                             "data|iCloud Drive", "data|Keep configuration in iCloud Drive", "search|Notes",
                             "search|Shortcuts", "data|Import from Alfred", "general|Menu bar", "extras|Menu bar"})
        EXPECT_FALSE(ids.contains(QString::fromUtf8(gone))) << gone;
    // Tray rows and desktop-specific rows that the Linux build does show must be present.
    for (const char* kept : {"general|Tray", "general|Show the tray icon", "extras|Tray", "usage|Stored on this computer",
                             "search|Hide the desktop's helper apps", "search|Restore the default list",
                             "hotkeys|Use Pelko instead of the desktop's search"})
        EXPECT_TRUE(ids.contains(QString::fromUtf8(kept))) << kept;

    // The same label on two pages carries the same extra words.
    const auto synonymsOf = [&index](const QString& id) {
        // Returns the synonyms of the first entry with that id, or the marker "(none)" when no
        // entry has it. This way a mistyped id cannot pass as an empty synonym list.
        for (const SettingsIndex::Entry& entry : index.entries())
            if (entry.id() == id)
                return SettingsIndex::synonyms(entry);
        return QString("(none)");
    };
    // Both ids must exist and carry identical extra words, and those words are non-empty; Ranking
    // shows that an entry may also have none.
    EXPECT_EQ(synonymsOf("usage|Learn from what you open"), synonymsOf("search|Learn from what you open"));
    EXPECT_FALSE(synonymsOf("search|Learn from what you open").isEmpty());
    EXPECT_TRUE(synonymsOf("search|Ranking").isEmpty());
}

TEST_F(SettingsIndexTest, AnotherLanguageFindsTranslatedLabelsAndTheEnglishExtraWords)
{
    // The language is set before the index is built, so labels are German. Extra words stay
    // English: "retention" still finds the clipboard row and "forget" finds nothing.
    prefs.setString("pelkoLanguage", "de");
    const SettingsIndex index;
    EXPECT_EQ(found(index.matches("vergessen")), (Found{{"clipboard", "Einträge vergessen nach"},
                                                        {"extras", "Bildschirmzeit vergessen"},
                                                        {"usage", "Nutzungsverlauf vergessen"},
                                                        {"search", "Nutzungsverlauf vergessen"}}));
    EXPECT_EQ(found(index.matches("retention")), (Found{{"clipboard", "Einträge vergessen nach"}}));
    EXPECT_EQ(found(index.matches("forget")), Found{});
    EXPECT_EQ(found(index.matches("ZED")), (Found{{"commands", "Zed Editor"}}));
    // Case is ignored for non-ASCII letters too, so ÜBERSETZEN finds the label Übersetzen in.
    EXPECT_EQ(found(index.matches(QString::fromUtf8("ÜBERSETZEN"))), (Found{{"assistant", "Übersetzen in"}}));

    // A word of the page title finds the whole page.
    const size_t hotkeys = size_t(std::count_if(index.entries().begin(), index.entries().end(),
                                                [](const SettingsIndex::Entry& e) { return e.page == SettingsPage::hotkeys; }));
    // A word of the German hotkeys page title matches every entry on that page, so the number of
    // hotkeys entries is the expected hit count.
    EXPECT_EQ(found(index.matches(QString::fromUtf8("Tastenkürzel"))).size(), hotkeys);

    // The labels stay in the language the index was built in; page titles follow the language.
    prefs.setString("pelkoLanguage", "en");
    // After switching back to English, the labels built in German are still found. The German
    // title word now finds only the one label that contains it, because the page title has become
    // English.
    EXPECT_EQ(found(index.matches("vergessen")).size(), 4u);
    EXPECT_EQ(found(index.matches(QString::fromUtf8("Tastenkürzel"))), (Found{{"hotkeys", "Tastenkürzel für Einträge"}}));
}

// The index lower-cases with the full Unicode mapping, independent of the locale: compared with
// ICU's transliterator over characters whose lower case is special.
TEST_F(SettingsIndexTest, LowerCasingAgreesWithIcu)
{
    // The comparison needs the external uconv command; the macro ties the test to its presence.
    PELKO_REQUIRE_TOOL("uconv");
    const QStringList samples = {
        QString::fromUtf8("\u0130stanbul"),                       // İ: i and a combining dot above
        QString::fromUtf8("STRA\u1E9EE"),                          // capital sharp s
        QString::fromUtf8("\uFF26\uFF2F\uFF32\uFF27\uFF25\uFF34"), // fullwidth Latin
        QString::fromUtf8("\u13A0\u13A1\u13F5\u13F0"),             // Cherokee capitals
        QString::fromUtf8("\u0041\u0308BC \u00C9T\u00C9"),         // combining and precomposed
        QString::fromUtf8("\U00010400\U00010427"),                 // Deseret, outside the BMP
    };
    for (const QString& sample : samples) {
        QProcess uconv;
        // uconv reads UTF-8 on stdin, applies ICU's Any-Lower transliterator and writes UTF-8 on
        // stdout.
        uconv.start(QStringLiteral("uconv"), {QStringLiteral("-f"), QStringLiteral("utf-8"), QStringLiteral("-t"),
                                              QStringLiteral("utf-8"), QStringLiteral("-x"), QStringLiteral("Any-Lower")});
        ASSERT_TRUE(uconv.waitForStarted());
        uconv.write(sample.toUtf8());
        // Closing stdin ends the input. Without it uconv keeps waiting and waitForFinished gives
        // up after 10 seconds.
        uconv.closeWriteChannel();
        ASSERT_TRUE(uconv.waitForFinished(10000));
        // On a non-zero exit, uconv's stderr goes into the failure message.
        ASSERT_EQ(uconv.exitCode(), 0) << uconv.readAllStandardError().toStdString();
        const QString icu = QString::fromUtf8(uconv.readAllStandardOutput());
        // The test calls QString::toLower directly rather than the index. Each sample, such as
        // İstanbul or characters outside the BMP, must lower-case exactly as ICU does.
        EXPECT_EQ(sample.toLower(), icu) << sample.toStdString();
    }
}
