/*
 * Stores the scheme and emits colorSchemeChanged only when it actually changes.
 */
#include "platform/fake/FakeDesktopColorScheme.h"

namespace pelko {

void FakeDesktopColorScheme::set(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit colorSchemeChanged(scheme);
}

} // namespace pelko
