#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace pelko {

// The keep-awake session as the palette shows it: whether one runs, and when it ends (none for a
// session that runs until it is stopped).
struct CoffeeStatus {
    bool isActive = false;
    std::optional<QDateTime> endsAt{};

    bool operator==(const CoffeeStatus&) const = default;
};

// Keeps the computer from going to sleep for a while or until stopped. On Linux: a logind
// sleep and idle inhibitor held by a child of this app, so it ends when the app quits. Main thread.
class KeepAwake : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~KeepAwake() override = default;

    virtual CoffeeStatus status() const = 0;
    // Whether the session's holder (the inhibiting child) exists and still runs.
    virtual bool isRunning() const = 0;
    // Starts a session of `minutes`, or one without an end; a running session is stopped first.
    // The failure's text when the session could not start, which leaves none running.
    virtual std::optional<QString> launch(std::optional<int> minutes) = 0;
    // Ends the session, if one runs.
    virtual void stop() = 0;

signals:
    void statusChanged();
};

} // namespace pelko
