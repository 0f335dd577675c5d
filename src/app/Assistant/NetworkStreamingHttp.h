#pragma once

#include "core/assistant/StreamingHttp.h"

#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;

namespace pelko {

// The assistant engines' HTTP layer over Qt Network, on the main thread's event loop: one
// access manager, redirects followed only to https and only where the request asks, no cookie,
// cache or credential kept between requests, TLS peers always verified against the system's
// trust store, the body handed over as it arrives, and the idle limit as Qt's transfer time-out
// (which counts from the last byte received).
class NetworkStreamingHttp final : public StreamingHttp {
public:
    NetworkStreamingHttp();
    ~NetworkStreamingHttp() override;

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Receiver receiver) override;

    // How a failed reply failed; none for a reply that carries an HTTP status (an error status
    // is an answer, not a failure).
    static std::optional<HttpFailure::Kind> failureKind(QNetworkReply::NetworkError error);

    // The most redirects a request that follows them takes.
    static constexpr int kMaxRedirects = 5;

    // Tests only: certificate authorities this instance trusts besides the system's, for a TLS
    // server on the loopback interface. Nothing else in the process trusts them.
    void trustForTesting(const QList<QSslCertificate>& authorities) { m_extraAuthorities = authorities; }

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    QList<QSslCertificate> m_extraAuthorities;
};

} // namespace pelko
