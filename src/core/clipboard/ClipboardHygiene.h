#pragma once

#include "core/clipboard/ClipboardEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class ClipboardStore;
class Clock;
class Preferences;

// The tools that keep the clipboard history within the user's wishes: expiry by age, the apps
// whose copies are never recorded, and the history as a JSON export. The file dialog and the alert
// of the export are the app's (ClipboardExport); the terminal table is the platform's.
namespace ClipboardHygiene {

// "clipboardExpiryDays": 0 or absent means never.
int expiryDays(const Preferences& preferences);
// `days` calendar days before now in the clock's zone (a day across a change of summer time keeps
// the wall-clock time); none for 0 or fewer days.
std::optional<QDateTime> expiryCutOff(const Clock& clock, int days);
// Forgets the unpinned entries older than the setting allows. A database error is logged and the
// history stays as it is until the next run.
void applyExpiry(const Preferences& preferences, ClipboardStore& store, const Clock& clock);

// "clipboardExcludedApps": desktop-file ids, each once, sorted.
QStringList excludedApps(const Preferences& preferences);
void setExcludedApps(Preferences& preferences, const QStringList& ids);
// Adds the installed ones of `candidates` to the excluded apps and returns how many are installed
// (whether or not they were excluded already).
int excludeInstalled(Preferences& preferences, const QStringList& candidates,
                     const std::function<bool(const QString& id)>& installed);

// The export: one object per entry, in the given order, keys sorted: "kind", "created" (ISO 8601
// in UTC to whole seconds), "pinned", "content", and "app" and "imageText" only when known.
QByteArray exportJson(const std::vector<ClipboardEntry>& entries);

} // namespace ClipboardHygiene

} // namespace pelko
