#pragma once

#include "core/commands/ScriptCommand.h"
#include "core/process/ChildEnvironment.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace pelko {

// The values a user stored for the settings script commands declare, and what a command still
// needs before it can run. The values live in one plain file beside the scripts,
// ".configuration.json": an object with a member per script file name, each an object of
// setting key to text. The file holds tokens, so it is written atomically with mode 0600 from
// the start and its values are never logged. Every call reads the file anew; nothing is cached.
namespace CommandSetup {

// A result, or the error text saying why there is none.
template <class T>
struct Result {
    std::optional<T> value;
    QString error;

    bool ok() const { return value.has_value(); }
    static Result failure(QString message) { return Result{std::nullopt, std::move(message)}; }
};

using Values = std::map<QString, QString>;

// The configuration file of the folder that holds the script.
QString configurationPath(const ScriptCommand& command);

// The command's stored values (empty when there are none, or no file). Fails when the file
// cannot be read or is not an object of objects of strings: then every command of the folder
// fails until the file is repaired or set aside.
Result<Values> values(const ScriptCommand& command);

// Stores the pairs with a valid key and a non-empty value as the command's member, keeping
// every other script's member. Written to a hidden file beside it, mode 0600 before any byte,
// then renamed into place: a reader sees the old file or the new one, never a part. Nothing is
// written when the existing file cannot be read. Returns the error, if any.
std::optional<QString> save(const Values& values, const ScriptCommand& command);

// A key may name a setting: ASCII letters, digits and "_", not starting with a digit; none of
// PATH, HOME, SHELL, TMPDIR; not starting with "PELKO_QUERY" or with a dynamic loader's
// prefix ("DYLD_", "LD_").
bool validKey(const QString& key);

// The environment a run of the command gets: the standard one for the query, then per declared
// valid key its default (with "~" expanded) where the app's own environment has no non-empty
// value, and the stored value over both. Fails as values() does.
Result<ChildEnvironment> environment(const ScriptCommand& command, const QString& query);

// What keeps the command from running, in display order: each required tool that is not an
// executable file (an absolute path, or a name on the environment's PATH), then by key each
// unsupported key and each required setting without a value. Empty when it can run.
QStringList issues(const ScriptCommand& command, const ChildEnvironment& environment);

// Renames an unreadable or malformed configuration file to a hidden name beside it that
// carries `now` (".configuration.json.set-aside-20261216-134501", a number added when that is
// taken), so that every command runs again; never deletes or replaces anything. Refuses a
// file that reads fine. Returns the new path, or the error.
Result<QString> setAside(const ScriptCommand& command, const QDateTime& now);

} // namespace CommandSetup

} // namespace pelko
