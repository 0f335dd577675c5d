#pragma once

#include "core/assistant/StreamingHttp.h"

#include <QNetworkReply>

#include <memory>

class QNetworkAccessManager;

namespace pelko {

// The assistant engines' HTTP layer over Qt Network, on the main thread's event loop: one
// access manager, redirects never followed, the body handed over as it arrives, and the idle
// limit as Qt's transfer time-out (which counts from the last byte received).
class NetworkStreamingHttp final : public StreamingHttp {
public:
    NetworkStreamingHttp();
    ~NetworkStreamingHttp() override;

    std::unique_ptr<HttpCall> send(const HttpRequest& request, Receiver receiver) override;

    // How a failed reply failed; none for a reply that carries an HTTP status (an error status
    // is an answer, not a failure).
    static std::optional<HttpFailure::Kind> failureKind(QNetworkReply::NetworkError error);

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace pelko
