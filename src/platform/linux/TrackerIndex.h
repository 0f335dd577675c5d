#pragma once

#include "core/files/IndexBackend.h"

#include <memory>
#include <mutex>

namespace pelko {

// The file index of Tracker 3 (its files miner on the session bus), asked in SPARQL. Every
// typed value (name, content words, kinds, folders) is bound as a statement parameter, never
// written into the query text. Answers names, text inside files, MIME kinds, last-access dates
// and folder scopes, capped at the request's cap.
class TrackerIndex final : public IndexBackend {
public:
    static QString defaultService() { return QStringLiteral("org.freedesktop.Tracker3.Miner.Files"); }
    // At most this many times the request's cap of items are read, so that items the path rules
    // refuse do not leave the answer short.
    static constexpr int kReadFactor = 10;

    explicit TrackerIndex(QString service = defaultService());
    ~TrackerIndex() override;

    QString name() const override { return QStringLiteral("tracker"); }
    IndexAnswer query(const IndexRequest& request, const CancellationToken& token) override;
    IndexingState indexingState(const QString& folder) override;
    bool hasItem(const QString& path) override;
    IndexAnswer recentItems(const IndexRequest& request, const QDateTime& since, const CancellationToken& token) override;

    // Whether the service has an owner on the session bus (asking it would start it).
    bool isRunning() const;

    // The SPARQL text of a request and the values it binds, in binding order.
    struct Statement {
        QString sparql;
        std::vector<std::pair<QString, QString>> parameters;
        bool operator==(const Statement&) const = default;
    };
    static Statement statement(const IndexRequest& request);
    // The items of the request's scope with a last-access date, newest first.
    static Statement recentStatement(const IndexRequest& request);

private:
    struct Connection;
    Connection* connection(QString* error);
    // Runs a statement whose columns are ?url ?name ?accessed; leaves out the items last accessed
    // at or before `after` when one is given.
    IndexAnswer run(const Statement& prepared, const IndexRequest& request, const CancellationToken& token,
                    const std::optional<QDateTime>& after = std::nullopt);

    QString m_service;
    std::mutex m_mutex;
    std::unique_ptr<Connection> m_connection;
};

} // namespace pelko
