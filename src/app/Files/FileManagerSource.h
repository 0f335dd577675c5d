#pragma once

#include "app/Files/FileActivity.h"
#include "app/Files/FileManagerIntegration.h"
#include "app/Search/SearchSources.h"

#include <functional>
#include <memory>

class QWidget;

namespace pelko {

class Clock;
class PaletteModel;
class Preferences;
class ProcessRunner;

// The file side of the search rows: one file-activity history for the whole app, the file
// manager's actions on a file row's panel, the trash through that history (so it can be undone),
// and the cards' rows of selected files. Built once by the palette assembly.
class FileManagerSource final : public FileSource {
public:
    struct Context {
        Preferences& prefs;
        const Clock& clock;
        ProcessRunner& runner;
        Trash& trash;
        FileOperations& files;
        PaletteModel& model;
        SearchDesktop* desktop = nullptr;
        FileManager* fileManager = nullptr;
        Volumes* volumes = nullptr;
        CloudProvider* cloud = nullptr;
        QString home{};
        // The window the dialogs sit on; absent (the command-line mode): every question is declined.
        std::function<QWidget*()> anchor{};
    };

    explicit FileManagerSource(Context context);
    ~FileManagerSource() override;

    FileActivity& activity() { return m_activity; }
    FileManagerIntegration& integration() { return *m_integration; }
    // Takes the file transforms' entries, terminal and PDF merge into the file actions.
    void useTransforms(FileManagerIntegration::Transforms transforms) { m_integration->useTransforms(std::move(transforms)); }

    std::vector<ExtraAction> fileActions(const QString& path) override;
    std::optional<TrashOutcome> trash(const QString& path, const QString& title) override;
    std::vector<ExtraAction> projectActions(const QString& path) override;

    // The project workspace's entries for a folder row; absent: none.
    std::function<std::vector<ExtraAction>(const QString& path)> projectEntries{};

private:
    class ModelPalette;

    FileActivity m_activity;
    std::unique_ptr<ModelPalette> m_palette;
    std::unique_ptr<FileManagerIntegration::Prompts> m_prompts;
    std::unique_ptr<FileManagerIntegration> m_integration;
};

} // namespace pelko
