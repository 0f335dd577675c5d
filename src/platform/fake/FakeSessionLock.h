#pragma once

#include "platform/SessionLock.h"

namespace pelko {

class FakeSessionLock final : public SessionLock {
public:
    bool isLocked() const override { return m_locked; }
    // Emits lockedChanged when the value changes.
    void setLocked(bool locked)
    {
        if (locked == m_locked)
            return;
        m_locked = locked;
        emit lockedChanged(locked);
    }

private:
    bool m_locked = false;
};

} // namespace pelko
