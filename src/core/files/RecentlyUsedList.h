#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// One local file of the desktop's recently-used list, with the newest date the list records for
// it (the bookmark's visit or change, or an application's last use).
struct RecentlyUsedEntry {
    QString path{};
    QDateTime lastUsed{};
    bool operator==(const RecentlyUsedEntry&) const = default;
};

// The desktop's list of recently used files: the XBEL file that applications append to
// ($XDG_DATA_HOME/recently-used.xbel). Only local file:// entries with a date are kept, their
// paths percent-decoded; other schemes, remote hosts and undated entries are skipped.
namespace RecentlyUsedList {

// Larger files are not read (the desktop keeps the list far smaller).
inline constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

struct Parsed {
    std::vector<RecentlyUsedEntry> entries{}; // in the file's order
    // Why the text is not a well-formed list; the entries complete before the fault are kept.
    std::optional<QString> error{};
};

QString defaultFile();
Parsed parse(const QByteArray& xml);
// A missing file is an empty list without error; an unreadable or oversized one has an error.
Parsed read(const QString& file);

} // namespace RecentlyUsedList
} // namespace pelko
