#pragma once

#include "core/process/ScriptRunner.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

namespace pelko {

class Preferences;
class WebFetch;

// Installs a script command from a link: fetches the script, makes sure it is text that declares
// a manifest, and writes it into the commands folder under the link's file name without ever
// replacing what is there. Keeps no state, so two installations may run at once; the exclusive
// create decides between them.
class CommandInstaller final {
public:
    // A file page of the code host and the host of its raw files.
    static constexpr const char* kWebHost = "github.com";
    static constexpr const char* kRawHost = "raw.githubusercontent.com";
    // The most a script may weigh, fetched or read from a file.
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    struct Context {
        WebFetch& fetch;
        QString commandsFolder;
        Preferences& prefs;
        // Rescans the commands folder once the script is written.
        std::function<void()> reloadCommands;
        // The name the script gets in the commands folder; absent: the link's own file name. A
        // directory entry names its file, which need not be the last part of its link.
        std::optional<QString> fileName{};
    };

    // The installed command's manifest name, or why nothing was installed.
    using Outcome = std::variant<QString, ScriptRunner::Failure>;

    // Installs the script behind the link as typed. Calls `done` exactly once, on the calling
    // thread: at once for a refused link or a file link, after the fetch otherwise.
    static void install(const QString& text, const Context& context, std::function<void(const Outcome&)> done);

    // The link to fetch for the text (a code host's file page becomes its raw file), or none when
    // it is no link with the https, http or file scheme.
    static std::optional<QUrl> normalize(const QString& text);

    // Writes a new executable file (mode 0755) at `destination`; refuses a name that begins
    // with a dot, and anything already at the path, a dangling symbolic link included.
    static std::optional<ScriptRunner::Failure> writeNewCommand(const QByteArray& bytes, const QString& destination);
};

} // namespace pelko
