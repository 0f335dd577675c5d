#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace pelko {

// The desktop's store of secrets (the Secret Service on Linux): items found by a set of text
// attributes, each holding one secret. Calls are synchronous and may wait for the user to
// unlock the store. A secret never leaves through a log or a description.
class SecretStore {
public:
    using Attributes = std::map<QString, QString>;

    struct Lookup {
        enum class Outcome { found, notFound, failed };
        Outcome outcome = Outcome::notFound;
        QByteArray secret;  // for `found`: the bytes as stored, whatever they are
        QString failure;    // for `failed`: why, for the log
    };

    virtual ~SecretStore() = default;

    // The secret of the item with exactly these attributes. A locked item that stays locked (no
    // store on the bus, the unlock prompt refused) is `failed`, not `notFound`.
    virtual Lookup read(const Attributes& attributes) = 0;
    // Replaces the secret of the item with these attributes, or adds one to the default
    // collection with the label shown in the desktop's keyring manager. None on success, else why not.
    virtual std::optional<QString> save(const QString& label, const Attributes& attributes, const QByteArray& secret) = 0;
    // Removes the items with these attributes; none when they are gone (or never were), else why not.
    virtual std::optional<QString> remove(const Attributes& attributes) = 0;
};

} // namespace pelko
