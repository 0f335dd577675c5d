#pragma once

#include <QString>

namespace pelko::test {

// Points HOME and every XDG folder into a fresh temporary root, so that a test never reads or
// writes the developer's own files. Called by the test main before anything else runs; the root
// is removed when the process exits.
void isolateEnvironment();

// The temporary root that isolateEnvironment() made (HOME is "<root>/home").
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

// Writes bytes to a file (creating its folders); fails the current test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace pelko::test
