#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {

// What a file looked like when it was last read: absent, or its modification time and size.
struct ReadStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;

    static ReadStamp of(const QString& path);
    bool operator==(const ReadStamp&) const = default;
};

} // namespace pelko
