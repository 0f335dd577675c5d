#pragma once

#include "platform/SecretStore.h"

namespace pelko {

// The Secret Service through libsecret: items carry only the caller's attributes (no schema
// name), so that `secret-tool lookup <name> <value> ...` finds them, and new items go to the
// default collection (the login keyring). Where no Secret Service answers on the session bus,
// every call fails with libsecret's description.
class LibsecretStore final : public SecretStore {
public:
    Lookup read(const Attributes& attributes) override;
    std::optional<QString> save(const QString& label, const Attributes& attributes, const QByteArray& secret) override;
    std::optional<QString> remove(const Attributes& attributes) override;
};

} // namespace pelko
