#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace pelko::test {
namespace {

std::unique_ptr<QTemporaryDir>& root()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setEnv(const char* name, const QString& value)
{
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

QString withSystemEntries(const char* name, const char* systemDefault)
{
    const QByteArray current = qgetenv(name);
    return current.isEmpty() ? QString::fromLatin1(systemDefault) : QString::fromLocal8Bit(current);
}

} // namespace

void isolateEnvironment()
{
    if (root())
        return;
    QString base = QString::fromLocal8Bit(qgetenv("TMPDIR"));
    if (base.isEmpty())
        base = QStringLiteral("/tmp");
    root() = std::make_unique<QTemporaryDir>(base + QStringLiteral("/pelko-test-XXXXXX"));
    const QString r = root()->path();
    const QString home = r + QStringLiteral("/home");
    const struct {
        const char* name;
        QString path;
    } folders[] = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
        {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
        {"XDG_RUNTIME_DIR", r + QStringLiteral("/run")},
    };
    for (const auto& f : folders) {
        QDir().mkpath(f.path);
        setEnv(f.name, f.path);
    }
    QFile::setPermissions(r + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Fixture folders are put in front by the tests that need them; the system's stay behind.
    setEnv("XDG_DATA_DIRS", withSystemEntries("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    setEnv("XDG_CONFIG_DIRS", withSystemEntries("XDG_CONFIG_DIRS", "/etc/xdg"));
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("DISPLAY");
    ::unsetenv("XDG_SESSION_TYPE");
    ::unsetenv("XDG_CURRENT_DESKTOP");
    setEnv("TZ", QStringLiteral("UTC"));
    setEnv("LANG", QStringLiteral("C.UTF-8"));
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
}

QString isolatedRoot()
{
    return root() ? root()->path() : QString();
}

TempDir::TempDir()
{
    static int counter = 0;
    const QString base = isolatedRoot().isEmpty() ? QDir::tempPath() : isolatedRoot();
    m_path = base + QStringLiteral("/tmp-%1").arg(++counter);
    QDir(m_path).removeRecursively();
    QDir().mkpath(m_path);
}

TempDir::~TempDir()
{
    QDir(m_path).removeRecursively();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace pelko::test
