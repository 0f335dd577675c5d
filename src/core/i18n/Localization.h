#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

class Preferences;

// The interface languages. English is the development language: its texts are the keys of every
// translation. The other languages' tables are Qt Linguist files compiled into the binary's
// resources as :/i18n/<area>.<lang>.qm, all in the one context "Pelko".
namespace Localization {

// "en", "de", "es", "fr", "mk", in this order.
QStringList supportedLanguages();

// The translation of a user-visible text in the resolved language, keyed by its English text.
// A text without a translation comes back as given. Safe from any thread.
QString string(const QString& english);

// Marks an English text that reaches string() later, through a table or a variable, so that the
// completeness check of the translation tables finds it in the sources. Returns it unchanged.
constexpr const char* translatable(const char* english)
{
    return english;
}

// The user-defaults store whose "pelkoLanguage" chooses the language. Without one (and while the
// key is absent, "system" or an unknown code) the language follows the system's languages. The
// store must outlive its use here or be detached with nullptr first.
void usePreferences(Preferences* preferences);

// The language in effect, one of supportedLanguages(); evaluated on every call.
QString resolved();

// Sets the interface language: a code, or "system" to follow the system (which removes the key).
// Drops the loaded tables at once; others that cache translated texts observe "pelkoLanguage".
void preferred(const QString& language);

// The best of the supported languages for a list of preferred languages (BCP 47 or POSIX names,
// best first), as QLocale::uiLanguages() gives them; "en" when none matches.
QString bestMatch(const QStringList& preferredLanguages);

} // namespace Localization

} // namespace pelko
