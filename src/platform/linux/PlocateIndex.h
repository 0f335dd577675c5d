#pragma once

#include "core/files/IndexBackend.h"

namespace pelko {

class Clock;
class ProcessRunner;

// The file index of plocate: names only. Every typed text reaches plocate as an argument of its
// own; kinds are told by the file name's MIME type, and what plocate cannot answer (words inside
// files, folders by kind alone) is reported back as unsupported. It has no last-use dates.
class PlocateIndex final : public IndexBackend {
public:
    static QString defaultDatabase() { return QStringLiteral("/var/lib/plocate/plocate.db"); }
    // A database older than this many days is reported as stale.
    static constexpr int kStaleDays = 2;
    // The first read asks plocate for this many times the request's cap of paths; only when the
    // path rules refused so many of them that the cap is not reached is it asked again for up to
    // kReadFactor times the cap. A common name is answered by the short read alone, and the
    // answer is the same as that of the long one: plocate lists in the same order either way.
    static constexpr int kFirstReadFactor = 2;
    static constexpr int kReadFactor = 10;

    // `clock` tells how old the database is.
    PlocateIndex(ProcessRunner& runner, const Clock& clock, QString database = defaultDatabase(),
                 QString program = QStringLiteral("plocate"));

    QString name() const override { return QStringLiteral("plocate"); }
    IndexAnswer query(const IndexRequest& request, const CancellationToken& token) override;
    IndexingState indexingState(const QString& folder) override;
    bool hasItem(const QString& path) override;

    const QString& database() const { return m_database; }
    // The arguments of one name or kind search, without the database.
    static QStringList patternArguments(const IndexMatch& match);

private:
    enum class Read { complete, cutShort };
    // One plocate run for at most `limit` paths, adding the accepted ones to `answer`; cutShort
    // when plocate stopped at the limit before the cap of accepted paths was reached.
    Read read(const QStringList& pattern, int limit, const IndexRequest& request, bool folders,
              const CancellationToken& token, IndexAnswer& answer);

    ProcessRunner& m_runner;
    const Clock& m_clock;
    QString m_database;
    QString m_program;
};

} // namespace pelko
