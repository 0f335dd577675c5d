/*
 * A session type a test fixes when building it or later with setKind; an X11 session unless told
 * otherwise.
 */
#pragma once

#include "platform/SessionType.h"

namespace pelko {

class FakeSessionType final : public SessionType {
public:
    explicit FakeSessionType(SessionKind kind = SessionKind::X11) : m_kind(kind) {}
    SessionKind kind() const override { return m_kind; }
    void setKind(SessionKind kind) { m_kind = kind; }

private:
    SessionKind m_kind;
};

} // namespace pelko
