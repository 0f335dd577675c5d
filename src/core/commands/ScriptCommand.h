#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

// The one-line manifest a script command declares: the fields the palette's rows, keywords and
// help read. The script-command subsystem owns parsing and adds its further keys here.
struct CommandManifest {
    QString name{};
    std::optional<QString> keyword{};
    std::optional<QString> icon{};
    std::optional<QString> subtitle{};
    std::optional<QStringList> examples{};

    bool operator==(const CommandManifest&) const = default;
};

// One executable in the commands folder with its manifest. Two commands are the same command
// when their script paths are equal.
struct ScriptCommand {
    QString path{}; // absolute path of the script file
    CommandManifest manifest{};

    // The script's file name, extension included.
    QString fileName() const { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
    // "cmd:" followed by the file name: counts survive moving the commands folder.
    QString usageKey() const { return QStringLiteral("cmd:") + fileName(); }

    bool operator==(const ScriptCommand&) const = default;
};

} // namespace pelko
