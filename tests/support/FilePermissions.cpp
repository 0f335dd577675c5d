/*
 * Creates a probe file of mode 0400, then drops the file-mode override capabilities on a new
 * thread. It checks that the probe now refuses to open for writing there before running the test's
 * work on that thread. The answer is true only when work ran to its end, and each failure is
 * reported to the running test.
 */
#include "support/FilePermissions.h"

#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pelko::test {
namespace {

// Clears the file-mode overrides from the calling thread's effective set. The raw system calls
// are used because they act on one thread, where a library wrapper might act on all of them.
std::string dropFileOverrides()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return std::string("capget: ") + std::strerror(errno);
    // CAP_TO_INDEX picks the 32-bit word and CAP_TO_MASK picks the bit. Only the effective set is
    // cleared; the permitted set stays as capget gave it.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    if (::syscall(SYS_capset, &header, data) != 0)
        return std::string("capset: ") + std::strerror(errno);
    return {};
}

} // namespace

bool whereFileModesBind(const std::function<void()>& work)
{
    TempDir dir;
    const QByteArray probe = QFile::encodeName(dir.file(QStringLiteral("read-only-probe")));
    const int created = ::open(probe.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0400);
    if (created < 0) {
        ADD_FAILURE() << "cannot create " << probe.constData() << ": " << std::strerror(errno);
        return false;
    }
    ::close(created);

    bool ran = false;
    std::thread thread([&] {
        if (const std::string problem = dropFileOverrides(); !problem.empty()) {
            ADD_FAILURE() << "cannot give up the file-mode overrides: " << problem;
            return;
        }
        const int fd = ::open(probe.constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            ADD_FAILURE() << "a file of mode 0400 still opens for writing on this thread";
            return;
        }
        work();
        ran = true;
    });
    // Joining before returning means `ran` is read after the thread wrote it, and the probe's
    // folder outlives the thread.
    thread.join();
    return ran;
}

} // namespace pelko::test
