#pragma once

#include "platform/Availability.h"

#include <QObject>
#include <QStringList>

namespace pelko {

// One Pelko per user session. The first process owns the well-known name; a later one hands its
// URLs and files to it (or asks it to show itself) and ends. On Linux this is the D-Bus name
// com.tovrin.Pelko with org.freedesktop.Application at /com/tovrin/Pelko.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Primary,    // this process is the one instance now
        HandedOver, // another instance runs and took the request
        Failed,     // another instance runs but did not answer
        Alone,      // no session bus: no single instance, this process carries on by itself
    };

    using QObject::QObject;
    ~SingleInstance() override = default;

    virtual Availability availability() const = 0;
    // Becomes the instance, or hands `uris` to the running one (an empty list asks it to show
    // the palette). `problem` gets the reason of a failure.
    virtual Claim claim(const QStringList& uris, QString* problem = nullptr) = 0;

signals:
    // The primary instance was opened again without anything to open.
    void activateRequested();
    // URLs and file URLs that another process handed over, in the order given.
    void openRequested(const QStringList& uris);
};

} // namespace pelko
