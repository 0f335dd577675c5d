/*
 * Serves quicklinks from one QuicklinkStore. The store is either created later through environment
 * hooks, or created and read at once from a path; quicklinks() reads whichever store exists.
 */
#include "app/Quicklinks/QuicklinkStoreSource.h"

#include "app/App/AppEnvironment.h"

namespace pelko {

QuicklinkStoreSource::QuicklinkStoreSource(AppEnvironment& environment)
{
    AppEnvironment::Sources& hooks = environment.sources();
    // The hooks capture this, so they must not run after this object is destroyed.
    hooks.createQuicklinkStore = [this](AppEnvironment& env) {
        m_store = std::make_unique<QuicklinkStore>(env.paths().quicklinks);
    };
    hooks.defaultQuicklinksJson = [] { return Quicklinks::defaultsJSON(); };
    hooks.reloadQuicklinks = [this] {
        if (m_store)
            m_store->reload();
    };
}

QuicklinkStoreSource::QuicklinkStoreSource(const QString& path) : m_store(std::make_unique<QuicklinkStore>(path))
{
    m_store->reload();
}

QuicklinkStoreSource::~QuicklinkStoreSource() = default;

const std::vector<Quicklink>& QuicklinkStoreSource::quicklinks()
{
    // Before the store exists, a static empty list keeps the returned reference valid.
    static const std::vector<Quicklink> none;
    return m_store ? m_store->links() : none;
}

} // namespace pelko
