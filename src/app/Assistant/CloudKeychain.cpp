/*
 * Maps a cloud configuration to a keyring item and reads, saves or removes its API key through the
 * SecretStore. Each operation first derives the item's attributes from the configuration. A
 * configuration without a credential scope fails as configuration before the store is touched.
 * Refusals from the store are logged with the operation and the reason and become keychain
 * failures.
 */
#include "app/Assistant/CloudKeychain.h"

#include "core/util/Log.h"
#include "platform/SecretStore.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace pelko {

namespace {

// The service and account pair identifies the item; one configuration always yields the same pair,
// so read, save and remove all address the same item.
std::optional<SecretStore::Attributes> attributesOf(const CloudConfiguration& config)
{
    const std::optional<QString> account = CloudKeychain::account(config);
    if (!account)
        return std::nullopt;
    return SecretStore::Attributes{{QStringLiteral("service"), QString::fromLatin1(CloudKeychain::kService)},
                                   {QStringLiteral("account"), *account}};
}

CloudFailure keychainFailure(const char* operation, const QString& reason)
{
    // Only the operation name and the store's reason are logged, not the key.
    qCWarning(pelkoLog, "The keyring refused to %s an API key: %s", operation, qPrintable(reason));
    return CloudFailure::of(CloudFailure::Kind::keychain);
}

// The text of UTF-8 bytes; none when they are not UTF-8.
std::optional<QString> utf8Text(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> CloudKeychain::account(const CloudConfiguration& config)
{
    const std::optional<QString> scope = config.credentialScope();
    if (!scope)
        return std::nullopt;
    // The UTF-8 scope is hashed with SHA-256 and hex-encoded into 64 characters, so the account
    // attribute holds the digest rather than the scope text.
    return QString::fromLatin1(QCryptographicHash::hash(scope->toUtf8(), QCryptographicHash::Sha256).toHex());
}

CloudKeychain::Read CloudKeychain::read(const CloudConfiguration& config) const
{
    const std::optional<SecretStore::Attributes> attributes = attributesOf(config);
    if (!attributes)
        return CloudFailure::of(CloudFailure::Kind::configuration);
    const SecretStore::Lookup lookup = m_store->read(*attributes);
    switch (lookup.outcome) {
    case SecretStore::Lookup::Outcome::found:
        // A found secret whose bytes do not decode as UTF-8 yields an empty optional, the same as
        // notFound, not a failure.
        return utf8Text(lookup.secret);
    case SecretStore::Lookup::Outcome::notFound:
        // The empty optional is built explicitly so that it selects the variant's first
        // alternative.
        return std::optional<QString>();
    case SecretStore::Lookup::Outcome::failed:
        break;
    }
    return keychainFailure("read", lookup.failure);
}

std::optional<CloudFailure> CloudKeychain::save(const QString& key, const CloudConfiguration& config)
{
    const std::optional<SecretStore::Attributes> attributes = attributesOf(config);
    // The key is checked before the store is called, so an unusable key never reaches the keyring.
    if (!attributes || !CloudConfiguration::isUsableKey(key))
        return CloudFailure::of(CloudFailure::Kind::configuration);
    const QString label = QStringLiteral("Pelko API key for ") + CloudVendors::label(config.vendor);
    if (const std::optional<QString> refused = m_store->save(label, *attributes, key.toUtf8()))
        return keychainFailure("save", *refused);
    return std::nullopt;
}

std::optional<CloudFailure> CloudKeychain::remove(const CloudConfiguration& config)
{
    const std::optional<SecretStore::Attributes> attributes = attributesOf(config);
    if (!attributes)
        return CloudFailure::of(CloudFailure::Kind::configuration);
    // The store reports a refusal as a reason string, and nothing on success.
    if (const std::optional<QString> refused = m_store->remove(*attributes))
        return keychainFailure("remove", *refused);
    return std::nullopt;
}

} // namespace pelko
