/*
 * Applies the user's clipboard settings to the history. expiryDays() reads the setting,
 * expiryCutOff() turns it into a moment, and applyExpiry() deletes unpinned rows older than that
 * moment. The excluded-apps list is always written through setExcludedApps(), so the stored list
 * stays sorted and free of repeats. exportJson() turns a list of entries into a JSON array.
 */
#include "core/clipboard/ClipboardHygiene.h"

#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/Clock.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>

namespace pelko::ClipboardHygiene {

namespace {

const QString kClipExpiryDays = QStringLiteral("clipboardExpiryDays");
const QString kClipExcludedApps = QStringLiteral("clipboardExcludedApps");

} // namespace

int expiryDays(const Preferences& preferences)
{
    // A missing setting reads as 0, meaning never. The clamp turns a negative value into 0 and
    // keeps a huge one within int and within what addDays can reach.
    return int(std::clamp<qint64>(preferences.intValue(kClipExpiryDays).value_or(0), 0, 100000));
}

std::optional<QDateTime> expiryCutOff(const Clock& clock, int days)
{
    if (days <= 0)
        return std::nullopt;
    // The clock's now is moved into the clock's zone before the days are subtracted. A span that
    // crosses a summer-time change therefore keeps the wall-clock time instead of shifting by an
    // hour.
    const QDateTime cutOff = clock.now().toTimeZone(clock.timeZone()).addDays(-days);
    // Far-off dates can yield an invalid QDateTime; that case is treated like "never" instead of
    // deleting against a bad moment.
    if (!cutOff.isValid())
        return std::nullopt;
    return cutOff;
}

void applyExpiry(const Preferences& preferences, ClipboardStore& store, const Clock& clock)
{
    const std::optional<QDateTime> cutOff = expiryCutOff(clock, expiryDays(preferences));
    if (!cutOff)
        return;
    // Only database errors are caught. The history is left as it was and the next call tries
    // again.
    try {
        store.deleteOlderThan(*cutOff);
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not expire old clipboard entries: %s", error.what());
    }
}

QStringList excludedApps(const Preferences& preferences)
{
    return preferences.stringListValue(kClipExcludedApps).value_or(QStringList());
}

void setExcludedApps(Preferences& preferences, const QStringList& ids)
{
    QStringList unique = ids;
    // std::unique drops only adjacent repeats, so the list is sorted first. For example, ["b",
    // "a", "b"] becomes ["a", "b"].
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    preferences.setStringList(kClipExcludedApps, unique);
}

int excludeInstalled(Preferences& preferences, const QStringList& candidates,
                     const std::function<bool(const QString& id)>& installed)
{
    QStringList list = excludedApps(preferences);
    int count = 0;
    for (const QString& id : candidates) {
        if (!installed(id))
            continue;
        // An id already in the list is appended again and still counted. The repeat is removed by
        // setExcludedApps().
        list.append(id);
        ++count;
    }
    setExcludedApps(preferences, list);
    return count;
}

QByteArray exportJson(const std::vector<ClipboardEntry>& entries)
{
    QJsonArray array;
    for (const ClipboardEntry& entry : entries) {
        QJsonObject object;
        object.insert(QStringLiteral("kind"), ClipboardEntry::kindName(entry.kind));
        // The time is converted to UTC and written with Qt::ISODate, which gives whole seconds
        // with a trailing Z.
        object.insert(QStringLiteral("created"), entry.createdAt.toUTC().toString(Qt::ISODate));
        object.insert(QStringLiteral("pinned"), entry.pinned);
        object.insert(QStringLiteral("content"), entry.content);
        // "app" and "imageText" are written only when known, so a consumer must treat them as
        // optional.
        if (entry.sourceApp)
            object.insert(QStringLiteral("app"), *entry.sourceApp);
        if (entry.imageText)
            object.insert(QStringLiteral("imageText"), *entry.imageText);
        array.append(object);
    }
    return JsonWriter::write(array, {.escapeSlashes = true});
}

} // namespace pelko::ClipboardHygiene
