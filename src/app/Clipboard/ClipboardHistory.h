#pragma once

#include "app/Search/SearchSources.h"
#include "core/clipboard/ClipboardUndo.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class ClipboardStore;
class Clock;
class Scheduler;

// The app's clipboard history as the palette uses it: the store the stores were opened with, its
// deletions with undo, and the image files the store releases. One instance for the app's life
// (and one in the command-line mode); attach() moves it to the store of reopened storage. Every
// call answers a failure of the database instead of throwing, except discardAll().
class ClipboardHistory final : public ClipboardSource {
public:
    ClipboardHistory(const Clock& clock, Scheduler& scheduler, QString imagesFolder);
    ~ClipboardHistory() override;

    // The store to read and write from now on (none: no history); installs the eviction
    // handler, which deletes released images and their thumbnails inside the images folder.
    void attach(std::shared_ptr<ClipboardStore> store);
    ClipboardStore* store() const { return m_store.get(); }
    void setLimit(int limit);

    // Pinned first, then newest first; none on a storage error.
    std::optional<std::vector<ClipboardEntry>> search(const QString& text, int limit) override;
    // Whether the last search failed (its list is empty then, not the history).
    bool lastSearchFailed() const { return m_searchFailed; }
    bool setPinned(qint64 id, bool pinned) override;
    std::optional<ClipboardEntry> entry(qint64 id) override;

    // Deletes with undo; false when the store failed (nothing changed then).
    bool deleteEntry(qint64 id);
    // Restores the newest deletion: none when nothing can be undone, false when the store failed
    // (the deletion stays pending).
    std::optional<bool> undo();
    bool canUndo() const { return m_undo.canUndo(); }
    // Called after an undo and after each pass of the undo timer.
    void setDidChange(std::function<void()> didChange) { m_undo.setDidChange(std::move(didChange)); }
    // Makes every pending deletion final. Throws Database::Error.
    void discardAll() { m_undo.discardAll(); }

    // Deletes the images and thumbnails no row names: those of deletions still pending when the
    // app last stopped. Only for a store on the database file (a fresh in-memory one names none).
    void removeUnnamedImages();

private:
    QString m_imagesFolder;
    ClipboardUndo m_undo;
    std::shared_ptr<ClipboardStore> m_store;
    bool m_searchFailed = false;
};

} // namespace pelko
