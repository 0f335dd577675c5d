/*
 * Tests how Localization chooses a language and looks texts up. A supported code in the stored
 * pelkoLanguage preference wins. Otherwise the default QLocale, which these tests set as the
 * system language, decides, and anything unsupported gives en. Lookups are checked against tables
 * read from the translation sources by readTranslationTables, so the expectations follow the
 * shipped files. The last test flips the language while four threads read.
 */
#include "core/i18n/Localization.h"
#include "support/EnglishLocale.h"
#include "core/prefs/Preferences.h"

#include "TranslationFiles.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

using namespace pelko;

namespace {

// Each test gets its own in-memory store and a known "system" language; the tables are dropped
// between tests so that no language leaks.
class LocalizationTest : public test::EnglishLocaleTest {};

} // namespace

TEST_F(LocalizationTest, ResolvesTheStoredLanguageElseTheSystems)
{
    struct Case {
        std::optional<QString> stored;
        QLocale system;
        QString expected;
    };
    // The supported codes here are en, de, es, fr and mk, and regions are dropped (de_AT gives
    // de). An unsupported stored code such as it falls through to the system, as do system, the
    // empty string and the exact-case mismatch DE. An unsupported system language gives en.
    const Case cases[] = {
        {std::nullopt, QLocale(QLocale::English, QLocale::UnitedStates), "en"},
        {std::nullopt, QLocale(QLocale::German, QLocale::Austria), "de"},
        {std::nullopt, QLocale(QLocale::Macedonian), "mk"},
        {std::nullopt, QLocale(QLocale::Italian), "en"},
        {QString("fr"), QLocale(QLocale::German), "fr"},
        {QString("mk"), QLocale(QLocale::English), "mk"},
        {QString("system"), QLocale(QLocale::Spanish, QLocale::Mexico), "es"},
        {QString("it"), QLocale(QLocale::French), "fr"}, // not one of the five: follows the system
        {QString("DE"), QLocale(QLocale::English), "en"},  // codes are exact
        {QString(""), QLocale(QLocale::Spanish), "es"},
    };
    for (const Case& c : cases) {
        if (c.stored)
            prefs.setString("pelkoLanguage", *c.stored);
        else
            prefs.remove("pelkoLanguage");
        // resolved() reads this as the system language, so it is set again on every row.
        QLocale::setDefault(c.system);
        EXPECT_EQ(Localization::resolved(), c.expected) << (c.stored ? c.stored->toStdString() : "(absent)") << " / "
                                                        << c.system.name().toStdString();
    }
    prefs.setInt("pelkoLanguage", 3); // another type reads as absent
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(Localization::resolved(), "fr");
}

TEST_F(LocalizationTest, BestMatchTakesTheFirstSupportedPreference)
{
    struct Case {
        QStringList preferred;
        QString expected;
    };
    // The list is scanned in order and the first supported language wins. Region and script
    // subtags are dropped, whether joined by - or _, and an empty list or C gives en. en-GB beats
    // de because en itself is supported.
    const Case cases[] = {
        {{"it-IT", "fr-FR"}, "fr"},
        {{"it"}, "en"},
        {{}, "en"},
        {{"C"}, "en"},
        {{"de_CH", "es"}, "de"},
        {{"es-419"}, "es"},
        {{"mk-Cyrl-MK"}, "mk"},
        {{"en-GB", "de"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::bestMatch(c.preferred), c.expected) << c.preferred.join(',').toStdString();
}

TEST_F(LocalizationTest, PreferredWritesOrRemovesTheKey)
{
    Localization::preferred("es");
    EXPECT_EQ(prefs.stringValue("pelkoLanguage"), QString("es"));
    EXPECT_EQ(Localization::resolved(), "es");
    // system removes the key rather than storing the word, so resolved() falls back to the
    // fixture's English system locale.
    Localization::preferred("system");
    EXPECT_FALSE(prefs.contains("pelkoLanguage"));
    EXPECT_EQ(Localization::resolved(), "en");
}

// Every translation in the sources must come back from the compiled tables: this proves that
// lrelease ran, that the resources of every area reached the binary, and that lookups use the
// one context and the English key.
TEST_F(LocalizationTest, EveryCompiledTranslationIsFound)
{
    QStringList errors;
    const test::TranslationTables tables = test::readTranslationTables(&errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    for (const QString& language : {QString("de"), QString("es"), QString("fr"), QString("mk")}) {
        const auto table = tables.find(language);
        ASSERT_NE(table, tables.end()) << "no translation file for " << language.toStdString();
        // Switching before each language's loop makes every lookup below go through that
        // language's table.
        Localization::preferred(language);
        bool sawOne = false;
        for (const auto& [english, entry] : table->second) {
            // Entries that are not compiled never reach the binary, so they cannot be looked up.
            if (!entry.compiled())
                continue;
            sawOne = true;
            EXPECT_EQ(Localization::string(english).toStdString(), entry.translation.toStdString())
                << language.toStdString() << ": " << english.toStdString() << " (" << entry.file.toStdString() << ")";
        }
        // Guards against a table whose entries were all skipped passing vacuously.
        EXPECT_TRUE(sawOne) << "no finished translation for " << language.toStdString();
    }
}

TEST_F(LocalizationTest, LanguageChangesApplyToTheNextLookup)
{
    const test::TranslationTables tables = test::readTranslationTables();
    ASSERT_TRUE(tables.count("de") && tables.count("fr"));
    // A text that German and French translate differently.
    QString english;
    // A source whose German and French translations differ lets each expectation tell which table
    // answered, not only that one did.
    for (const auto& [source, entry] : tables.at("de")) {
        const auto fr = tables.at("fr").find(source);
        if (fr != tables.at("fr").end() && !entry.translation.isEmpty() && entry.translation != fr->second.translation) {
            english = source;
            break;
        }
    }
    ASSERT_FALSE(english.isEmpty());

    EXPECT_EQ(Localization::string(english), english); // system English: no table touched
    prefs.setString("pelkoLanguage", "de");             // written by the settings page directly
    // The direct write counts on the very next lookup without a call to preferred().
    EXPECT_EQ(Localization::string(english), tables.at("de").at(english).translation);
    Localization::preferred("fr");
    EXPECT_EQ(Localization::string(english), tables.at("fr").at(english).translation);
    QLocale::setDefault(QLocale(QLocale::German));
    Localization::preferred("system"); // the next lookup reloads the system's language
    EXPECT_EQ(Localization::string(english), tables.at("de").at(english).translation);

    // A text found in no table comes back as the English that was passed in.
    EXPECT_EQ(Localization::string("A text nobody translated"), "A text nobody translated");
    Localization::usePreferences(nullptr); // no store: the system decides
    EXPECT_EQ(Localization::string(english), tables.at("de").at(english).translation);
}

// Lookups from several threads while the language changes see one whole table or the other.
TEST_F(LocalizationTest, LooksUpSafelyWhileTheLanguageChanges)
{
    const test::TranslationTables tables = test::readTranslationTables();
    ASSERT_TRUE(tables.count("de") && tables.count("fr"));
    QString english;
    for (const auto& [source, entry] : tables.at("de")) {
        const auto fr = tables.at("fr").find(source);
        // Both entries must be compiled, so every correct read is exactly one of the two
        // translations.
        if (fr != tables.at("fr").end() && entry.compiled() && fr->second.compiled()) {
            english = source;
            break;
        }
    }
    ASSERT_FALSE(english.isEmpty());
    const QString german = tables.at("de").at(english).translation;
    const QString french = tables.at("fr").at(english).translation;

    Localization::preferred("de");
    std::atomic<bool> stop{false};
    // These are atomic because the reader threads and the switching loop touch them at the same
    // time.
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                const QString text = Localization::string(english);
                // The English source or any other text counts as a failure.
                if (text != german && text != french)
                    ++wrong;
            }
        });
    }
    // 200 alternating switches race against the readers before they are stopped.
    for (int i = 0; i < 200; ++i)
        Localization::preferred(i % 2 ? "fr" : "de");
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
}
