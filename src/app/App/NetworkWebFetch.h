#pragma once

#include "app/App/WebFetch.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;

namespace pelko {

// The app's one WebFetch over Qt Network: a GET on one access manager, the body read as it
// arrives and cut off past the request's byte limit, every redirect put to the request's
// question, and a time-out when the server falls silent.
class NetworkWebFetch final : public QObject, public WebFetch {
public:
    // Without a byte for this long the fetch ends as failed.
    static constexpr int kTimeoutMs = 30000;

    explicit NetworkWebFetch(int timeoutMs = kTimeoutMs, QObject* parent = nullptr);
    ~NetworkWebFetch() override;

    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) override;

    // Tests only: certificate authorities this instance trusts besides the system's, for a TLS
    // server on the loopback interface. Nothing else in the process trusts them.
    void trustForTesting(const QList<QSslCertificate>& authorities);

private:
    int m_timeoutMs;
    QList<QSslCertificate> m_extraAuthorities;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace pelko
