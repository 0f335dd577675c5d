#include "app/Extensions/LocalExtensions.h"

#include "core/i18n/Localization.h"
#include "core/process/ScriptRunner.h"
#include "core/util/Async.h"
#include "core/util/ConnectionFailure.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QTextBoundaryFinder>

#include <cstddef>
#include <memory>
#include <utility>

namespace pelko {

namespace {

// The schemes of the links the extensions build; anything else (mailto:, javascript:, a scheme
// some other app registered) is refused rather than handed to whatever claims it.
const QStringList& openLinkSchemes()
{
    static const QStringList schemes{
        QStringLiteral("https"), QStringLiteral("http"),   QStringLiteral("spotify"), QStringLiteral("slack"),
        QStringLiteral("linear"), QStringLiteral("notion"), QStringLiteral("cursor"),  QStringLiteral("file"),
    };
    return schemes;
}

bool isExecutableCandidate(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isExecutable();
}

// The last `count` user-perceived characters of `text`, so that the cut never splits a surrogate
// pair or takes a combining mark from its letter.
QString lastGraphemes(const QString& text, int count)
{
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype start = text.size();
    for (int i = 0; i < count; ++i) {
        start = finder.toPreviousBoundary();
        if (start <= 0)
            return text;
    }
    return text.sliced(start);
}

constexpr int kErrorTail = 1000;

LocalExtensions::ToolOutcome toolOutcomeOf(const ScriptRunner::Result& result)
{
    if (const ScriptRunner::Failure* failure = result.failureIf())
        return {.output = {}, .failure = failure->description()};
    const ScriptRunner::Output& output = result.output();
    if (output.timedOut)
        return {.output = {}, .failure = QStringLiteral("The command timed out. Try a narrower search.")};
    if (output.status == 0)
        return {.output = output.standardOutput, .failure = std::nullopt};
    return {.output = {},
            .failure = QStringLiteral("Command failed (exit %1): ").arg(output.status)
                + lastGraphemes(output.standardError, kErrorTail)};
}

} // namespace

namespace LocalExtensions {

ExtensionCommand open(ProcessRunner& runner, const QString& title, const QUrl& url)
{
    ExtensionCommand command;
    command.title = title;
    command.run = [&runner, url](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        if (!openLinkSchemes().contains(url.scheme())) {
            done(Localization::string(QStringLiteral("Unsupported link type.")));
            return;
        }
        const DetachedLaunch launch = openWithSystem(runner, url.toString(QUrl::FullyEncoded));
        if (!launch.ok()) {
            qCWarning(pelkoLog, "Opening a link failed: %s", qUtf8Printable(launch.failure->description()));
            done(Localization::string(QStringLiteral("Could not open this link.")));
            return;
        }
        done(std::nullopt);
    };
    return command;
}

QString executable(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (isExecutableCandidate(candidate))
            return candidate;
    }
    throw ConnectionFailure(
        Localization::string(QStringLiteral("Required app or command is missing. Install it, then refresh this extension.")));
}

void run(const ToolRun& tool, const QString& executable, const QStringList& arguments, const CancellationToken& token,
         std::function<void(ToolOutcome)> done)
{
    if (token.isCancelled())
        return;
    // The runner would refuse the file too, but with the path made absolute; the message names
    // the path as the extension gave it, and no run thread is started for nothing.
    if (!isExecutableCandidate(executable)) {
        done({.output = {}, .failure = ScriptRunner::notExecutable(executable).description()});
        return;
    }

    ScriptRunner::Request request;
    request.program = executable;
    request.arguments = arguments;
    request.timeout = tool.timeout;
    request.directory = tool.home;
    // The query stays empty and no custom environment is given, so the runner builds the
    // standard child environment for an empty query; its children always read /dev/null.

    // The runner answers on its own thread; the outcome is made there and posted back to this
    // thread, where a cancellation that came in the meantime drops it.
    const std::shared_ptr<QObject> relay = detail::makeRelay(nullptr);
    tool.runner.executeAsync(std::move(request), token,
                             [relay, token, done = std::move(done)](const ScriptRunner::Result& result) {
                                 QMetaObject::invokeMethod(relay.get(), [token, done, outcome = toolOutcomeOf(result)] {
                                     if (!token.isCancelled())
                                         done(outcome);
                                 }, Qt::QueuedConnection);
                             });
}

} // namespace LocalExtensions

void ExtensionRouter::registerBuilder(PelkoExtension extension, Builder builder)
{
    m_builders[std::size_t(extension)] = std::move(builder);
}

bool ExtensionRouter::hasBuilder(PelkoExtension extension) const
{
    return bool(m_builders[std::size_t(extension)]);
}

void ExtensionRouter::rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply)
{
    // A copy, so that a builder that registers a replacement while it runs does not destroy itself.
    const Builder builder = m_builders[std::size_t(workspace.extension())];
    if (!builder) {
        reply(ExtensionListing{});
        return;
    }
    builder(workspace, token, std::move(reply));
}

} // namespace pelko
