#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Extensions/NativeCommandSession.h"
#include "app/Extensions/NativeCommands.h"
#include "app/Model/BuiltinServices.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/SearchSources.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace pelko {

class ExtensionCatalog;
class PaletteModel;
class Preferences;
class Scheduler;

// The built-in extensions in the palette: the open row and the enable suggestion of root search,
// the extension rows of the built-in table, the rows of the nativeCommands mode (an extension's
// commands) and the sessions that show one of its sections. Main thread.
class ExtensionPalette final : public AnswerSource, public ExtensionServices {
public:
    struct Context {
        Preferences& prefs;
        ExtensionCatalog& catalogue;
        ExtensionRowSource& rows;
        PanelHost& panel;
        PaletteModel& model;
        // Debounces the typing of a section's session.
        Scheduler& scheduler;
        // Empty in the command-line mode, which runs no jobs.
        ExtensionWorkspace::JobFactory jobs{};
        // The row of the writing action a query names; empty: none is offered.
        std::function<std::optional<ResultItem>(const QString& query)> writingAction{};
    };

    explicit ExtensionPalette(Context context);
    ~ExtensionPalette() override;
    ExtensionPalette(const ExtensionPalette&) = delete;
    ExtensionPalette& operator=(const ExtensionPalette&) = delete;

    // Root search. This build has no connection topics or tips: none of them is offered.
    std::optional<ResultItem> writingAction(const QString& query) override;
    std::optional<ResultItem> integrationCommand(const QString& query) override;
    std::optional<ResultItem> extensionSuggestion(const QString& query) override;
    std::optional<QString> connectionTopic(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> tipRow() override { return std::nullopt; }

    // The built-in table.
    std::vector<Extension> installed() override;
    void open(const QString& rawValue, const QString& query, const std::optional<QString>& section) override;
    void runSection(const QString& rawValue, const QString& section) override;

    // The palette model's questions.
    QString title(const QString& rawValue) const;
    std::optional<InstalledExtension> installedExtension(const QString& rawValue) const;
    // The rows of an extension's list of commands (the mode without a section).
    ModeListing modeRows(const PaletteMode& mode, const QString& query);
    // A new session for a section of an installed extension; null for any other.
    std::unique_ptr<NativeSession> session(const QString& rawValue, const QString& section, PaletteModel& model);
    // The session the palette model holds now, when it is one of these; null otherwise.
    NativeCommandSession* currentSession() const;

    // The extensions' quick commands (Spotify's controls) for their lists and the built-in table.
    void useQuickCommands(std::function<std::vector<NativeCommands::QuickCommand>(PelkoExtension extension)> commands);
    // Applies the tray-status switch after the Spotify list's switch row changed it.
    void useTrayStatus(std::function<void()> configure);

private:
    Context m_context;
    NativeCommands::Context m_commands;
    // The session made last; the model owns it.
    QPointer<NativeCommandSession> m_made;
};

} // namespace pelko
