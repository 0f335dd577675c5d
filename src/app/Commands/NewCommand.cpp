#include "app/Commands/NewCommand.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppServices.h"
#include "app/Apps/AppsSubsystem.h"
#include "app/Commands/CommandRegistrySource.h"
#include "app/Model/PaletteModel.h"
#include "app/Search/SearchSources.h"
#include "core/desktop/MimeApps.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "core/util/WriteFully.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {

namespace new_command_detail {

constexpr mode_t kScriptMode = 0755;
// Another process may take the chosen name between the choice and the write; each time, the
// next free name is tried, this many times at most.
constexpr int kNameAttempts = 100;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whatever is there takes the name, a dangling link too. A path that cannot be looked at is left
// to the write, which then says why.
bool pathTaken(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Moves `from` to `to` unless something is there already; false with errno set otherwise.
bool renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL) // a file system without renameat2: a hard link refuses a taken name too
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

// Writes `bytes` to a hidden temporary file in `folder` with the script mode from the start, then
// moves it to the first free name: the file appears whole, and never in place of another one.
// The path written, or the system's description of what failed.
std::pair<std::optional<QString>, QString> writeScript(const QString& folder, const QByteArray& bytes)
{
    QByteArray temporary = QFile::encodeName(folder) + "/.my-command.XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, errnoText(errno)};
    if (::fchmod(fd, kScriptMode) != 0 || !writeFully(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return {std::nullopt, errnoText(error)};
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return {std::nullopt, errnoText(error)};
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        const QString path = folder + QLatin1Char('/') + NewCommand::freeName(folder);
        if (renameNoReplace(temporary, QFile::encodeName(path)))
            return {path, QString()};
        error = errno;
    }
    ::unlink(temporary.constData());
    return {std::nullopt, errnoText(error)};
}

} // namespace new_command_detail

QByteArray NewCommand::templateText()
{
    const QByteArray host(kSearchHost);
    return "#!/usr/bin/env python3\n"
           "# pelko: {\"name\":\"My Command\",\"keyword\":\"my\",\"icon\":\"terminal\","
           "\"subtitle\":\"Search the web with safely encoded text\",\"version\":\"2.0.0\","
           "\"requires\":[\"python3\"],\"examples\":[\"my hello\"]}\n"
           "import json, subprocess, sys, urllib.parse\n"
           "if len(sys.argv) > 2 and sys.argv[1] == \"--run\":\n"
           "    sys.exit(subprocess.call([\"xdg-open\", \"https://"
           + host
           + "/search?q=\" + urllib.parse.quote(sys.argv[2], safe=\"\")]))\n"
             "else:\n"
             "    query = sys.argv[1] if len(sys.argv) > 1 else \"\"\n"
             "    print(json.dumps({\"id\": \"search\", \"title\": \"Search for \" + query, \"arg\": query, "
             "\"actionLabel\": \"Search Web\", \"icon\": \"magnifyingglass\"}))";
}

QString NewCommand::freeName(const QString& folder)
{
    const QString base = QStringLiteral("my-command");
    if (!new_command_detail::pathTaken(folder + QLatin1Char('/') + base))
        return base;
    for (int n = 2;; ++n) {
        const QString name = base + QLatin1Char('-') + QString::number(n);
        if (!new_command_detail::pathTaken(folder + QLatin1Char('/') + name))
            return name;
    }
}

const QStringList& NewCommand::editorIds()
{
    static const QStringList ids{
        QStringLiteral("code"),                  // Visual Studio Code
        QStringLiteral("com.visualstudio.code"), // its Flatpak
        QStringLiteral("dev.zed.Zed"),           // Zed, native and Flatpak
        QStringLiteral("zed"),
        QStringLiteral("sublime_text"),          // Sublime Text 4 and 3
        QStringLiteral("com.sublimetext.three"), // their Flatpak
        QStringLiteral("jetbrains-fleet"),       // Fleet
    };
    return ids;
}

std::optional<QString> NewCommand::create()
{
    // A folder that cannot be made shows as the write's own error.
    QDir().mkpath(m_context.folder);
    const auto [path, error] = new_command_detail::writeScript(m_context.folder, templateText());
    if (!path) {
        fail(error);
        return std::nullopt;
    }
    if (CommandRegistry* registry = m_context.commands.registry())
        registry->reload();
    m_context.desktop.hidePalette();
    open(*path);
    return path;
}

void NewCommand::open(const QString& path)
{
    AppIndex& index = m_context.apps.index();
    for (const QString& id : editorIds()) {
        if (const AppEntry* editor = index.app(QStringLiteral("app:") + id)) {
            m_context.apps.services().openWith(editor->path, path);
            return;
        }
    }
    const std::vector<MimeApps::Application> textApps = MimeApps::applicationsForType(QStringLiteral("text/plain"));
    if (!textApps.empty()) {
        m_context.apps.services().openWith(textApps.front().path, path);
        return;
    }
    m_context.desktop.reveal(path);
}

void NewCommand::fail(const QString& error)
{
    qCWarning(pelkoLog, "Could not create a new command in %s: %s", qUtf8Printable(m_context.folder),
              qUtf8Printable(error));
    const QString message =
        Localization::string(QStringLiteral("Could not create the command: %@")).replace(QStringLiteral("%@"), error);
    m_context.desktop.showPalette(PaletteMode::root, QString());
    m_context.model.setStatus(message, m_context.panel.fix(message));
}

} // namespace pelko
