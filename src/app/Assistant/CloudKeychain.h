#pragma once

#include "core/assistant/CloudConfiguration.h"
#include "core/assistant/CloudFailure.h"

#include <QString>

#include <optional>
#include <variant>

namespace pelko {

class SecretStore;

// The cloud engine's API keys in the desktop's keyring: one item per credential scope, found by
// service "com.tovrin.pelko.ai" and account = the lower-case hex SHA-256 of the scope. So a
// change of vendor or of any character of the custom URL selects another key; a change of model
// keeps it. Every failure of the keyring is `keychain` (logged once with its reason, never with
// the key); a configuration without an endpoint is `configuration`. Synchronous: a locked
// keyring may prompt the user first. The store outlives it.
class CloudKeychain {
public:
    static constexpr const char* kService = "com.tovrin.pelko.ai";

    explicit CloudKeychain(SecretStore& store) : m_store(&store) {}

    // The account attribute of a configuration's item; none without an endpoint.
    static std::optional<QString> account(const CloudConfiguration& config);

    // The stored key: none when no item exists or its bytes are not UTF-8 text.
    using Read = std::variant<std::optional<QString>, CloudFailure>;
    Read read(const CloudConfiguration& config) const;
    // Stores the key as given, replacing the scope's key. A key that could never be sent (empty,
    // or holding a control character) is refused with `configuration`.
    std::optional<CloudFailure> save(const QString& key, const CloudConfiguration& config);
    // Removes the scope's key; success also when there was none.
    std::optional<CloudFailure> remove(const CloudConfiguration& config);

private:
    SecretStore* m_store;
};

} // namespace pelko
