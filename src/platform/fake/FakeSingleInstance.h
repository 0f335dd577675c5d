#pragma once

#include "platform/SingleInstance.h"

namespace pelko {

// Always the one instance (as with a session bus and no other Pelko), unless set otherwise.
class FakeSingleInstance final : public SingleInstance {
    Q_OBJECT
public:
    Availability availability() const override { return Availability::yes(); }
    Claim claim(const QStringList& uris, QString* problem = nullptr) override
    {
        Q_UNUSED(problem);
        claims << uris;
        return answer;
    }

    Claim answer = Claim::Primary;
    QList<QStringList> claims;
};

} // namespace pelko
