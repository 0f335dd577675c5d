/*
 * Keeps the user's shortcuts by running an external command-line tool. load() runs its list
 * command asynchronously and parses the output into names and ids. run() and open() launch a
 * shortcut or view it, and failures are reported by reopening the palette with a status line.
 * Every tool call goes through start(), which hands the result back through a queued call on a
 * relay and drops it if the index is gone. The destructor cancels the token shared by all calls.
 * m_loading allows one list call at a time, and m_lastLoad, set after every list call, drives
 * loadIfStale.
 */
#include "app/Shortcuts/ShortcutsIndex.h"

#include "app/Shortcuts/ShortcutResults.h"
#include "core/i18n/Localization.h"
#include "core/storage/UsageStore.h"
#include "core/text/SummaryLine.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QFileInfo>
#include <QPointer>

namespace pelko {

namespace {

ScriptRunner::Request toolRequest(const QString& tool, QStringList arguments, double timeout)
{
    ScriptRunner::Request request;
    request.program = tool;
    request.arguments = std::move(arguments);
    request.timeout = timeout;
    return request;
}

// Spaces, tabs and other space characters off both ends; the line breaks are gone already.
QString trimmedLine(QStringView line)
{
    return line.trimmed().toString();
}

} // namespace

ShortcutsIndex::ShortcutsIndex(Parts parts) : m_parts(std::move(parts)) {}

ShortcutsIndex::~ShortcutsIndex()
{
    m_cancel.cancel();
}

QString ShortcutsIndex::unavailableMessage()
{
    return Localization::string(QStringLiteral("Shortcuts are not available on this system."));
}

bool ShortcutsIndex::isAvailable() const
{
    if (m_parts.tool.isEmpty())
        return false;
    // The tool must exist as an executable file; an empty path counts as unavailable without
    // touching the file system.
    const QFileInfo tool(m_parts.tool);
    return tool.isFile() && tool.isExecutable();
}

ResultItem ShortcutsIndex::item(const UserShortcut& shortcut, const std::vector<int>& highlights)
{
    return ShortcutResults::item(shortcut, highlights, *this);
}

std::vector<UserShortcut> ShortcutsIndex::parse(const QString& output)
{
    std::vector<UserShortcut> shortcuts;
    for (const QStringView piece : QStringView(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = trimmedLine(piece);
        if (!line.endsWith(QLatin1Char(')')))
            continue;
        const qsizetype open = line.lastIndexOf(QLatin1String(" ("));
        if (open < 0)
            continue;
        // Each line must look like "Name (id)", split at the last " (". For example, "A (b) (X-1)"
        // gives the name "A (b)" and the id "X-1". Lines with no trailing ")", with an empty name
        // or with an empty id are skipped.
        UserShortcut shortcut{.id = line.mid(open + 2, line.size() - open - 3), .name = line.left(open)};
        if (shortcut.name.isEmpty() || shortcut.id.isEmpty())
            continue;
        shortcuts.push_back(std::move(shortcut));
    }
    return shortcuts;
}

void ShortcutsIndex::start(ScriptRunner::Request request, std::function<void(const ScriptRunner::Result&)> onResult)
{
    // The outcome comes back through a relay on this thread, and only while the index exists.
    QPointer<ShortcutsIndex> self(this);
    std::shared_ptr<QObject> relay = detail::makeRelay(this);
    m_parts.runner.executeAsync(std::move(request), m_cancel.token(),
                                [self, relay, onResult = std::move(onResult)](const ScriptRunner::Result& result) {
                                    // The queued call runs later through the event loop; self is
                                    // checked then, because the index may have been destroyed
                                    // after the tool finished.
                                    QMetaObject::invokeMethod(relay.get(), [self, onResult, result] {
                                        if (self)
                                            onResult(result);
                                    }, Qt::QueuedConnection);
                                });
}

void ShortcutsIndex::load()
{
    // A second load while one is running is ignored, not queued.
    if (m_loading || !isAvailable())
        return;
    m_loading = true;
    start(toolRequest(m_parts.tool, {QStringLiteral("list"), QStringLiteral("--show-identifiers")}, kListTimeout),
        [this](const ScriptRunner::Result& result) {
            const ScriptRunner::Output* output = result.outputIf();
            // Only a clean exit replaces the list; after a runner failure, a non-zero status or a
            // timeout, the previous shortcuts stay.
            if (output && output->status == 0 && !output->timedOut) {
                m_shortcuts = parse(output->standardOutput);
                qCInfo(pelkoLog, "Loaded %ld shortcuts", long(m_shortcuts.size()));
            }
            // Set even after a failure, so a failing tool is retried only once maxAge has passed.
            m_lastLoad = m_parts.clock.monotonic();
            m_loading = false;
        });
}

void ShortcutsIndex::loadIfStale(std::chrono::duration<double> maxAge)
{
    // With no load finished yet, every call reaches load(), whose m_loading guard stops repeats
    // while the first call runs. After that, a load happens only once maxAge has passed on the
    // monotonic clock.
    if (m_lastLoad && m_parts.clock.monotonic() - *m_lastLoad < maxAge)
        return;
    load();
}

const UserShortcut* ShortcutsIndex::entry(const QString& name) const
{
    for (const UserShortcut& shortcut : m_shortcuts) {
        // Matching ignores case; the first shortcut in list order wins.
        if (shortcut.name.compare(name, Qt::CaseInsensitive) == 0)
            return &shortcut;
    }
    return nullptr;
}

void ShortcutsIndex::hidePalette()
{
    if (m_parts.desktop)
        m_parts.desktop->hidePalette();
}

void ShortcutsIndex::report(const QString& message)
{
    if (!m_parts.desktop)
        return;
    // The status is shown by reopening the palette at root with empty text, then setting the
    // message.
    m_parts.desktop->showPalette(PaletteMode::root, QString());
    m_parts.desktop->setStatus(message);
}

QString ShortcutsIndex::runFailureMessage(const UserShortcut& shortcut, const QString& standardError)
{
    const QString line = summaryLine(standardError, 160);
    // When summaryLine yields nothing from stderr, a generic message naming the shortcut is used
    // instead.
    return line.isEmpty() ? QStringLiteral("Shortcut “") + shortcut.name + QStringLiteral("” failed.") : line;
}

void ShortcutsIndex::run(const UserShortcut& shortcut, bool countUse)
{
    hidePalette();
    // The use is recorded before the tool runs, under the same key the result row uses as its
    // usage key, so it counts even when the run fails.
    if (countUse && m_parts.usage)
        m_parts.usage->record(QStringLiteral("shortcut:") + shortcut.id, m_parts.clock.now());
    if (m_parts.tool.isEmpty()) {
        report(unavailableMessage());
        return;
    }
    // The tool is given the shortcut's name, not its id.
    start(toolRequest(m_parts.tool, {QStringLiteral("run"), shortcut.name}, kRunTimeout),
        [this, shortcut](const ScriptRunner::Result& result) {
            // A runner failure, a non-zero exit or a timeout each reports a message; success
            // reports nothing.
            if (const ScriptRunner::Failure* failure = result.failureIf()) {
                report(failure->description());
                return;
            }
            const ScriptRunner::Output& output = result.output();
            if (output.status != 0 || output.timedOut)
                report(runFailureMessage(shortcut, output.standardError));
        });
}

void ShortcutsIndex::open(const UserShortcut& shortcut)
{
    if (m_parts.tool.isEmpty())
        return;
    // The outcome of view is ignored.
    start(toolRequest(m_parts.tool, {QStringLiteral("view"), shortcut.name}, kViewTimeout), [](const ScriptRunner::Result&) {});
}

} // namespace pelko
