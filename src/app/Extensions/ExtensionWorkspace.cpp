/*
 * Runs an extension's listings and commands against a generation counter paired with a
 * cancellation source. advance() cancels the tokens of earlier work, starts a fresh source and
 * bumps the generation. Each reply or done callback first checks that the workspace still exists,
 * that its token is not cancelled and that its generation is still current, and only then updates
 * rows, message and busy flag. Every setter stores its value and then notifies onChange through
 * changed(). startJob replaces the workspace's shell job, and clearJob drops it.
 */
#include "app/Extensions/ExtensionWorkspace.h"

#include "app/Model/PaletteEnvironment.h"
#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"
#include "core/util/Log.h"

#include <QPointer>

namespace pelko {

ExtensionWorkspace::ExtensionWorkspace(PelkoExtension extension, QString query, ExtensionRowSource& source,
                                       JobFactory jobs)
    : m_extension(extension), m_query(std::move(query)), m_source(source), m_jobs(std::move(jobs))
{
    // The starting section comes from the extension and the query given here; a later setQuery
    // does not move it.
    m_section = PelkoExtensions::initialSection(m_extension, m_query);
}

ExtensionWorkspace::~ExtensionWorkspace()
{
    // Cancels the token of any listing or command still out, so that work can stop early; the
    // QPointer in each callback also drops a reply that arrives after destruction.
    m_running.cancel();
}

QStringList ExtensionWorkspace::sections() const
{
    return PelkoExtensions::sections(m_extension);
}

void ExtensionWorkspace::clearRows()
{
    m_rows.clear();
    changed();
}

void ExtensionWorkspace::clearJob()
{
    if (m_job) {
        m_job->cancel();
        // The job is shared with the view and may outlive this reset; disconnecting keeps its
        // later changed signals from calling back into this workspace.
        QObject::disconnect(m_job.get(), nullptr, this, nullptr);
    }
    m_job.reset();
    changed();
}

void ExtensionWorkspace::setMessage(QString message)
{
    m_message = std::move(message);
    changed();
}

void ExtensionWorkspace::setForm(std::optional<ExtensionEditForm> form)
{
    m_form = std::move(form);
    changed();
}

void ExtensionWorkspace::setQrPreview(std::optional<QImage> image)
{
    m_qrPreview = std::move(image);
    changed();
}

void ExtensionWorkspace::changed()
{
    if (onChange)
        onChange();
}

quint64 ExtensionWorkspace::advance()
{
    // Cancelling before replacing the source means tokens handed to earlier work stay cancelled,
    // while new work gets a fresh token.
    m_running.cancel();
    m_running = CancellationSource();
    return ++m_generation;
}

void ExtensionWorkspace::cancel()
{
    advance();
    // changed() fires only when the busy flag really flips; the rows and message that were shown
    // stay.
    if (m_busy) {
        m_busy = false;
        changed();
    }
}

void ExtensionWorkspace::refresh()
{
    // Generations advance twice here: from 4, cancel() makes 5 and the advance below makes 6, so
    // replies tagged 4 or 5 are dropped.
    cancel();
    m_rows.clear();
    m_message.clear();
    const quint64 generation = advance();
    m_busy = true;
    changed();

    const QPointer<ExtensionWorkspace> self(this);
    const CancellationToken token = m_running.token();
    auto reply = [self, generation, token](ExtensionListing listing) {
        // A reply is used only if the workspace is alive, its token was not cancelled and no newer
        // listing or command has started since.
        if (!self || token.isCancelled() || !self->isCurrent(generation))
            return;
        self->m_busy = false;
        if (listing.failure) {
            self->m_rows.clear();
            self->m_message = *listing.failure;
        } else {
            self->m_rows = std::move(listing.rows);
            if (self->m_rows.empty())
                self->m_message = QString::fromLatin1(kNoMatches);
        }
        self->changed();
    };
    try {
        m_source.rows(*this, token, reply);
    } catch (const ConnectionFailure& failure) {
        // A ConnectionFailure thrown by the source before it replies goes through the same reply,
        // so it passes the same checks and clears busy.
        reply(ExtensionListing{.rows = {}, .failure = failure.message()});
    }
}

void ExtensionWorkspace::execute(const ExtensionCommand& command)
{
    // Unlike refresh, a command never supersedes running work; it is refused while busy or when it
    // has nothing to run.
    if (m_busy || !command.run)
        return;
    const quint64 generation = advance();
    m_busy = true;
    m_message.clear();
    changed();

    const QPointer<ExtensionWorkspace> self(this);
    const CancellationToken token = m_running.token();
    auto done = [self, generation, token](std::optional<QString> failure) {
        if (!self || token.isCancelled() || !self->isCurrent(generation))
            return;
        self->m_busy = false;
        if (failure)
            self->m_message = *failure;
        else if (self->m_message.isEmpty() && !self->m_form)
            self->m_message = QString::fromLatin1(kCompleted);
        self->changed();
    };
    try {
        command.run(*this, token, done);
    } catch (const ConnectionFailure& failure) {
        done(failure.message());
    }
}

void ExtensionWorkspace::startJob(const QString& title, const QString& executable, const QStringList& arguments,
                                  const QString& directory, double timeout)
{
    if (m_job) {
        m_job->cancel();
        QObject::disconnect(m_job.get(), nullptr, this, nullptr);
    }
    // Without a factory the workspace explains this in its message and starts nothing.
    if (!m_jobs) {
        qCWarning(pelkoLog, "An extension asked for a shell job where none can be started");
        setMessage(Localization::string(QStringLiteral("Shell jobs run in the open Pelko app only.")));
        return;
    }
    m_job = m_jobs(ShellJob::Launch{.title = title, .executable = executable, .arguments = arguments,
                                    .directory = directory, .timeout = timeout});
    // The factory may return null; changed() still fires so the view sees the job go.
    if (m_job)
        QObject::connect(m_job.get(), &ShellJob::changed, this, [this] { changed(); });
    changed();
}

void ExtensionWorkspace::open(PanelHost& panel, PelkoExtension extension, const QString& query,
                              const std::optional<QString>& section)
{
    std::optional<QString> chosen = section;
    // An explicit section wins; an empty query with no section leaves none chosen.
    if (!chosen && !query.isEmpty())
        chosen = PelkoExtensions::initialSection(extension, query);
    panel.show(PaletteMode::nativeCommandsFor(PelkoExtensions::rawValue(extension), chosen), query);
}

} // namespace pelko
