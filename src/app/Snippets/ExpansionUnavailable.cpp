/*
 * Both switch methods only write a warning to the app log; no text expander is started or stopped,
 * and nothing else changes.
 */
#include "app/Snippets/ExpansionUnavailable.h"

#include "core/util/Log.h"

namespace pelko {

void ExpansionUnavailable::start()
{
    qCWarning(pelkoLog, "Snippet expansion was switched on, but expansion while typing is not available in this build");
}

void ExpansionUnavailable::stop()
{
    qCWarning(pelkoLog, "Snippet expansion was switched off; expansion while typing is not available in this build");
}

} // namespace pelko
