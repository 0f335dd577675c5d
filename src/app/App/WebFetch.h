#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace pelko {

// One GET and its whole answer. The command installer and the command directory fetch through
// this one interface; the app's implementation runs on the main thread's event loop, tests pass
// their own.
struct WebFetchRequest {
    QUrl url;
    // The most body bytes read; a longer answer ends as `tooLarge` without keeping the body.
    qint64 maxBytes = 8 * 1024 * 1024;
    // Asked before each redirect is followed; a "no" ends the fetch as `failed`. When unset the
    // network's default policy applies (https is never redirected to http).
    std::function<bool(const QUrl& from, const QUrl& to)> allowRedirect{};
};

struct WebFetchReply {
    enum class Outcome { answered, failed, tooLarge };
    Outcome outcome = Outcome::failed;
    // The HTTP status of an answer (0 for a non-HTTP answer such as a file: link).
    int status = 0;
    QByteArray body;
    // Why a failed fetch failed, in the network's own words.
    QString error;
};

class WebFetch {
public:
    virtual ~WebFetch() = default;
    // Calls `done` exactly once, later on the calling thread, never from inside `get`.
    virtual void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done) = 0;
};

} // namespace pelko
