/*
 * Tests SettingsPage: parsing of raw values, the fallback used when the settings tab stored in
 * prefs does not parse, the sidebar grouping, and texts that follow the interface language. Raw
 * values and symbols are fixed identifiers. Titles, summaries and group headings are looked up on
 * every read, so changing pelkoLanguage in prefs changes them on objects that already exist.
 */
#include "core/settings/SettingsPage.h"
#include "support/EnglishLocale.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace pelko;

namespace {

class SettingsPageTest : public test::EnglishLocaleTest {};

} // namespace

TEST_F(SettingsPageTest, RawValuesAreExactAndCaseSensitive)
{
    struct Case {
        QString raw;
        std::optional<SettingsPage::Kind> page;
    };
    // Only the exact lower-case spelling parses. Another case, a leading or trailing space, an
    // empty string or a digit all give nullopt.
    const Case cases[] = {
        {"search", SettingsPage::search},
        {"Search", std::nullopt},
        {"search ", std::nullopt},
        {" general", std::nullopt},
        {"", std::nullopt},
        {"7", std::nullopt},
        {"assistant", SettingsPage::assistant},
        {"data", SettingsPage::data},
    };
    for (const Case& c : cases) {
        const std::optional<SettingsPage> page = SettingsPage::fromRawValue(c.raw);
        EXPECT_EQ(page.has_value(), c.page.has_value()) << c.raw.toStdString();
        if (page && c.page) {
            EXPECT_EQ(page->kind(), *c.page) << c.raw.toStdString();
        }
    }
    // Every page's raw value parses back to the same page, so rawValue and fromRawValue are
    // inverse over all cases.
    for (const SettingsPage page : SettingsPage::allCases())
        EXPECT_EQ(SettingsPage::fromRawValue(page.rawValue()), page);
}

TEST_F(SettingsPageTest, AnUnknownStoredTabShowsGeneralAndStaysStored)
{
    // With nothing stored, the current page is general.
    EXPECT_EQ(SettingsPage::current(prefs), SettingsPage::general);
    // A stored string that does not parse shows general, and the stored value is left exactly as
    // written; current() only reads and never repairs.
    for (const QString& stored : {QString("Search"), QString("search "), QString()}) {
        prefs.setString("settingsTab", stored);
        EXPECT_EQ(SettingsPage::current(prefs), SettingsPage::general) << stored.toStdString();
        EXPECT_EQ(prefs.stringValue("settingsTab"), stored);
    }
    // A value of another type, here the integer 3, also falls back to general rather than being
    // taken as a position in the page list.
    prefs.setInt("settingsTab", 3);
    EXPECT_EQ(SettingsPage::current(prefs), SettingsPage::general);
    EXPECT_EQ(prefs.intValue("settingsTab"), 3);
    prefs.setString("settingsTab", "hotkeys");
    EXPECT_EQ(SettingsPage::current(prefs), SettingsPage::hotkeys);
}

TEST_F(SettingsPageTest, SidebarGroupsHoldEveryPageOnceInOrder)
{
    const auto& all = SettingsPage::allCases();
    EXPECT_EQ(all.front(), SettingsPage::general);
    EXPECT_EQ(all.back(), SettingsPage::data);
    // Three groups of 4, 5 and 4 pages, 13 in all. Joined in order they must equal allCases, so
    // every page appears once and in the same order.
    const std::vector<SettingsPage::Group> groups = SettingsPage::sidebarGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].heading, "Palette");
    EXPECT_EQ(groups[1].heading, "Features");
    EXPECT_EQ(groups[2].heading, "Manage");
    EXPECT_EQ(groups[0].pages.size(), 4u);
    EXPECT_EQ(groups[1].pages.size(), 5u);
    EXPECT_EQ(groups[2].pages.size(), 4u);
    std::vector<SettingsPage> flat;
    for (const auto& group : groups)
        flat.insert(flat.end(), group.pages.begin(), group.pages.end());
    EXPECT_EQ(flat, std::vector<SettingsPage>(all.begin(), all.end()));
}

TEST_F(SettingsPageTest, TextsFollowTheInterfaceLanguageOnEveryRead)
{
    const SettingsPage assistant = SettingsPage::assistant;
    EXPECT_EQ(assistant.title(), "Assistant & Translation");
    EXPECT_EQ(assistant.summary(), "Built-in, local or API model; translation");
    EXPECT_EQ(SettingsPage(SettingsPage::data).summary(), "Backups, restore");

    prefs.setString("pelkoLanguage", "de");
    EXPECT_EQ(assistant.title(), "Assistent & Übersetzung");
    EXPECT_EQ(SettingsPage(SettingsPage::hotkeys).title(), "Tastenkürzel");
    EXPECT_EQ(SettingsPage::sidebarGroups()[2].heading, "Verwalten");
    // The raw value and the symbol stay the same under German, unlike the title and the headings.
    EXPECT_EQ(assistant.rawValue(), "assistant");
    EXPECT_EQ(assistant.symbol(), "sparkles");

    prefs.setString("pelkoLanguage", "en");
    EXPECT_EQ(assistant.title(), "Assistant & Translation");
}
