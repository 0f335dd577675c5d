#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "core/extensions/ExtensionLinks.h"
#include "core/extensions/PelkoExtension.h"
#include "core/util/CancellationToken.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

namespace pelko {

class ProcessRunner;

// The helpers that the built-in extensions share for links and local tools. The address helpers
// (webURL, validPackage) need no app service and live in core beside them.
namespace LocalExtensions {

// A row action, without a confirmation question, that hands `url` to the desktop. Only the link
// schemes the extensions produce are opened ("https", "http", "spotify", "slack", "linear",
// "notion", "cursor", "file", compared exactly on QUrl's scheme, which QUrl keeps in lower case);
// any other fails "Unsupported link type." and opens nothing, and a handler that does not start
// fails "Could not open this link.". `runner` must outlive the command.
ExtensionCommand open(ProcessRunner& runner, const QString& title, const QUrl& url);

// The first candidate path that is a regular, executable file; no search path is consulted.
// Throws ConnectionFailure("Required app or command is missing. Install it, then refresh this
// extension.") when none is.
QString executable(const QStringList& candidates);

// What running a tool came to: its standard output, or the failure's text.
struct ToolOutcome {
    QString output;
    std::optional<QString> failure;

    bool operator==(const ToolOutcome&) const = default;
};

// Where and how long extensions run their tools.
struct ToolRun {
    ProcessRunner& runner;
    QString home;          // the working folder of every run
    double timeout = 45.0; // seconds
};

// Runs `executable` with `arguments` to its end: the standard child environment, the home folder
// as working folder, stdin from /dev/null. Calls `done` once on the calling (main) thread, at
// once for a file that is not executable and otherwise when the tool has ended, unless `token` is
// cancelled first; the runner then stops the tool's process tree and nothing is called. A tool that exits 0 gives its standard output untouched, whatever it wrote to standard
// error. The failures are the runner's own English texts: a file that is not executable, a tool
// that could not start, "The command timed out. Try a narrower search." and
// "Command failed (exit N): " followed by the last 1,000 characters of standard error.
void run(const ToolRun& tool, const QString& executable, const QStringList& arguments, const CancellationToken& token,
         std::function<void(ToolOutcome)> done);

} // namespace LocalExtensions

// The one source of every extension's rows: hands the workspace to the builder registered for its
// extension, which reads the workspace's section and query. Each extension's builder registers
// itself when the app is assembled; an extension without one lists no rows, so its workspace says
// that nothing matches. What a builder throws (a ConnectionFailure) reaches the workspace as it is.
class ExtensionRouter final : public ExtensionRowSource {
public:
    using Builder = std::function<void(ExtensionWorkspace& workspace, const CancellationToken& token,
                                       ExtensionRowsReply reply)>;

    // A second registration for the same extension replaces the first.
    void registerBuilder(PelkoExtension extension, Builder builder);
    bool hasBuilder(PelkoExtension extension) const;

    void rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply) override;

private:
    std::array<Builder, kPelkoExtensionCount> m_builders;
};

} // namespace pelko
