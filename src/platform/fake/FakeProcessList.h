/*
 * A process list whose rows a test puts in `processes`, with its availability fixed when it is
 * built.
 */
#pragma once

#include "platform/ProcessList.h"

namespace pelko {

// A process list that tests fill in.
class FakeProcessList final : public ProcessList {
public:
    explicit FakeProcessList(Availability availability = Availability::yes()) : m_availability(std::move(availability)) {}
    Availability availability() const override { return m_availability; }
    // An unavailable list samples as empty, whatever rows were put in.
    std::vector<ProcessInfoRow> sample() override { return m_availability ? processes : std::vector<ProcessInfoRow>{}; }

    std::vector<ProcessInfoRow> processes;

private:
    Availability m_availability;
};

} // namespace pelko
