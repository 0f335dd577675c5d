/*
 * Shortens a web address through the configured service and puts the result on the clipboard.
 * request recognises a "shorten …" command and yields its address, and row offers it. The row's
 * action calls shorten, which sets a status line, runs fetch and reports the outcome. fetch sends
 * one GET per call, and interpret turns the reply into a link or a failure message. Only the reply
 * to the latest fetch is delivered.
 */
#include "app/Quick/URLShortener.h"

#include "app/Model/PaletteMode.h"
#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/SearchSources.h"
#include "core/calc/Encodings.h"
#include "core/i18n/Localization.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace pelko {

URLShortener::URLShortener(QUrl service, QObject* parent)
    : QObject(parent), m_service(std::move(service)), m_network(std::make_unique<QNetworkAccessManager>())
{
}

URLShortener::~URLShortener() = default;

std::optional<QUrl> URLShortener::request(const QString& text) const
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:shorten(?:\\s+(?:url|link))?|short\\s+(?:url|link)|tinyurl)\\s+(\\S+)$"));
    // The command is matched lower-cased, so "Shorten", "short link" and "TinyURL" all count; the
    // address must be a single word at the end.
    const QRegularExpressionMatch match = pattern.match(text.toLower());
    if (!match.hasMatch())
        return std::nullopt;
    QString link = text.right(match.capturedLength(1));
    if (!link.contains(QLatin1String("://")))
        link.prepend(QStringLiteral("https://"));
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString host = url.host().toLower();
    const QString own = m_service.host().toLower();
    // A host without a dot is refused, as is one containing the service's own host, so an already
    // short link is not shortened again.
    if (host.isEmpty() || !host.contains(u'.') || (!own.isEmpty() && host.contains(own)))
        return std::nullopt;
    return url;
}

URLShortener::Outcome URLShortener::interpret(int status, const QByteArray& body)
{
    const QString text = QString::fromUtf8(body).trimmed();
    // Success needs status 200 and a body starting with "http"; any other body is the service's
    // message, minus its "Error: " prefix.
    if (status == 200 && text.startsWith(QLatin1String("http")))
        return text;
    if (text.isEmpty())
        return Failure{Localization::string(QStringLiteral("the service gave no answer"))};
    return Failure{QString(text).remove(QStringLiteral("Error: "))};
}

void URLShortener::fetch(const QUrl& url, std::function<void(const Outcome&)> done)
{
    // Each call takes a new generation, so when shortenings overlap, only the latest reply reaches
    // its callback.
    const quint64 id = m_generation.advance();
    QUrl endpoint = m_service;
    endpoint.setPath(QStringLiteral("/create.php"));
    // The long address is a query value: encoded here so that "&", "=" and "+" in it survive.
    endpoint.setQuery(QStringLiteral("format=simple&url=") + Encodings::encodeUrl(url.toString(QUrl::FullyEncoded)),
                      QUrl::StrictMode);
    QNetworkRequest request(endpoint);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, id, done = std::move(done)] {
        reply->deleteLater();
        if (!m_generation.isCurrent(id))
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 with an error means no HTTP answer arrived; Qt reports a transfer timeout as a
        // cancelled operation, shown here as a timeout. An HTTP error status goes on to interpret
        // instead.
        if (reply->error() != QNetworkReply::NoError && status == 0) {
            const QString message = reply->error() == QNetworkReply::OperationCanceledError
                                        ? Localization::string(QStringLiteral("The request timed out."))
                                        : reply->errorString();
            done(Failure{message});
            return;
        }
        done(interpret(status, reply->readAll()));
    });
}

void URLShortener::shorten(const QUrl& url, const QuickEnvironment& env)
{
    const SearchEnvironment* search = &env.search;
    QuickServices* services = &env.services;
    search->ui().setStatus(Localization::string(QStringLiteral("Shortening…")));
    fetch(url, [search, services](const Outcome& outcome) {
        if (const QString* link = std::get_if<QString>(&outcome)) {
            const bool copied = bool(search->ui().copyText(*link));
            services->present(Localization::string(QStringLiteral("Short link")), *link);
            // A refused copy already left its reason in the status line.
            if (copied)
                search->ui().setStatus(Localization::string(QStringLiteral("Copied. Return pastes it.")));
            return;
        }
        services->report(QuickText::fill(Localization::string(QStringLiteral("Could not shorten it: %@")),
                                         {std::get<Failure>(outcome).message}));
    });
}

ResultItem URLShortener::row(const QUrl& url, const QuickEnvironment& env)
{
    const QuickEnvironment* environment = &env;
    const QString absolute = url.toString(QUrl::FullyEncoded);
    // The action calls back into this shortener and reads env through a pointer, so both must
    // outlive the row.
    ResultItem item{
        .id = QStringLiteral("shorten:") + absolute,
        .title = QuickText::fill(Localization::string(QStringLiteral("Shorten %@")), {absolute}),
        .subtitle = Localization::string(
            QStringLiteral("Through is.gd · the short link is copied and shown here · needs internet")),
        .icon = ItemIcon::symbol(QStringLiteral("link.badge.plus")),
        .accessory = QStringLiteral("⏎"),
        .action = ResultItem::Action::run([this, environment, url] { shorten(url, *environment); }),
    };
    item.primaryLabel = Localization::string(QStringLiteral("Shorten"));
    return item;
}

} // namespace pelko
