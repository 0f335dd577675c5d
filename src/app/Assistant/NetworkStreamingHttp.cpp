#include "app/Assistant/NetworkStreamingHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace pelko {

namespace {

// A request in flight. The connections' lambdas hold it, so it stays alive through a callback
// that destroys the call.
struct NetworkCallState {
    StreamingHttp::Receiver receiver;
    QPointer<QNetworkReply> reply;
    // The context of every connection: deleting it disconnects them all at once.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    // Set when the call is destroyed: nothing reaches the receiver after that.
    bool abandoned = false;
    bool headSent = false;
    // Why a redirect was refused; the request then fails with it.
    std::optional<QString> refusedRedirect;
};

class NetworkHttpCall final : public HttpCall {
public:
    explicit NetworkHttpCall(std::shared_ptr<NetworkCallState> state) : m_state(std::move(state)) {}
    ~NetworkHttpCall() override
    {
        // The connections go with their context once the current signal is over; until then the
        // flag keeps them from calling the receiver.
        m_state->abandoned = true;
        m_state->context.release()->deleteLater();
        // The call may end inside one of the reply's own signals: the reply is aborted and
        // deleted once that signal is over, never under Qt's feet.
        if (QNetworkReply* reply = m_state->reply) {
            QMetaObject::invokeMethod(reply, [reply] {
                if (!reply->isFinished())
                    reply->abort();
            }, Qt::QueuedConnection);
            reply->deleteLater();
        }
    }

private:
    std::shared_ptr<NetworkCallState> m_state;
};

// Hands over the status once (0 for an answer that is not HTTP); false when the receiver
// abandoned the call meanwhile.
bool sendHead(const std::shared_ptr<NetworkCallState>& state, QNetworkReply* reply)
{
    if (!state->headSent) {
        state->headSent = true;
        state->receiver.head(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    }
    return !state->abandoned;
}

// Whether the reply, at this moment, is a redirect that Qt goes on to follow.
bool isFollowedRedirect(QNetworkReply* reply)
{
    if (reply->request().attribute(QNetworkRequest::RedirectPolicyAttribute).toInt()
        == QNetworkRequest::ManualRedirectPolicy)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 300 && status < 400 && reply->hasRawHeader("Location") && !reply->isFinished();
}

} // namespace

NetworkStreamingHttp::NetworkStreamingHttp() : m_network(std::make_unique<QNetworkAccessManager>()) {}

NetworkStreamingHttp::~NetworkStreamingHttp() = default;

std::optional<HttpFailure::Kind> NetworkStreamingHttp::failureKind(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return std::nullopt;
    case QNetworkReply::ConnectionRefusedError:
        return HttpFailure::Kind::cannotConnect;
    case QNetworkReply::HostNotFoundError:
        return HttpFailure::Kind::noSuchHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return HttpFailure::Kind::connectionLost;
    // The call is only cancelled by destroying it, after its connections are gone: a cancelled
    // reply that still reports is the transfer time-out.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return HttpFailure::Kind::timedOut;
    default:
        break;
    }
    // Errors from 200 to 299 and from 400 to 499 stand for HTTP statuses.
    const int code = int(error);
    if ((code > 200 && code < 300) || (code > 400 && code < 500))
        return std::nullopt;
    return HttpFailure::Kind::other;
}

std::unique_ptr<HttpCall> NetworkStreamingHttp::send(const HttpRequest& request, Receiver receiver)
{
    auto state = std::make_shared<NetworkCallState>();
    state->receiver = std::move(receiver);

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                request.followHttpsRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                             : QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(kMaxRedirects);
    // Nothing of one request reaches another: no cookies, no cache, no credentials kept.
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The peer's certificate is always checked; no TLS error is ever ignored.
    QSslConfiguration tls = networkRequest.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraAuthorities.isEmpty())
        tls.addCaCertificates(m_extraAuthorities);
    networkRequest.setSslConfiguration(tls);
    if (request.idleTimeoutMs > 0)
        networkRequest.setTransferTimeout(request.idleTimeoutMs);

    QNetworkReply* reply = request.method == "GET" && request.body.isEmpty()
                               ? m_network->get(networkRequest)
                               : m_network->sendCustomRequest(networkRequest, request.method, request.body);
    state->reply = reply;
    QObject* context = state->context.get();

    QObject::connect(reply, &QNetworkReply::redirected, context, [state, reply](const QUrl& target) {
        if (target.scheme() == QLatin1String("https")) {
            emit reply->redirectAllowed();
            return;
        }
        state->refusedRedirect = QStringLiteral("The server redirected to an address that is not https: ")
                                 + target.toString(QUrl::RemoveUserInfo);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, [state, reply] {
        // The head of an answer that redirects is not the answer.
        if (!state->abandoned && !isFollowedRedirect(reply))
            sendHead(state, reply);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, context, [state, reply] {
        if (state->abandoned || isFollowedRedirect(reply) || !sendHead(state, reply))
            return;
        const QByteArray bytes = reply->readAll();
        if (!bytes.isEmpty())
            state->receiver.data(bytes);
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [state, reply] {
        if (state->abandoned)
            return;
        reply->deleteLater();
        if (state->refusedRedirect) {
            state->receiver.end(HttpFailure{.kind = HttpFailure::Kind::other, .description = *state->refusedRedirect});
            return;
        }
        const std::optional<HttpFailure::Kind> failed = failureKind(reply->error());
        if (!failed && !sendHead(state, reply))
            return;
        if (!failed) {
            const QByteArray rest = reply->readAll();
            if (!rest.isEmpty()) {
                state->receiver.data(rest);
                if (state->abandoned)
                    return;
            }
            state->receiver.end(std::nullopt);
            return;
        }
        state->receiver.end(HttpFailure{.kind = *failed, .description = reply->errorString()});
    });
    return std::make_unique<NetworkHttpCall>(state);
}

} // namespace pelko
