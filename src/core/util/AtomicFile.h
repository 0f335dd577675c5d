#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace pelko::AtomicFile {

// How the bytes reach the temporary file: the count written, or -1, as QIODevice::write answers.
// Empty: the device's own write. Tests pass one that stops part-way.
using Writer = std::function<qint64(QIODevice& device, const QByteArray& bytes)>;

// Replaces the file at `path` as a whole: the bytes go to a temporary file beside it, which is
// renamed over the old one only once all of them are written, so a failure at any point leaves
// the old file as it was. Absent on success, else the error's description, shown as it stands.
std::optional<QString> write(const QString& path, const QByteArray& bytes, const Writer& writer = {});

} // namespace pelko::AtomicFile
