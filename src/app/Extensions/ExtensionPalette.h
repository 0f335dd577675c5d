#pragma once

#include "app/Extensions/ExtensionWorkspace.h"
#include "app/Extensions/NativeCommands.h"
#include "app/Model/BuiltinServices.h"
#include "app/Model/PaletteEnvironment.h"
#include "app/Search/SearchSources.h"

#include <memory>
#include <optional>

namespace pelko {

class ExtensionCatalog;
class PaletteModel;
class Preferences;
class SearchDesktop;

// The built-in extensions in the palette: the open row and the enable suggestion of root search,
// the extension rows of the built-in table, and the rows of the nativeCommands mode (an
// extension's commands, or the rows of one of its sections). Main thread.
class ExtensionPalette final : public AnswerSource, public ExtensionServices {
public:
    struct Context {
        Preferences& prefs;
        ExtensionCatalog& catalogue;
        ExtensionRowSource& rows;
        PanelHost& panel;
        PaletteModel& model;
        // Asks a command's confirmation question.
        SearchDesktop& desktop;
        // Empty in the command-line mode, which runs no jobs.
        ExtensionWorkspace::JobFactory jobs{};
    };

    explicit ExtensionPalette(Context context);
    ~ExtensionPalette() override;
    ExtensionPalette(const ExtensionPalette&) = delete;
    ExtensionPalette& operator=(const ExtensionPalette&) = delete;

    // Root search. This build has no writing actions, connection topics or tips: none of them
    // is offered.
    std::optional<ResultItem> writingAction(const QString&) override { return std::nullopt; }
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
    ModeListing modeRows(const PaletteMode& mode, const QString& query);

private:
    ModeListing sectionRows(PelkoExtension extension, const QString& section, const QString& query);
    ModeListing shown();
    ResultItem row(const ExtensionItem& item);
    void runCommand(const QUuid& id);

    Context m_context;
    NativeCommands::Context m_commands;
    // The workspace of the section the palette shows; replaced when another section shows.
    std::unique_ptr<ExtensionWorkspace> m_session;
    // True while the session lists inside modeRows(): its changes then need no new refresh.
    bool m_listing = false;
    // A change of the session arrived after modeRows() returned: the next modeRows() shows it
    // instead of listing again.
    bool m_changedSince = false;
};

} // namespace pelko
