/*
 * Connects one ExtensionWorkspace to the palette model. load() debounces queries through the
 * scheduler into workspace refreshes. The workspace's onChange calls publish(), which pushes rows,
 * busy flag and message into the model and emits changed for the embedded pane. run() routes a
 * command through its confirmation question, and execute() hands it to the workspace and marks the
 * session executing until the workspace is idle. Privacy mode overrides the rest by emptying the
 * rows.
 */
#include "app/Extensions/NativeCommandSession.h"

#include "app/Model/PaletteModel.h"
#include "app/Model/PrivacyMode.h"

namespace pelko {

NativeCommandSession::NativeCommandSession(PelkoExtension extension, const QString& section, PaletteModel& model,
                                           Services services)
    : m_workspace(extension, QString(), services.rows, std::move(services.jobs)), m_model(&model),
      m_prefs(services.prefs), m_scheduler(services.scheduler)
{
    m_workspace.setSection(section);
    QPointer<NativeCommandSession> self(this);
    // The QPointer turns a workspace change that arrives after the session is destroyed into a
    // no-op.
    m_workspace.onChange = [self] {
        if (self)
            self->publish();
    };
}

NativeCommandSession::~NativeCommandSession()
{
    // stop() cancels the pending refresh, detaches onChange, and cancels the workspace and any job
    // before the members are destroyed.
    stop();
}

QString NativeCommandSession::extension() const
{
    return PelkoExtensions::rawValue(m_workspace.extension());
}

bool NativeCommandSession::privacyOn() const { return PrivacyMode::isOn(m_prefs); }

bool NativeCommandSession::embedded() const
{
    // Any one of these four states puts the pane in place of the result rows.
    return m_confirmation || m_editing || m_workspace.job() || m_workspace.qrPreview();
}

void NativeCommandSession::setFormBusy(bool busy)
{
    // Repeated reports of the same state emit nothing.
    if (m_formBusy == busy)
        return;
    m_formBusy = busy;
    emit changed();
}

void NativeCommandSession::cancelPending()
{
    m_scheduler.cancel(m_pending);
    // Zero marks that no refresh is waiting.
    m_pending = 0;
}

void NativeCommandSession::load(const QString& query, bool force)
{
    // In privacy mode nothing is listed, even on a forced load, and any running listing is
    // cancelled.
    if (privacyOn()) {
        cancelPending();
        m_workspace.cancel();
        m_workspace.clearRows();
        publish();
        return;
    }
    // The load is skipped while a command executes or the pane is embedded. It is also skipped
    // when the query equals the last one and the load is not forced; then only a republish
    // happens.
    if (m_executing || embedded() || !(force || !m_lastQuery || query != *m_lastQuery)) {
        publish();
        return;
    }
    // The query is recorded before the wait, so the same query typed again during the debounce
    // does not restart it.
    m_lastQuery = query;
    cancelPending();
    m_workspace.cancel();
    m_workspace.clearRows();
    m_workspace.setQuery(query);
    m_workspace.setMessage(QString::fromUtf8(kSearching));
    // Every keystroke replaces the waiting refresh: only a query that rests reaches the workspace.
    QPointer<NativeCommandSession> self(this);
    // The refresh runs kDebounce (300 ms) after the last load() that got this far. A session
    // destroyed meanwhile is caught through the QPointer.
    m_pending = m_scheduler.after(kDebounce, [self] {
        if (!self)
            return;
        self->m_pending = 0;
        self->m_workspace.refresh();
    });
}

void NativeCommandSession::publish()
{
    PaletteModel* model = m_model.data();
    // The session writes into the model only while the model is not suspended and shows this
    // session's own extension and section.
    if (!model || model->isSuspended() || !(model->mode() == PaletteMode::nativeCommandsFor(extension(), section())))
        return;
    m_editing = m_workspace.form();
    // m_executing stays set until a publish finds the workspace idle; that publish ends the
    // command's run.
    if (!m_workspace.busy())
        m_executing = false;
    if (privacyOn()) {
        model->updateNativeResults({}, false, QString::fromUtf8(kPrivacyHidden), std::nullopt);
    } else if (embedded()) {
        // While embedded the list is emptied, but the busy flag still reaches the model.
        model->updateNativeResults({}, m_workspace.busy(), std::nullopt, std::nullopt);
    } else {
        // The rows empty while a new listing runs; the row chosen before then is the one to find
        // again once the listing answers.
        if (const ResultItem* selected = model->selectedRow())
            m_selected = selected->id;
        const QString& message = m_workspace.message();
        // An empty message is passed as nullopt.
        model->updateNativeResults(rows(), m_workspace.busy(),
                                   message.isEmpty() ? std::nullopt : std::optional<QString>(message), m_selected);
    }
    emit changed();
}

std::vector<ResultItem> NativeCommandSession::rows() const
{
    std::vector<ResultItem> rows;
    rows.reserve(m_workspace.rows().size());
    const ItemIcon icon = ItemIcon::symbol(PelkoExtensions::symbol(m_workspace.extension()));
    // const_cast only builds the QPointer the row actions capture; those actions call run, which
    // is not const.
    QPointer<NativeCommandSession> self(const_cast<NativeCommandSession*>(this));
    for (const ExtensionItem& item : m_workspace.rows()) {
        // Example: item id "maps.open" gives row id "native.result.maps.open".
        ResultItem row{.id = QStringLiteral("native.result.") + item.id,
                       .title = item.title,
                       .subtitle = item.detail,
                       .icon = icon};
        std::optional<ExtensionCommand> first;
        if (!item.actions.empty())
            first = item.actions.front();
        // The first action is the row's primary action; a row without actions does nothing when
        // run and is labelled "Select".
        row.action = ResultItem::Action::run([self, first] {
            if (self && first)
                self->run(*first);
        });
        row.primaryLabel = first ? first->title : QStringLiteral("Select");
        // Actions after the first become extra actions, each keyed by its command's UUID without
        // braces.
        for (size_t i = 1; i < item.actions.size(); ++i) {
            const ExtensionCommand& command = item.actions[i];
            row.extraActions.push_back(ExtraAction{.id = command.id.toString(QUuid::WithoutBraces),
                                                   .title = command.title,
                                                   .subtitle = item.title,
                                                   .symbol = QStringLiteral("arrow.right"),
                                                   .action = [self, command] {
                                                       if (self)
                                                           self->run(command);
                                                   }});
        }
        row.afterRun = ResultItem::AfterRun::nothing;
        rows.push_back(std::move(row));
    }
    return rows;
}

void NativeCommandSession::run(const ExtensionCommand& command)
{
    // A choice made while a listing or command runs, or in privacy mode, is ignored.
    if (m_workspace.busy() || m_executing || privacyOn())
        return;
    // An extra action chosen in a row's actions panel runs over the result list, not over the panel.
    if (m_model && m_model->mode().kind() == PaletteMode::actions)
        m_model->back();
    // A command with a question waits in m_confirmation; the pane's Continue then calls execute().
    if (command.confirmation) {
        m_confirmation = command;
        publish();
        return;
    }
    execute(command);
}

void NativeCommandSession::execute(const ExtensionCommand& command)
{
    if (m_workspace.busy() || m_executing || privacyOn())
        return;
    // Clearing the confirmation takes the question off the pane at the publish below.
    m_confirmation.reset();
    m_executing = true;
    m_workspace.execute(command);
    publish();
}

void NativeCommandSession::closeEmbedded()
{
    // Closing is refused while the form saves, so a save never finishes into a closed pane.
    if (m_formBusy)
        return;
    if (m_workspace.job())
        m_workspace.clearJob();
    m_workspace.setQrPreview(std::nullopt);
    m_confirmation.reset();
    m_workspace.setForm(std::nullopt);
    m_editing.reset();
    m_lastQuery.reset();
    // With every embedded state cleared, the forced load lists the model's current query again.
    load(m_model ? m_model->query() : QString(), true);
}

void NativeCommandSession::stop()
{
    cancelPending();
    m_workspace.onChange = nullptr;
    m_workspace.cancel();
    // A running shell job is cancelled as well as the listing.
    if (ShellJob* job = m_workspace.job())
        job->cancel();
}

} // namespace pelko
