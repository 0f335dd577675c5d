#pragma once

#include "core/commands/ScriptCommand.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

// Which script commands are installed: the commands folder scanned into a list ordered by name,
// the two lookups the rest of the app needs (the list command a typed keyword opens, the
// command a name stands for) and a cheap fingerprint of the folder that tells when to scan it
// again. Main thread only; it reads the disk synchronously, so opening the palette compares the
// fingerprint (attributes only) and rescans only when it differs.
class CommandRegistry final {
public:
    // Whether the feature switches and the hidden items let a command be matched by keyword.
    using Allowed = std::function<bool(const ScriptCommand& command)>;

    static constexpr qsizetype kHeadBytes = 4096;

    // Reads nothing yet: commands() and lastModified() stay empty until the first reload().
    explicit CommandRegistry(QString directory);

    const QString& directory() const { return m_directory; }
    // In registry order: by manifest name, localized and case-insensitive, ties in listing order.
    const std::vector<ScriptCommand>& commands() const { return m_commands; }
    // The fingerprint taken by the last reload().
    const std::map<QString, QString>& lastModified() const { return m_lastModified; }

    // Rescans the folder: every visible regular file (never a symbolic link) whose first 4096
    // bytes declare a manifest. A missing or unreadable folder gives no commands.
    void reload();

    // The first list command whose keyword is the query's first word (cut at the first U+0020,
    // compared lowercased) and that `allowed` lets through, with the rest of the query after
    // that space. Absent until a space follows the keyword.
    std::optional<std::pair<ScriptCommand, QString>> keywordMatch(const QString& query, const Allowed& allowed) const;

    // By keyword (any mode), else by file name with or without its extension, else by manifest
    // name; all compared lowercased. Hidden items and feature switches are not consulted.
    std::optional<ScriptCommand> command(const QString& name) const;

    // Each visible entry's name mapped to its own modification time in nanoseconds, size and
    // permission bits, joined by "|"; a symbolic link counts with its own attributes. Reads
    // attributes only. Empty when the folder cannot be listed.
    std::map<QString, QString> directoryModificationDate() const;

    // Up to `bytes` bytes of a regular file, decoded as UTF-8 with U+FFFD for invalid
    // sequences; absent when the path is not a regular file (a symbolic link, a FIFO, a
    // device), cannot be read or is empty. Never blocks on a special file.
    static std::optional<QString> readHead(const QString& path, qsizetype bytes);

private:
    QString m_directory;
    std::vector<ScriptCommand> m_commands;
    std::map<QString, QString> m_lastModified;
};

} // namespace pelko
