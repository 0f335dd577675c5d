#include "app/App/NetworkWebFetch.h"

#include "core/i18n/Localization.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace pelko {

namespace {

// How much the reply may hold between two reads: the body is moved out as it arrives, so memory
// stays near the byte limit whatever the server sends.
constexpr qint64 kNetworkFetchChunk = 64 * 1024;

// A fetch in flight: the answer as read so far and why it stopped early, if it did.
struct NetworkFetchState {
    WebFetchRequest request;
    std::function<void(const WebFetchReply&)> done;
    QByteArray body;
    // Where the request stands: the link, then each redirect's target.
    QUrl current;
    bool tooLarge = false;
    std::optional<QString> refusal;
};

// Qt's default redirect policy: never from https to something less safe.
bool networkFetchLessSafe(const QUrl& from, const QUrl& to)
{
    return from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
}

} // namespace

NetworkWebFetch::NetworkWebFetch(int timeoutMs, QObject* parent)
    : QObject(parent), m_timeoutMs(timeoutMs), m_network(std::make_unique<QNetworkAccessManager>())
{
}

NetworkWebFetch::~NetworkWebFetch() = default;

void NetworkWebFetch::trustForTesting(const QList<QSslCertificate>& authorities)
{
    m_extraAuthorities = authorities;
}

void NetworkWebFetch::get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)> done)
{
    if (!request.url.isValid() || request.url.scheme().isEmpty()) {
        const QString error = request.url.errorString().isEmpty() ? QStringLiteral("Invalid URL") : request.url.errorString();
        QTimer::singleShot(0, this, [done = std::move(done), error] {
            WebFetchReply reply;
            reply.error = error;
            done(reply);
        });
        return;
    }

    QNetworkRequest networkRequest(request.url);
    networkRequest.setTransferTimeout(m_timeoutMs);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!m_extraAuthorities.isEmpty()) {
        QSslConfiguration ssl = networkRequest.sslConfiguration();
        ssl.addCaCertificates(m_extraAuthorities);
        networkRequest.setSslConfiguration(ssl);
    }

    auto state = std::make_shared<NetworkFetchState>();
    state->request = request;
    state->done = std::move(done);
    state->current = request.url;

    QNetworkReply* reply = m_network->get(networkRequest);
    reply->setReadBufferSize(kNetworkFetchChunk);

    const auto readSome = [reply, state] {
        if (state->tooLarge || state->refusal)
            return;
        const qint64 room = state->request.maxBytes - state->body.size();
        // One byte past the limit is enough to know the answer is too long.
        state->body += reply->read(std::max<qint64>(room, 0) + 1);
        if (state->body.size() > state->request.maxBytes) {
            state->tooLarge = true;
            state->body.clear();
            reply->abort();
        }
    };

    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, state] {
        // A declared length past the limit ends the fetch before the body comes.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > state->request.maxBytes && !state->tooLarge
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 != 3) {
            state->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, readSome);
    connect(reply, &QNetworkReply::redirected, this, [reply, state](const QUrl& to) {
        // The reply's own url already names the target here.
        const QUrl from = state->current;
        const QUrl target = from.resolved(to);
        const bool allowed = state->request.allowRedirect ? state->request.allowRedirect(from, target)
                                                          : !networkFetchLessSafe(from, target);
        if (allowed) {
            state->current = target;
            emit reply->redirectAllowed();
            return;
        }
        state->refusal = QStringLiteral("Redirect from %1 to %2 was refused").arg(from.toDisplayString(), target.toDisplayString());
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, state, readSome] {
        reply->deleteLater();
        readSome();
        WebFetchReply answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (state->tooLarge) {
            answer.outcome = WebFetchReply::Outcome::tooLarge;
        } else if (state->refusal) {
            answer.error = *state->refusal;
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            // Only the transfer time-out cancels without a reason of ours.
            answer.error = Localization::string(QStringLiteral("The request timed out."));
        } else if (reply->error() != QNetworkReply::NoError && answer.status == 0) {
            answer.error = reply->errorString();
        } else {
            // An HTTP error status is an answer: the caller reads the status.
            answer.outcome = WebFetchReply::Outcome::answered;
            answer.body = std::move(state->body);
        }
        state->done(answer);
    });
}

} // namespace pelko
