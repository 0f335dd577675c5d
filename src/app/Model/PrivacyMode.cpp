/*
 * Reads and writes the privacy switch in preferences and applies its two masks: redact() turns a
 * text into bullets, and present() replaces a row's drawn fields according to its key. Both masks
 * check isOn() first and return their input unchanged while the switch is off, so callers can pass
 * every text and row through them. setOn() stores the value before clearing the cache and posting
 * the change.
 */
#include "app/Model/PrivacyMode.h"

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/text/Graphemes.h"
#include "core/util/NotificationCenter.h"

#include <algorithm>

namespace pelko::PrivacyMode {

bool isOn(const Preferences& prefs)
{
    // An unset key reads as off.
    return prefs.boolValue(QString::fromLatin1(kKey)).value_or(false);
}

void setOn(Preferences& prefs, bool on, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache)
{
    prefs.setBool(QString::fromLatin1(kKey), on);
    // Either pointer may be null, and that step is then skipped.
    if (builtinCache)
        builtinCache->invalidate();
    if (notifications)
        notifications->post(QString::fromLatin1(kChanged));
}

std::optional<QString> redact(const Preferences& prefs, const std::optional<QString>& text)
{
    // Absent and empty texts come back as given, so no bullets stand in for nothing.
    if (!isOn(prefs) || !text || text->isEmpty())
        return text;
    const int n = Graphemes::count(*text);
    // For example, 10 graphemes give 6 bullets, 14 give 7, 30 give 15, and 60 give 22 because half
    // would be 30. Counting graphemes keeps combined characters from lengthening the mask.
    const int bullets = n < 14 ? 6 : std::min(n / 2, 22);
    return QString(bullets, QChar(0x2022));
}

ResultItem present(const Preferences& prefs, const ResultItem& row)
{
    if (!isOn(prefs))
        return row;
    // Rows without a usage key are classified by their id.
    const QString key = row.usageKey.value_or(row.id);
    if (key.startsWith(QLatin1String("app:")) || row.id == QLatin1String("tip"))
        return row;
    // Built-in commands keep their title and icon, and their subtitle is replaced only if they had
    // one. SSH built-ins fall through to the full mask.
    if (key.startsWith(QLatin1String("builtin:")) && !key.startsWith(QLatin1String("builtin:ssh."))) {
        ResultItem shown = row;
        if (shown.subtitle)
            shown.subtitle = Localization::string(QStringLiteral("Details hidden in Privacy Mode"));
        return shown;
    }
    // Only the drawn fields, labels, highlights and extra actions change. The id, usage key,
    // action and handlers are copied unchanged.
    ResultItem masked = row;
    masked.title = Localization::string(QStringLiteral("Private result"));
    masked.subtitle = Localization::string(QStringLiteral("Details hidden while Privacy Mode is on"));
    masked.icon = ItemIcon::symbol(QStringLiteral("eye.slash"));
    masked.primaryLabel = Localization::string(QStringLiteral("Select"));
    masked.accessory.reset();
    masked.alternateLabel.reset();
    masked.highlights.clear();
    masked.extraActions.clear();
    return masked;
}

} // namespace pelko::PrivacyMode
