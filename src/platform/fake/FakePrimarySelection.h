/*
 * A primary selection that is always available and answers from fields a test sets: the owning
 * process, the selected text, and a running count of text reads.
 */
#pragma once

#include "platform/PrimarySelection.h"

namespace pelko {

class FakePrimarySelection final : public PrimarySelection {
public:
    Availability availability() const override { return Availability::yes(); }
    std::optional<qint64> ownerProcess() override { return owner; }
    std::optional<QString> text() override
    {
        ++reads;
        return selected;
    }

    std::optional<qint64> owner;
    std::optional<QString> selected;
    int reads = 0;
};

} // namespace pelko
