#pragma once

#include "core/assistant/ChatMessage.h"
#include "core/assistant/CloudFailure.h"
#include "core/assistant/CloudVendor.h"
#include "core/assistant/StreamingHttp.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

namespace pelko {

// Which cloud vendor answers, with which model, and (for a custom endpoint) where: the cloud
// engine's saved setting. It turns into the endpoint, the scope its API key is stored under and
// the HTTP request of one chat turn. Pure values; any thread.
struct CloudConfiguration {
    // The longest a streamed answer may fall silent.
    static constexpr int kIdleTimeoutMs = 120000;

    CloudVendor vendor = CloudVendor::openAI;
    // The model identifier as the vendor names it; sent trimmed.
    QString model;
    // The whole chat-completions URL of a custom endpoint; read only for the custom vendor.
    QString customURL;

    bool operator==(const CloudConfiguration&) const = default;

    // The URL prompts go to: https with a host, no user name, password, query or fragment (a
    // port and any path are allowed). None when there is no such URL.
    std::optional<QUrl> endpoint() const;
    // What the API key's keychain item is found by: the vendor's name, a colon and the endpoint
    // as written (a custom URL trimmed, never normalised). None without an endpoint.
    std::optional<QString> credentialScope() const;

    // The request of one chat turn: `messages` is the conversation, oldest first, the new prompt
    // last. Fails with `configuration` without an endpoint, with an empty model after trimming,
    // and with an empty key or one holding a control character (such a key would break the
    // header it travels in). The key is sent as given, not trimmed.
    std::variant<HttpRequest, CloudFailure> request(const QString& key, const QString& instructions,
                                                    const std::vector<ChatMessage>& messages) const;

    // Whether a key can be sent: not empty, and no control character in it (CR, LF or NUL would
    // end or cut the header line it travels in).
    static bool isUsableKey(const QString& key);

    // The stored form: {"vendor": raw value, "model": ..., "customURL": ...}.
    QByteArray toJson() const;
    // None unless the bytes are one object with all three members as texts and a known vendor.
    static std::optional<CloudConfiguration> fromJson(const QByteArray& json);

private:
    // The endpoint's text before it is parsed: the fixed URL, or the custom one trimmed.
    QString candidate() const;
};

} // namespace pelko
