#pragma once

#include <QByteArray>
#include <QString>

namespace pelko::test {

// Points HOME and every XDG folder into a fresh temporary root, so that a test never reads or
// writes the developer's own files, and gives every test case fresh ones of its own: before a
// case starts, HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and
// XDG_RUNTIME_DIR name new empty folders; after it ends, its folders are removed and every
// environment variable the case changed gets its value from the start of the case back (what a
// suite set up before the case, such as a fixture folder in front of XDG_DATA_DIRS, stays).
// Called by the test main before anything else runs.
void isolateEnvironment();

// Removes the temporary root and everything below it. The test mains call it before they leave;
// a process that leaves through exit() removes it too.
void removeIsolatedRoot();

// The temporary root that isolateEnvironment() made; the current case's HOME is below it.
QString isolatedRoot();

// A fresh folder below the isolated root, removed when the value goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
};

// Removes a file or a folder with everything in it, including entries whose names are not
// UTF-8 and folders a test left without permissions.
void removeTree(const QByteArray& path);

// Writes bytes to a file (creating its folders); fails the current test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace pelko::test
