#pragma once

#include "app/Tools/ShellJob.h"
#include "core/extensions/PelkoExtension.h"
#include "core/util/CancellationToken.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pelko {

class ExtensionWorkspace;
class PanelHost;

// How work that may wait ends: with nothing, or with the failure's text (the message of the
// ConnectionFailure or runner failure it met), which the workspace shows. Called once, on the
// main thread, at once or later.
using ExtensionDone = std::function<void(std::optional<QString> failure)>;

// One action of an extension's row: Return runs the first, the others are the row's extra
// actions. A command with a confirmation question runs only once the user agreed to it.
struct ExtensionCommand {
    QUuid id = QUuid::createUuid();
    QString title;
    std::optional<QString> confirmation;
    // Runs on the main thread. The workspace passed in may set its message, form or preview,
    // start a job or refresh, until `done` is called; work that waits must hold the workspace
    // through a QPointer. `token` is cancelled when the workspace moves on to other work. A
    // ConnectionFailure thrown before `done` counts as the command's failure.
    std::function<void(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionDone done)> run;
};

// One row of an extension: its id is unique within one list and stays the same across
// refreshes, so that the selection follows the row.
struct ExtensionItem {
    QString id;
    QString title;
    QString detail;
    std::vector<ExtensionCommand> actions;
};

// A small form a row's action asks the user to fill in (a site address, a token).
struct ExtensionEditForm {
    using Values = std::map<QString, QString>;
    QUuid id = QUuid::createUuid();
    QString title;
    Values fields; // field name (also its label) → starting value
    // Fields that offer a fixed choice: field name → (value, label) pairs, in order.
    std::map<QString, std::vector<std::pair<QString, QString>>> choices;
    // Stores the edited values; a failure's text is shown in the form.
    std::function<void(const Values& values, ExtensionDone done)> save;
};

// What one listing came to: the rows, or the failure's text.
struct ExtensionListing {
    std::vector<ExtensionItem> rows;
    std::optional<QString> failure;
};
using ExtensionRowsReply = std::function<void(ExtensionListing listing)>;

// Where a workspace's rows come from (LocalExtensions in the app).
class ExtensionRowSource {
public:
    virtual ~ExtensionRowSource() = default;
    // Lists the rows for the workspace's extension, section and query and calls `reply` once on
    // the main thread, at once or later. `token` is cancelled once the listing is superseded; a
    // ConnectionFailure thrown before `reply` counts as the listing's failure.
    virtual void rows(ExtensionWorkspace& workspace, const CancellationToken& token, ExtensionRowsReply reply) = 0;
};

// One live session of an opened built-in extension: its extension, the text searched for, the
// current section, the rows of the last listing, a status message, a busy flag, and what the
// session shows beside its rows (a form, a QR-code preview, a shell job). The workspace knows no
// service itself: its rows come from its row source, and the commands in those rows act on it.
//
// Main thread only. Every listing and every command gets a new generation; an outcome that
// arrives under an older one is dropped, so a later refresh always wins.
class ExtensionWorkspace final : public QObject {
    Q_OBJECT
public:
    // The session's shell job: made for a launch, started at once. The job belongs to this
    // workspace alone and does not count among the app's background shell jobs.
    using JobFactory = std::function<std::unique_ptr<ShellJob>(const ShellJob::Launch& launch)>;

    static constexpr const char* kNoMatches = "No matches. Change the search or choose another view.";
    static constexpr const char* kCompleted = "Action completed. Refresh to see updated results.";

    // Nothing runs until refresh(). `jobs` may be empty where no job can be started; startJob()
    // then says so in the message.
    ExtensionWorkspace(PelkoExtension extension, QString query, ExtensionRowSource& source, JobFactory jobs = {});
    ~ExtensionWorkspace() override;
    ExtensionWorkspace(const ExtensionWorkspace&) = delete;
    ExtensionWorkspace& operator=(const ExtensionWorkspace&) = delete;

    PelkoExtension extension() const { return m_extension; }
    // The extension's sections, in order.
    QStringList sections() const;

    const QString& query() const { return m_query; }
    void setQuery(QString query) { m_query = std::move(query); }
    const QString& section() const { return m_section; }
    void setSection(QString section) { m_section = std::move(section); }
    const std::vector<ExtensionItem>& rows() const { return m_rows; }
    // Empties the rows (a new query is on its way).
    void clearRows();
    const QString& message() const { return m_message; }
    void setMessage(QString message);
    bool busy() const { return m_busy; }
    const std::optional<ExtensionEditForm>& form() const { return m_form; }
    void setForm(std::optional<ExtensionEditForm> form);
    const std::optional<QImage>& qrPreview() const { return m_qrPreview; }
    void setQrPreview(std::optional<QImage> image);
    // The session's latest job, null before the first; shared with the view that shows it.
    ShellJob* job() const { return m_job.get(); }
    const std::shared_ptr<ShellJob>& sharedJob() const { return m_job; }
    // Forgets the job (stopped first when it still runs).
    void clearJob();

    // Called after every change of the rows, message, busy flag, form, preview or job (not of
    // the query or the section).
    std::function<void()> onChange;

    // Lists the rows for the current extension, section and query; supersedes anything running.
    void refresh();
    // Runs one command of a row, its confirmation already given. Ignored while busy.
    void execute(const ExtensionCommand& command);
    // Abandons the running listing or command; what it had shown stays.
    void cancel();
    // Starts a shell job for the session; a job it already has is stopped first.
    void startJob(const QString& title, const QString& executable, const QStringList& arguments,
                  const QString& directory, double timeout);

    // Opens the extension in the palette: in the given section, else, for a typed query, in the
    // section a new workspace for that query starts in, else in its list of commands.
    static void open(PanelHost& panel, PelkoExtension extension, const QString& query,
                     const std::optional<QString>& section);

private:
    // Makes the next generation current and cancels the work of the one before.
    quint64 advance();
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    void changed();

    PelkoExtension m_extension;
    QString m_query;
    QString m_section;
    std::vector<ExtensionItem> m_rows;
    QString m_message;
    bool m_busy = false;
    std::optional<ExtensionEditForm> m_form;
    std::optional<QImage> m_qrPreview;
    std::shared_ptr<ShellJob> m_job;
    ExtensionRowSource& m_source;
    JobFactory m_jobs;
    quint64 m_generation = 0;
    CancellationSource m_running;
};

} // namespace pelko
