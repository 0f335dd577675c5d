/*
 * Asks the getter for the expander on every call and forwards start or stop to it; a null result
 * only logs a warning.
 */
#include "app/Snippets/TextExpanderSwitch.h"

#include "app/Clipboard/TextExpander.h"
#include "core/util/Log.h"

namespace pelko {

void TextExpanderSwitch::start()
{
    // The result is not cached, because the getter may return null now and an expander later.
    if (TextExpander* expander = m_expander())
        expander->start();
    else
        qCWarning(pelkoLog, "Snippet expansion was switched on before the text expander exists; it starts with the app");
}

void TextExpanderSwitch::stop()
{
    if (TextExpander* expander = m_expander())
        expander->stop();
    else
        qCWarning(pelkoLog, "Snippet expansion was switched off before the text expander exists");
}

} // namespace pelko
