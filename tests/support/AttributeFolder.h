#pragma once

#include "support/TestEnvironment.h"

#include <QString>

namespace pelko::test {

// A folder on a file system that keeps user extended attributes (user.*), whatever the file
// system of the temporary folder does: a tmpfs mounted in a mount namespace of the calling
// thread's own, so that neither the host nor another process sees it; where the kernel's tmpfs
// keeps no user attributes (before Linux 6.6), a small ext4 image mounted there instead. Mounting
// needs root (CAP_SYS_ADMIN); without it, or without loop devices on an old kernel, `path` is
// empty and `problem` says why. Only the thread that made it sees the folder: use it on the test's
// own thread, and let it go before the test ends.
//
//     AttributeFolder attributes;
//     PELKO_REQUIRE(attributes.problem.isEmpty(), attributes.problem);
class AttributeFolder {
public:
    AttributeFolder();
    ~AttributeFolder();
    AttributeFolder(const AttributeFolder&) = delete;
    AttributeFolder& operator=(const AttributeFolder&) = delete;

    QString path;
    QString problem;

private:
    bool mountImage();

    TempDir m_dir;
    QString m_mountPoint;
    int m_formerNamespace = -1;
    bool m_mounted = false;
};

} // namespace pelko::test
