#pragma once

#include <QString>

#include <optional>

namespace pelko::FileTime {

// A file's modification time in nanoseconds since the epoch, for telling whether it changed since
// it was last read; absent when its attributes cannot be read (no file, no permission).
std::optional<qint64> modifiedNanoseconds(const QString& path);

} // namespace pelko::FileTime
