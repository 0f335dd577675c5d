#pragma once

#include "core/assistant/AssistantError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace pelko {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The longest the transfer may wait for data (milliseconds); 0 for no limit.
    int idleTimeoutMs = 0;
    // Follows redirects (a few at most) as long as each one leads to an https address; one that
    // leads anywhere else fails the request. Off: a redirect is an answer like any other.
    bool followHttpsRedirects = false;
};

// One request in flight. Destroying it abandons the request: no callback runs after that.
class HttpCall {
public:
    virtual ~HttpCall() = default;
};

// The small HTTP layer the assistant engines talk through: a request whose answer is handed over
// as it arrives. Redirects are followed only where the request asks for it. The app's
// implementation runs on the main thread's event loop; tests of the engines pass their own.
class StreamingHttp {
public:
    struct Receiver {
        // The answer's status, once, before any data; 0 when the answer is not HTTP.
        std::function<void(int status)> head;
        // The body as it arrives, in pieces of any size.
        std::function<void(QByteArrayView bytes)> data;
        // Once, at the end: none when the body ended, else why the request failed. A failure
        // may come before any head.
        std::function<void(const std::optional<HttpFailure>& failure)> end;
    };

    virtual ~StreamingHttp() = default;
    // The callbacks run later on the calling thread, never from inside send(); the receiver
    // may destroy the call from inside any of them.
    virtual std::unique_ptr<HttpCall> send(const HttpRequest& request, Receiver receiver) = 0;
};

} // namespace pelko
