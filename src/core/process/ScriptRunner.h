#pragma once

#include "core/process/ChildEnvironment.h"
#include "core/util/CancellationToken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>

// The values every caller of the process runner deals in. The runner itself is
// platform/ProcessRunner.h; these records and the standard child environment need no OS
// service, so core code can use them too.
namespace pelko::ScriptRunner {

// Per stream, what a run may print before it is stopped (checked before appending), unless the
// request sets a cap of its own.
inline constexpr std::int64_t kOutputCap = 8'388'608;
// What a progress callback receives of each stream: the last this many bytes.
inline constexpr std::int64_t kProgressTail = 65'536;

// A child that ran to its end or ran out of time.
struct Output {
    // The exit status; 128 + the signal number for a child that a signal ended; -1 after a
    // time-out.
    std::int32_t status = 0;
    QString standardOutput; // decoded as UTF-8, U+FFFD for each invalid sequence
    QString standardError;
    bool timedOut = false;
    // The request's onStandardOutput asked for no more. A child still running then was stopped
    // and has the status -1.
    bool stopped = false;

    bool operator==(const Output&) const = default;
};

// A run that produced no Output; its description is the complete user-facing message.
class Failure {
public:
    enum class Kind { execution, timeout, invalidOutput, setup, configuration, cancelled };

    Failure(QString description, Kind kind) : kind(kind), m_description(std::move(description)) {}
    // Fixed at creation; it is both the shown and the logged text.
    const QString& description() const { return m_description; }

    Kind kind;

    bool operator==(const Failure&) const = default;

private:
    QString m_description;
};

// Either an Output or a Failure; a run never throws.
class Result {
public:
    Result(Output output) : m_value(std::move(output)) {}
    Result(Failure failure) : m_value(std::move(failure)) {}

    bool isOutput() const { return std::holds_alternative<Output>(m_value); }
    // Only valid for the matching alternative.
    const Output& output() const { return std::get<Output>(m_value); }
    const Failure& failure() const { return std::get<Failure>(m_value); }
    const Output* outputIf() const { return std::get_if<Output>(&m_value); }
    const Failure* failureIf() const { return std::get_if<Failure>(&m_value); }

    bool operator==(const Result&) const = default;

private:
    std::variant<Output, Failure> m_value;
};

// Receives the decoded last kProgressTail bytes of standard output and standard error.
using OutputCallback = std::function<void(const QString& standardOutput, const QString& standardError)>;
// Receives standard output piece by piece as it is read; false asks for no more.
using ChunkCallback = std::function<bool(QByteArrayView chunk)>;

// One run of a child process.
struct Request {
    // The executable: a path (a relative one is taken from the app's working folder), or a bare
    // name that is looked up in the child environment's PATH.
    QString program;
    QStringList arguments; // without the program name; passed unchanged, never through a shell
    // Only feeds PELKO_QUERY of the default environment; callers other than script commands
    // leave it empty.
    QString query;
    double timeout = 15.0; // seconds from the launch to the end
    // The child's complete environment; absent means environment(query).
    std::optional<ChildEnvironment> customEnvironment;
    // The working folder; absent means the user's home folder.
    std::optional<QString> directory;
    // Progress of a running child, at most every 0.1 s, on the runner's thread.
    OutputCallback onOutput;
    // What the child reads on standard input, which is closed after the last byte; absent means
    // /dev/null. A child that stops reading (or exits) early simply ends its input.
    std::optional<QByteArray> standardInput;
    // When set, standard output is handed over here in the order it arrives, in the pieces it was
    // read in, and is not kept in the Output (nor in the progress tail). Returning false stops the
    // child as a cancel does, and the run ends as an Output marked `stopped`. On the runner's
    // thread; it must not wait for long, the watcher waits with it.
    ChunkCallback onStandardOutput;
    // The most bytes each stream may bring; standard output counts what was handed over.
    std::int64_t outputCap = kOutputCap;
};

// Starts one run of the app's process runner on a thread of the runner's own and returns at
// once; `done` is called on that thread with the result (ProcessRunner::executeAsync). Core code,
// which cannot see the runner, is handed this.
using StartRun = std::function<void(Request request, const CancellationToken& cancel,
                                    std::function<void(const Result& result)> done)>;

// The standard environment of a child, built anew on every call: the app's own variables, a
// search path with the package-manager and user folders first, and PELKO_QUERY, PELKO_VERSION
// and PELKO_COMMANDS_DIR. Callable from any thread.
ChildEnvironment environment(const QString& query);
// The standard environment with `extras` set on top (an extra replaces a standard variable of
// the same name).
ChildEnvironment environment(const QString& query, const std::map<QString, QString>& extras);

// The runner's own messages, in English as the runner reports them.
Failure notExecutable(const QString& path);
Failure couldNotStart(const QString& path, const QString& reason);
// The failure of a run whose stream passed `cap` bytes.
Failure outputTooLarge(std::int64_t cap = kOutputCap);
Failure cancelled();

} // namespace pelko::ScriptRunner
