/*
 * Finds the source and build folders once per process, caching each in a function-local static,
 * and joins relative paths below them. The build folder comes from PELKO_BINARY_DIR, or from the
 * parent of the running executable's folder when that parent holds CMakeCache.txt. The source
 * folder comes from PELKO_SOURCE_DIR, or from the CMAKE_HOME_DIRECTORY entry in that cache. A
 * lookup that fails prints which variable to set and aborts.
 */
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace pelko::test {

namespace {

[[noreturn]] void noTree(const char* what)
{
    // what is "source" or "binary", and its first letter picks the variable to name.
    std::fprintf(stderr, "The %s folder of the tests is unknown: run them through ctest, or set %s.\n",
                 what, what[0] == 's' ? "PELKO_SOURCE_DIR" : "PELKO_BINARY_DIR");
    std::abort();
}

QString buildFolder()
{
    static const QString folder = [] {
        const QString given = qEnvironmentVariable("PELKO_BINARY_DIR");
        if (!given.isEmpty())
            return given;
        // <build>/tests/<executable>
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        // For /b/tests/unit_x the executable's folder is /b/tests, so this gives /b/tests/..,
        // which cleanPath below turns into /b.
        const QString build = QFileInfo(exe).dir().absoluteFilePath(QStringLiteral(".."));
        if (!QFileInfo::exists(build + QStringLiteral("/CMakeCache.txt")))
            noTree("binary");
        return QDir::cleanPath(build);
    }();
    return folder;
}

QString sourceFolder()
{
    static const QString folder = [] {
        const QString given = qEnvironmentVariable("PELKO_SOURCE_DIR");
        if (!given.isEmpty())
            return given;
        QFile cache(buildFolder() + QStringLiteral("/CMakeCache.txt"));
        if (cache.open(QIODevice::ReadOnly)) {
            // CMake records the top source folder under this key, and the rest of the line after
            // it is the path.
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QString::fromLocal8Bit(line.mid(key.size()));
            }
        }
        noTree("source");
    }();
    return folder;
}

QString below(const QString& root, const QString& relative)
{
    // An empty relative path gives the root itself with no trailing slash.
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

} // namespace

QString sourcePath(const QString& relative)
{
    return below(sourceFolder(), relative);
}

QString binaryPath(const QString& relative)
{
    return below(buildFolder(), relative);
}

} // namespace pelko::test
