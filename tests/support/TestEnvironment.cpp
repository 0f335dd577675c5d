#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace pelko::test {
namespace {

// The root's path, encoded as the file system wants it; empty before isolateEnvironment().
QByteArray& root()
{
    static QByteArray path;
    return path;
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

// Makes "<base>/home" with the XDG folders below it and "<base>/run", and points the
// environment at them.
void useFreshHome(const QString& base)
{
    const QString home = base + QStringLiteral("/home");
    const struct {
        const char* name;
        QString path;
    } folders[] = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
        {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
        {"XDG_RUNTIME_DIR", base + QStringLiteral("/run")},
    };
    for (const auto& f : folders) {
        QDir().mkpath(f.path);
        setEnv(f.name, f.path);
    }
    QFile::setPermissions(base + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

std::map<QByteArray, QByteArray> environmentNow()
{
    std::map<QByteArray, QByteArray> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        if (equals)
            variables.emplace(QByteArray(*entry, equals - *entry), QByteArray(equals + 1));
    }
    return variables;
}

// Gives each test case its own HOME and XDG folders below the root, and undoes the case's
// changes to the environment when it ends. gtest calls OnTestStart after a suite's set-up and
// before the fixture is made, and OnTestEnd after the fixture is gone.
class PerCaseIsolation final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_before = environmentNow();
        m_caseFolder = QFile::decodeName(root()) + QStringLiteral("/case-%1").arg(++m_cases);
        useFreshHome(m_caseFolder);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const std::map<QByteArray, QByteArray> now = environmentNow();
        for (const auto& [name, value] : now) {
            if (!m_before.contains(name))
                ::unsetenv(name.constData());
        }
        for (const auto& [name, value] : m_before) {
            const auto it = now.find(name);
            if (it == now.end() || it->second != value)
                ::setenv(name.constData(), value.constData(), 1);
        }
        removeTree(QFile::encodeName(m_caseFolder));
    }

private:
    std::map<QByteArray, QByteArray> m_before;
    QString m_caseFolder;
    int m_cases = 0;
};

} // namespace

void isolateEnvironment()
{
    if (!root().isEmpty())
        return;
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray pattern = base + "/pelko-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("cannot make the tests' temporary root");
        std::abort();
    }
    root() = pattern;
    std::atexit(removeIsolatedRoot);
    // Code that runs before the first case (statics, the test main) sees a home of its own too.
    useFreshHome(QFile::decodeName(root()));
    // The data folders are the tests' own: an empty one, in front of which a test puts the fixture
    // folders it needs. The system's (/usr/share) are never among them, so that no test sees the
    // host's desktop entries, icons or schemas; a tool that needs one of them is pointed at it.
    const QString data = QFile::decodeName(root()) + QStringLiteral("/share");
    QDir().mkpath(data);
    // Except the MIME database: file kinds are read from it as on the desktop, and it is the
    // system's own (shared-mime-info, which scripts/setup-deps installs), not the host's choice.
    QFile::link(QStringLiteral("/usr/share/mime"), data + QStringLiteral("/mime"));
    setEnv("XDG_DATA_DIRS", data);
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerCaseIsolation);
}

void removeIsolatedRoot()
{
    static std::mutex once;
    std::lock_guard lock(once);
    if (root().isEmpty())
        return;
    removeTree(root());
    root().clear();
}

QString isolatedRoot()
{
    return QFile::decodeName(root());
}

void removeTree(const QByteArray& path)
{
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return;
    if (!S_ISDIR(status.st_mode)) {
        ::unlink(path.constData());
        return;
    }
    // A test may leave a folder it locked to check a refusal.
    ::chmod(path.constData(), 0700);
    if (DIR* folder = ::opendir(path.constData())) {
        while (const dirent* entry = ::readdir(folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                removeTree(path + '/' + entry->d_name);
        }
        ::closedir(folder);
    }
    ::rmdir(path.constData());
}

TempDir::TempDir()
{
    static std::atomic<int> counter = 0;
    if (!isolatedRoot().isEmpty()) {
        m_path = isolatedRoot() + QStringLiteral("/tmp-%1").arg(++counter);
        removeTree(QFile::encodeName(m_path));
        QDir().mkpath(m_path);
        return;
    }
    // Outside a test process (a benchmark) the temporary folder is shared with other processes,
    // so the name must be one nobody else has.
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/pelko-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
    m_path = QFile::decodeName(pattern);
}

TempDir::~TempDir()
{
    removeTree(QFile::encodeName(m_path));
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
