#pragma once

#include "core/commands/CommandManifest.h"

#include <QString>

namespace pelko {

// One script in the commands folder with its parsed manifest. Two commands are the same command
// when their script paths and their manifests are equal.
struct ScriptCommand {
    // What the command's icon shows: a named symbol, or the icon of the file at a path.
    struct Icon {
        enum class Kind { symbol, file };
        Kind kind = Kind::symbol;
        QString text{}; // the symbol name or the file path
        bool operator==(const Icon&) const = default;
    };

    QString path{}; // absolute path of the script file
    CommandManifest manifest{};

    // The script's file name, extension included.
    QString fileName() const { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
    // "cmd:" followed by the file name: counts survive moving the commands folder.
    QString usageKey() const { return QStringLiteral("cmd:") + fileName(); }
    // The manifest's icon (a path when it starts with "/"), else "bolt" for an action and
    // "terminal" for a list.
    Icon icon() const
    {
        if (manifest.icon && !manifest.icon->isEmpty())
            return manifest.icon->startsWith(QLatin1Char('/')) ? Icon{Icon::Kind::file, *manifest.icon}
                                                              : Icon{Icon::Kind::symbol, *manifest.icon};
        return {Icon::Kind::symbol,
                manifest.mode == CommandManifest::Mode::action ? QStringLiteral("bolt") : QStringLiteral("terminal")};
    }
    // The command's identity in lists and views: its script's path.
    const QString& id() const { return path; }

    bool operator==(const ScriptCommand&) const = default;
};

} // namespace pelko
