/*
 * Builds the app's single file-activity history and hands it, with a palette adapter over the
 * model and a set of prompts, to one FileManagerIntegration that serves the file-row actions. The
 * integration keeps references to the history, the adapter and the prompts, so those members are
 * declared, and therefore built, before it and destroyed after it.
 */
#include "app/Files/FileManagerSource.h"

#include "app/Files/FileManagerDialogs.h"
#include "app/Model/PaletteModel.h"

namespace pelko {

// The palette the file actions drive: the model's root mode, actions panel and status line.
class FileManagerSource::ModelPalette final : public FileManagerIntegration::Palette {
public:
    explicit ModelPalette(PaletteModel& model) : m_model(model) {}
    void enterRoot(const QString& query) override { m_model.enter(PaletteMode::root, query); }
    // The actions panel opens with an empty query.
    void pushActions(const ResultItem& row) override { m_model.push(PaletteMode::actionsFor(row), QString()); }
    void setStatus(const QString& message) override { m_model.setStatus(message); }

private:
    PaletteModel& m_model;
};

FileManagerSource::FileManagerSource(Context context)
    : m_activity(context.files, context.trash, context.clock), m_palette(std::make_unique<ModelPalette>(context.model))
{
    // Without an anchor window every prompt is declined, so actions that need an answer go no
    // further.
    if (context.anchor)
        m_prompts = std::make_unique<FileManagerDialogs>(context.runner, context.anchor);
    else
        m_prompts = std::make_unique<DeclinedPrompts>();
    // Received items, transforms and downloads stay empty here; transforms can be supplied later
    // through useTransforms.
    m_integration = std::make_unique<FileManagerIntegration>(FileManagerIntegration::Context{
        .prefs = context.prefs,
        .activity = m_activity,
        .files = context.files,
        .palette = *m_palette,
        .prompts = *m_prompts,
        .home = context.home,
        .cloud = context.cloud,
        .desktop = context.desktop,
        .fileManager = context.fileManager,
        .volumes = context.volumes,
    });
}

FileManagerSource::~FileManagerSource() = default;

std::vector<ExtraAction> FileManagerSource::fileActions(const QString& path)
{
    return m_integration->extraActions(path);
}

std::optional<TrashOutcome> FileManagerSource::trash(const QString& path, const QString& title)
{
    // The item goes through the history so the trash can be undone; an error from it becomes the
    // failure outcome.
    if (const FileActivity::Error failed = m_activity.trash({path}, title))
        return TrashOutcome::failure(*failed);
    // The history keeps the trashed item for its undo; the caller only needs to know it went.
    return TrashOutcome::success(TrashedItem{.originalPath = QFile::encodeName(path), .trashedPath = {}, .infoPath = {}, .deletionDate = {}});
}

std::vector<ExtraAction> FileManagerSource::projectActions(const QString& path)
{
    // No project hook set: no entries.
    return projectEntries ? projectEntries(path) : std::vector<ExtraAction>{};
}

} // namespace pelko
