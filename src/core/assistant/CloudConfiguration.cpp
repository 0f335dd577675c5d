/*
 * Turns a saved cloud configuration into what the cloud engine sends: the endpoint URL, the
 * keychain scope, the HTTP request of one chat turn, and its stored JSON form. candidate() picks
 * the text, endpoint() parses and screens it, and credentialScope() and request() both stop when
 * there is no endpoint. request() builds one of two body shapes. The messages format sends the
 * instructions as a separate system field and the key in its own header. Chat completions put the
 * instructions first as a system message and send the key as a bearer token.
 */
#include "core/assistant/CloudConfiguration.h"

#include "core/text/NewlineTrim.h"
#include "core/util/JsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelko {

namespace {

// Each message becomes an object with exactly role and content, in the given order; an empty list
// gives an empty array.
QJsonArray jsonMessages(const std::vector<ChatMessage>& messages)
{
    QJsonArray list;
    for (const ChatMessage& message : messages)
        list.append(QJsonObject{{QStringLiteral("role"), message.role}, {QStringLiteral("content"), message.content}});
    return list;
}

} // namespace

// A fixed vendor endpoint is returned exactly as its table writes it; customURL is read, and
// trimmed, only when the vendor has no fixed endpoint.
QString CloudConfiguration::candidate() const
{
    if (const std::optional<QString> fixed = CloudVendors::fixedEndpoint(vendor))
        return *fixed;
    return NewlineTrim::trimmed(customURL);
}

bool CloudConfiguration::isUsableKey(const QString& key)
{
    // C0 and C1 controls and DEL: none of them belongs in a key.
    for (const QChar c : key) {
        // Checks UTF-16 code units, so a character outside the BMP passes, since both halves of
        // its surrogate pair lie far above these ranges. The emptiness test comes last: an empty
        // key loops zero times and still fails.
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return !key.isEmpty();
}

std::optional<QUrl> CloudConfiguration::endpoint() const
{
    const QString text = candidate();
    // Strict parsing: spaces, control characters and stray percent signs make the text no URL
    // rather than one repaired into another address.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    // An empty user name, password, query or fragment ("https://@h/", "…?", "…#") still counts:
    // the text carries one.
    if (!url.userInfo().isEmpty() || text.section(u'/', 2, 2).contains(u'@') || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return url;
}

std::optional<QString> CloudConfiguration::credentialScope() const
{
    if (!endpoint())
        return std::nullopt;
    // Built from the unparsed candidate text, so two custom URLs that parse to the same address
    // but are written differently give different scopes.
    return CloudVendors::rawValue(vendor) + QLatin1Char(':') + candidate();
}

std::variant<HttpRequest, CloudFailure> CloudConfiguration::request(const QString& key, const QString& instructions,
                                                                    const std::vector<ChatMessage>& messages) const
{
    const std::optional<QUrl> url = endpoint();
    const QString trimmedModel = NewlineTrim::trimmed(model);
    // All three checks fail with the same configuration kind, so the user text does not say which
    // one was missing.
    if (!url || trimmedModel.isEmpty() || !isUsableKey(key))
        return CloudFailure::of(CloudFailure::Kind::configuration);

    HttpRequest request;
    request.method = "POST";
    request.url = *url;
    request.idleTimeoutMs = kIdleTimeoutMs;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "text/event-stream"}};
    QJsonObject body{{QStringLiteral("model"), trimmedModel}, {QStringLiteral("stream"), true}};
    if (CloudVendors::usesMessagesFormat(vendor)) {
        // The key goes in as UTF-8 bytes unchanged; isUsableKey above has already refused the
        // control characters that would break this header line.
        request.headers.append(std::pair<QByteArray, QByteArray>("x-api-key", key.toUtf8()));
        request.headers.append(std::pair<QByteArray, QByteArray>("anthropic-version", "2023-06-01"));
        body.insert(QStringLiteral("system"), instructions);
        body.insert(QStringLiteral("messages"), jsonMessages(messages));
        // Only this format gets a token cap, fixed at 4096; the chat-completions body carries
        // none.
        body.insert(QStringLiteral("max_tokens"), 4096);
    } else {
        request.headers.append(std::pair<QByteArray, QByteArray>("Authorization", "Bearer " + key.toUtf8()));
        // The instructions become a leading system message even when empty, so two chat messages
        // give a three-element array.
        std::vector<ChatMessage> withSystem{{QStringLiteral("system"), instructions}};
        withSystem.insert(withSystem.end(), messages.begin(), messages.end());
        body.insert(QStringLiteral("messages"), jsonMessages(withSystem));
    }
    request.body = JsonWriter::write(body, {.compact = true});
    return request;
}

QByteArray CloudConfiguration::toJson() const
{
    // The model and custom URL are stored untrimmed, as typed; trimming happens only when an
    // endpoint or a request is built.
    const QJsonObject object{{QStringLiteral("vendor"), CloudVendors::rawValue(vendor)},
                             {QStringLiteral("model"), model},
                             {QStringLiteral("customURL"), customURL}};
    return JsonWriter::write(object, {.compact = true});
}

std::optional<CloudConfiguration> CloudConfiguration::fromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A syntax error or a top-level array both give none; CloudSettings::stored then uses the
    // default configuration.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue vendor = object.value(QLatin1String("vendor"));
    const QJsonValue model = object.value(QLatin1String("model"));
    const QJsonValue customURL = object.value(QLatin1String("customURL"));
    // A missing member reads as undefined and fails isString, so the object is refused rather than
    // filled with defaults; extra members are ignored.
    if (!vendor.isString() || !model.isString() || !customURL.isString())
        return std::nullopt;
    const std::optional<CloudVendor> known = CloudVendors::named(vendor.toString());
    if (!known)
        return std::nullopt;
    return CloudConfiguration{*known, model.toString(), customURL.toString()};
}

} // namespace pelko
