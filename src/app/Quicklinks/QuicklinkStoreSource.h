#pragma once

#include "app/Search/SearchSources.h"
#include "core/quicklinks/QuicklinkStore.h"

#include <QString>

#include <memory>

namespace pelko {

class AppEnvironment;

// The palette's quicklinks, read from the user's quicklinks file through one QuicklinkStore.
class QuicklinkStoreSource final : public QuicklinkSource {
public:
    // The running app: the environment's launch creates the store, writes the built-in file where
    // none exists and reads it, through the hooks this fills; the reload command and the palette's
    // refresh read it again through the same hook. Lists nothing before the store exists.
    explicit QuicklinkStoreSource(AppEnvironment& environment);
    // The command-line mode, which has no environment: the store is created and read at once, and
    // no file is written.
    explicit QuicklinkStoreSource(const QString& path);
    ~QuicklinkStoreSource() override;

    const std::vector<Quicklink>& quicklinks() override;
    // Absent until the launch has created it.
    QuicklinkStore* store() const { return m_store.get(); }

private:
    std::unique_ptr<QuicklinkStore> m_store;
};

} // namespace pelko
