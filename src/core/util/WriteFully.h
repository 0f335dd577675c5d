#pragma once

#include <QByteArray>

namespace pelko {

// Writes all of `bytes` to the file descriptor, continuing after short writes and interrupted
// calls. False (with errno set) when the write fails, for instance on a full disk.
bool writeFully(int fd, const QByteArray& bytes);

} // namespace pelko
