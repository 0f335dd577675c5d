#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Model/NativeSession.h"
#include "app/Model/ResultItem.h"
#include "core/util/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>
#include <vector>

namespace pelko {

class PaletteModel;
class Preferences;

// One section of a built-in extension running inside the palette: the adapter between one
// workspace and the palette model. Typing is debounced into workspace refreshes; the
// workspace's rows, busy flag and message are mirrored into the palette as they change; a row's
// command runs after its confirmation question, if it has one; and what does not fit in a result
// list (the question, an edit form, a QR-code preview, a running shell job) shows in the
// palette's embedded pane instead of the rows.
//
// Main thread only. The session publishes only while the palette shows its own mode, so a
// session whose palette moved on never overwrites the palette's rows.
class NativeCommandSession final : public QObject, public NativeSession {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDebounce{300};
    static constexpr const char* kSearching = "Searching…";
    static constexpr const char* kPrivacyHidden = "Command results are hidden in Privacy Mode.";

    struct Services {
        Preferences& prefs;
        Scheduler& scheduler;
        ExtensionRowSource& rows;
        ExtensionWorkspace::JobFactory jobs{};
    };

    // Nothing lists until the first load().
    NativeCommandSession(PelkoExtension extension, const QString& section, PaletteModel& model, Services services);
    ~NativeCommandSession() override;

    ExtensionWorkspace& workspace() { return m_workspace; }
    const ExtensionWorkspace& workspace() const { return m_workspace; }
    // The command waiting for "Continue", and the form the pane shows (the workspace's).
    const std::optional<ExtensionCommand>& confirmation() const { return m_confirmation; }
    const std::optional<ExtensionEditForm>& editing() const { return m_editing; }
    // The pane's form reports here whether it is saving.
    void setFormBusy(bool busy);

    // NativeSession.
    QString extension() const override;
    QString section() const override { return m_workspace.section(); }
    void load(const QString& query, bool force) override;
    void stop() override;
    void closeEmbedded() override;
    bool embedded() const override;
    bool formBusy() const override { return m_formBusy; }
    bool executing() const override { return m_executing; }
    bool busy() const override { return m_workspace.busy(); }

    // Mirrors the workspace into the palette, while the palette shows this session's mode.
    void publish();
    // The user chose a command: it asks its question first, if it has one.
    void run(const ExtensionCommand& command);
    // Runs a command without asking.
    void execute(const ExtensionCommand& command);

signals:
    // Something the pane shows changed.
    void changed();

private:
    bool privacyOn() const;
    std::vector<ResultItem> rows() const;
    void cancelPending();

    ExtensionWorkspace m_workspace;
    QPointer<PaletteModel> m_model;
    Preferences& m_prefs;
    Scheduler& m_scheduler;
    std::optional<ExtensionCommand> m_confirmation;
    std::optional<ExtensionEditForm> m_editing;
    bool m_executing = false;
    bool m_formBusy = false;
    std::optional<QString> m_lastQuery;
    // The id of the palette row selected when the session last showed rows.
    std::optional<QString> m_selected;
    Scheduler::Handle m_pending = 0;
};

} // namespace pelko
