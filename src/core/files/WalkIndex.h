#pragma once

#include "core/files/IndexBackend.h"

namespace pelko {

class Clock;

// The file index where no indexing service runs: a bounded walk of the requested folders that
// matches names (and kinds by file name) as it goes. It cannot look inside files.
class WalkIndex final : public IndexBackend {
public:
    static constexpr qint64 kBudget = 100'000;

    explicit WalkIndex(const Clock& clock, qint64 budget = kBudget) : m_clock(clock), m_budget(budget) {}

    QString name() const override { return QStringLiteral("walk"); }
    IndexAnswer query(const IndexRequest& request, const CancellationToken& token) override;
    IndexingState indexingState(const QString& folder) override;
    bool hasItem(const QString& path) override;

private:
    const Clock& m_clock;
    qint64 m_budget;
};

} // namespace pelko
