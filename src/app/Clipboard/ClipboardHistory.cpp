/*
 * Wraps an optional ClipboardStore so that each storage call either succeeds or logs a
 * Database::Error and answers false or none instead of throwing. Deletions and their restoration
 * go through a ClipboardUndo built from the clock and scheduler. attach() swaps the store and
 * connects its eviction to image-file removal. Until a store is attached, every call except undo()
 * answers as a failure or does nothing.
 */
#include "app/Clipboard/ClipboardHistory.h"

#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/storage/Database.h"
#include "core/util/Log.h"

namespace pelko {

ClipboardHistory::ClipboardHistory(const Clock& clock, Scheduler& scheduler, QString imagesFolder)
    : m_imagesFolder(std::move(imagesFolder)), m_undo(clock, scheduler)
{
}

ClipboardHistory::~ClipboardHistory() = default;

void ClipboardHistory::attach(std::shared_ptr<ClipboardStore> store)
{
    m_store = std::move(store);
    if (!m_store)
        return;
    // The folder is captured by value, so the eviction handler holds no reference to this object.
    m_store->setOnEvict([folder = m_imagesFolder](const QStringList& names) { ClipboardImages::remove(folder, names); });
}

void ClipboardHistory::setLimit(int limit)
{
    if (m_store)
        m_store->setLimit(limit);
}

std::optional<std::vector<ClipboardEntry>> ClipboardHistory::search(const QString& text, int limit)
{
    // Set to failed before the store check, so a missing store also counts as a failed search;
    // only a search that returns clears it.
    m_searchFailed = true;
    if (!m_store)
        return std::nullopt;
    try {
        std::vector<ClipboardEntry> found = m_store->search(text, limit);
        m_searchFailed = false;
        return found;
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not search the clipboard history: %s", error.what());
        return std::nullopt;
    }
}

bool ClipboardHistory::setPinned(qint64 id, bool pinned)
{
    if (!m_store)
        return false;
    try {
        m_store->setPinned(id, pinned);
        return true;
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not change the pin of a clipboard entry: %s", error.what());
        return false;
    }
}

std::optional<ClipboardEntry> ClipboardHistory::entry(qint64 id)
{
    if (!m_store)
        return std::nullopt;
    try {
        return m_store->entry(id);
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not read a clipboard entry: %s", error.what());
        return std::nullopt;
    }
}

bool ClipboardHistory::deleteEntry(qint64 id)
{
    if (!m_store)
        return false;
    try {
        m_undo.deleteEntry(id, m_store);
        return true;
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not delete a clipboard entry: %s", error.what());
        return false;
    }
}

// Checked outside the try and without needing a store, so "nothing to undo" (none) stays distinct
// from a store failure (false).
std::optional<bool> ClipboardHistory::undo()
{
    if (!m_undo.canUndo())
        return std::nullopt;
    try {
        m_undo.undo();
        return true;
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not restore a clipboard entry: %s", error.what());
        return false;
    }
}

void ClipboardHistory::removeUnnamedImages()
{
    if (!m_store)
        return;
    try {
        // The store's current list of image file names is what must be kept; the count returned is
        // the number of files removed because no name in that list matched them.
        const int removed = ClipboardImages::removeUnnamed(m_imagesFolder, m_store->imageFileNames());
        if (removed > 0)
            qCInfo(pelkoLog, "Removed %d clipboard image files that no entry names", removed);
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not look for clipboard images that no entry names: %s", error.what());
    }
}

} // namespace pelko
