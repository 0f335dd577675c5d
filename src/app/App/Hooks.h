#pragma once

#include <utility>

namespace pelko {

// Runs a hook that another part of the app may not have filled yet; an empty hook does nothing.
template <typename Hook, typename... Args>
void callHook(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace pelko
