#pragma once

#include "app/Model/ResultItem.h"
#include "core/util/Async.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace pelko {

struct QuickEnvironment;

// "shorten example.com/page": the link sent to a link-shortening service whose plain-text reply
// is the short link. One object per app; its requests run on the main thread's event loop.
class URLShortener final : public QObject {
public:
    static constexpr int kTimeoutMs = 8000;

    // The product talks to the public service over https; tests pass a local address.
    explicit URLShortener(QUrl service = QUrl(QStringLiteral("https://is.gd")), QObject* parent = nullptr);
    ~URLShortener() override;

    const QUrl& service() const { return m_service; }

    // The link a "shorten …" text asks for (https:// added when no scheme is typed); none for
    // other texts, for hosts without a dot and for links into the service itself.
    std::optional<QUrl> request(const QString& text) const;
    // The "shorten:" row whose Return shortens the link.
    ResultItem row(const QUrl& url, const QuickEnvironment& env);

    // The short link, or the message that says why there is none.
    struct Failure {
        QString message;
        bool operator==(const Failure&) const = default;
    };
    using Outcome = std::variant<QString, Failure>;

    // Sends the link and answers once. Every call gets a new request id; the answer of a request
    // that a newer one has overtaken is dropped, so `done` runs only for the newest.
    void fetch(const QUrl& url, std::function<void(const Outcome&)> done);
    // The row's action: the status line says it is working; on success the short link goes on
    // the clipboard and into the answer card, on failure the palette reports why.
    void shorten(const QUrl& url, const QuickEnvironment& env);

    // The reply convention: status 200 and a body beginning with "http" is the link.
    static Outcome interpret(int status, const QByteArray& body);

private:
    QUrl m_service;
    std::unique_ptr<QNetworkAccessManager> m_network;
    Generation m_generation;
};

} // namespace pelko
