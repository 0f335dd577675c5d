/*
 * Builds the two kinds of Action: one holds a closure, and the other holds a shared, immutable
 * mode.
 */
#include "app/Model/ResultItem.h"

namespace pelko {

ResultItem::Action ResultItem::Action::run(Closure closure)
{
    Action action;
    action.m_closure = std::move(closure);
    return action;
}

ResultItem::Action ResultItem::Action::enter(PaletteMode mode)
{
    Action action;
    action.m_mode = std::make_shared<const PaletteMode>(std::move(mode));
    return action;
}

} // namespace pelko
