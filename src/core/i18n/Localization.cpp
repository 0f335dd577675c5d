/*
 * Translates English interface texts into the user's language. resolved() takes the language from
 * the stored preference or, failing that, from the system locale. string() looks the text up in
 * the tables loaded for that language and loads them when they hold another one. usePreferences()
 * attaches the preferences and drops the tables whenever the language key changes; preferred()
 * stores a new choice. English texts pass through without any table.
 */
#include "core/i18n/Localization.h"

#include "core/prefs/Preferences.h"
#include "core/util/Log.h"

#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <shared_mutex>
#include <vector>

namespace pelko::Localization {

namespace {

const QString kLanguageKey = QStringLiteral("pelkoLanguage");
const QString kSystem = QStringLiteral("system");
constexpr char kContext[] = "Pelko";

bool isSupported(const QString& code)
{
    return supportedLanguages().contains(code);
}

// The tables of one language: every compiled area file of it. Replaced whole when the resolved
// language changes; lookups share the lock, a reload takes it alone.
struct Tables {
    std::shared_mutex mutex;
    QString language; // empty: nothing loaded
    std::vector<std::unique_ptr<QTranslator>> translators;

    std::mutex preferencesMutex;
    QPointer<Preferences> preferences;
    int observer = 0;

    // The system's best language for the locale it was computed for: asking Qt for the
    // locale's languages costs microseconds, and texts are looked up for every label drawn.
    std::mutex systemMutex;
    std::optional<std::pair<QLocale, QString>> systemLanguage;
};

Tables& tables()
{
    static Tables t;
    return t;
}

void loadLocked(Tables& t, const QString& language)
{
    t.translators.clear();
    t.language = language;
    const QDir dir(QStringLiteral(":/i18n"));
    // Every file under ":/i18n" whose name ends in ".<language>.qm" is loaded, in name order; a
    // file that fails to load is skipped with a warning.
    const QStringList files = dir.entryList({QStringLiteral("*.%1.qm").arg(language)}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file)))
            t.translators.push_back(std::move(translator));
        else
            qCWarning(pelkoLog, "Could not load the translation table %s", qPrintable(file));
    }
}

QString lookupLocked(const Tables& t, const QString& english)
{
    const QByteArray key = english.toUtf8();
    // The first table with a non-empty translation wins; if none has one, the English text itself
    // is returned.
    for (const auto& translator : t.translators) {
        QString text = translator->translate(kContext, key.constData());
        if (!text.isEmpty())
            return text;
    }
    return english;
}

void dropTables()
{
    Tables& t = tables();
    std::unique_lock lock(t.mutex);
    t.translators.clear();
    t.language.clear();
}

} // namespace

QStringList supportedLanguages()
{
    static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                      QStringLiteral("fr"), QStringLiteral("mk")};
    return codes;
}

QString bestMatch(const QStringList& preferredLanguages)
{
    for (const QString& name : preferredLanguages) {
        // Only the language part counts: "de-CH" and "de_AT" give "de"; an unsupported one such as
        // "pt-BR" moves on to the next entry, and no match gives English.
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (isSupported(language))
            return language;
    }
    return QStringLiteral("en");
}

void usePreferences(Preferences* preferences)
{
    Tables& t = tables();
    {
        std::lock_guard lock(t.preferencesMutex);
        // The observer on the previous preferences is removed first, so a replaced object no
        // longer drops tables; the QPointer is null if that object was destroyed.
        if (t.preferences && t.observer)
            t.preferences->removeObserver(t.observer);
        t.observer = 0;
        t.preferences = preferences;
        if (preferences)
            t.observer = preferences->observe(kLanguageKey, [](const QString&) { dropTables(); });
    }
    dropTables();
}

QString resolved()
{
    std::optional<QString> stored;
    {
        Tables& t = tables();
        std::lock_guard lock(t.preferencesMutex);
        if (t.preferences)
            stored = t.preferences->stringValue(kLanguageKey);
    }
    // "system", an absent value or an unsupported code fall through to the system's languages,
    // cached per default locale.
    if (stored && *stored != kSystem && isSupported(*stored))
        return *stored;
    const QLocale locale;
    Tables& t = tables();
    std::lock_guard lock(t.systemMutex);
    if (!t.systemLanguage || !(t.systemLanguage->first == locale))
        t.systemLanguage = std::pair(locale, bestMatch(locale.uiLanguages()));
    return t.systemLanguage->second;
}

void preferred(const QString& language)
{
    // The write runs outside our lock: observers of the key may ask for texts right away.
    QPointer<Preferences> preferences;
    {
        Tables& t = tables();
        std::lock_guard lock(t.preferencesMutex);
        // The pointer is copied and the lock released before writing: an observer that calls
        // string() reaches resolved(), which takes preferencesMutex again.
        preferences = t.preferences;
    }
    dropTables();
    if (preferences) {
        if (language == kSystem)
            preferences->remove(kLanguageKey);
        else
            preferences->setString(kLanguageKey, language);
    }
    // Tables are dropped on both sides of the write, so none loaded before the new value is stored
    // outlive it, even with no observer attached.
    dropTables();
}

QString string(const QString& english)
{
    const QString language = resolved();
    if (language == QLatin1String("en"))
        return english;
    Tables& t = tables();
    {
        std::shared_lock lock(t.mutex);
        if (t.language == language)
            return lookupLocked(t, english);
    }
    std::unique_lock lock(t.mutex);
    // Another thread may have loaded the language between the shared and the exclusive lock, so
    // the check is repeated before loading.
    if (t.language != language)
        loadLocked(t, language);
    return lookupLocked(t, english);
}

} // namespace pelko::Localization
