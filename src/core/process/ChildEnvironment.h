#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace pelko {

// The complete environment of a child process: the child sees exactly these variables and
// nothing else. ScriptRunner::environment(query) builds the standard one; callers that need
// more variables start from it and add theirs, so that no child runs without PATH.
class ChildEnvironment {
public:
    ChildEnvironment() = default;
    // The current process's own environment (the first entry wins where a name repeats).
    static ChildEnvironment ofThisProcess();

    void set(const QString& name, const QString& value) { m_variables[name] = value; }
    void remove(const QString& name) { m_variables.erase(name); }
    bool contains(const QString& name) const { return m_variables.contains(name); }
    std::optional<QString> value(const QString& name) const;
    const std::map<QString, QString>& variables() const { return m_variables; }

    bool operator==(const ChildEnvironment&) const = default;

private:
    std::map<QString, QString> m_variables;
};

// What the standard child environment is made from; ScriptRunner::environment() fills it from
// the running app, tests fill it by hand.
struct EnvironmentInputs {
    ChildEnvironment inherited;
    QString home;
    QString query;
    QString version;      // empty means a build without a version
    QString commandsDir;
};

// The search path a child gets: the package-manager and user folders first, then the inherited
// entries (or the system fallback when there is no PATH at all), empty parts and repeats dropped.
QString childSearchPath(const std::optional<QString>& inheritedPath, const QString& home);

// The inherited variables with PATH, PELKO_QUERY, PELKO_VERSION and PELKO_COMMANDS_DIR set.
ChildEnvironment buildChildEnvironment(const EnvironmentInputs& inputs);

// True for a regular file (after following symbolic links) that this process may execute.
bool isExecutableFile(const QString& path);

// The first entry of a PATH value that holds an executable regular file called `name`, or an
// empty string. Relative PATH entries are ignored.
QString findInSearchPath(const QString& name, const QString& searchPath);

} // namespace pelko
