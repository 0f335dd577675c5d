#pragma once

#include <QObject>

namespace pelko {

// Whether the user's session is locked (the lock screen is up), and a signal each time that
// changes. One source for the whole app: the clipboard history stops recording while locked,
// and other parts subscribe to the same object. Where no lock service can be reached the
// session never counts as locked.
class SessionLock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SessionLock() override = default;

    virtual bool isLocked() const = 0;

signals:
    void lockedChanged(bool locked);
};

} // namespace pelko
