#pragma once

#include "core/files/IndexBackend.h"

namespace pelko {

class ProcessRunner;

// The file index of plocate: names only. Every typed text reaches plocate as an argument of its
// own; kinds are told by the file name's MIME type, and what plocate cannot answer (words inside
// files, folders by kind alone) is reported back as unsupported. It has no last-use dates.
class PlocateIndex final : public IndexBackend {
public:
    static QString defaultDatabase() { return QStringLiteral("/var/lib/plocate/plocate.db"); }
    // A database older than this many days is reported as stale.
    static constexpr int kStaleDays = 2;
    // At most this many times the request's cap of paths are read from plocate.
    static constexpr int kReadFactor = 10;

    explicit PlocateIndex(ProcessRunner& runner, QString database = defaultDatabase(),
                          QString program = QStringLiteral("plocate"));

    QString name() const override { return QStringLiteral("plocate"); }
    IndexAnswer query(const IndexRequest& request, const CancellationToken& token) override;
    IndexingState indexingState(const QString& folder) override;
    bool hasItem(const QString& path) override;

    const QString& database() const { return m_database; }
    // The arguments of one name or kind search, without the database.
    static QStringList patternArguments(const IndexMatch& match);

private:
    ProcessRunner& m_runner;
    QString m_database;
    QString m_program;
};

} // namespace pelko
