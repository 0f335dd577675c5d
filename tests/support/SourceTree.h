#pragma once

#include <QString>

namespace pelko::test {

// Paths in the source tree and in the build folder the tests were built in, for fixtures and for
// the built `pelko` binary. ctest passes both folders in PELKO_SOURCE_DIR and PELKO_BINARY_DIR;
// a test executable started by hand finds them from its own place in the build folder
// (<build>/tests/<executable>) and that folder's CMakeCache.txt. They are read at run time, not
// compiled in, so that two clones of the tree compile the same test sources to the same objects
// and share the compiler cache.
QString sourcePath(const QString& relative = {});
QString binaryPath(const QString& relative = {});

} // namespace pelko::test
