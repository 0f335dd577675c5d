/*
 * Loops on write until every byte is out, retrying on EINTR; a write of zero bytes counts as
 * failure, so the loop cannot spin.
 */
#include "core/util/WriteFully.h"

#include <cerrno>
#include <unistd.h>

namespace pelko {

bool writeFully(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace pelko
