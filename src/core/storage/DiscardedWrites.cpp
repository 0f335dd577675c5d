/*
 * Logs only the first discarded error; exchange lets exactly one caller, on any thread, win.
 */
#include "core/storage/DiscardedWrites.h"

#include "core/util/Log.h"

namespace pelko {

void DiscardedWrites::note(const std::exception& error) noexcept
{
    if (!m_logged.exchange(true))
        qCWarning(pelkoLog, "%s: a statement failed and was discarded (later ones are not logged): %s", m_store, error.what());
}

} // namespace pelko
