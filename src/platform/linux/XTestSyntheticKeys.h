#pragma once

#include "platform/SyntheticKeys.h"

#include <memory>

namespace pelko {

class XcbConnection;

// Synthetic key presses through the XTEST extension on Pelko's own X connection.
class XTestSyntheticKeys final : public SyntheticKeys {
public:
    // `connection` may be null (no X11 session).
    XTestSyntheticKeys(std::shared_ptr<XcbConnection> connection, Availability sessionAvailability);
    ~XTestSyntheticKeys() override;

    Availability availability() const override;
    bool post(const KeyCombination& combination) override;

private:
    std::shared_ptr<XcbConnection> m_connection;
    Availability m_availability;
};

} // namespace pelko
