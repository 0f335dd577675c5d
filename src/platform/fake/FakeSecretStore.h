#pragma once

#include "platform/SecretStore.h"

namespace pelko {

// A secret store in memory. Set `unavailable` to a reason and every call fails with it, as
// when no store runs or it stays locked.
class FakeSecretStore final : public SecretStore {
public:
    Lookup read(const Attributes& attributes) override
    {
        if (unavailable)
            return {Lookup::Outcome::failed, {}, *unavailable};
        const auto found = items.find(attributes);
        if (found == items.end())
            return {};
        return {Lookup::Outcome::found, found->second.secret, {}};
    }
    std::optional<QString> save(const QString& label, const Attributes& attributes, const QByteArray& secret) override
    {
        if (unavailable)
            return unavailable;
        items[attributes] = Item{label, secret};
        return std::nullopt;
    }
    std::optional<QString> remove(const Attributes& attributes) override
    {
        if (unavailable)
            return unavailable;
        items.erase(attributes);
        return std::nullopt;
    }

    struct Item {
        QString label;
        QByteArray secret;
    };
    std::map<Attributes, Item> items;
    std::optional<QString> unavailable;
};

} // namespace pelko
