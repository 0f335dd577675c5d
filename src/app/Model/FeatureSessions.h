#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace pelko {

// The live objects of other features whose state the palette shows: each reports a change of its
// visible state through `onChange` on the main thread, which the palette model sets when the
// object is plugged in (PaletteModel::useSessions) and which holds the model weakly. An object
// that is not plugged in does not exist in this build.
class FeatureSession {
public:
    virtual ~FeatureSession() = default;
    std::function<void()> onChange;
};

// The internet speed test of the speedTest mode.
class SpeedTestSession : public FeatureSession {
public:
    virtual bool busy() const = 0;
    virtual void cancel() = 0;
};

// The password manager's item search of the passwords mode.
class PasswordSession : public FeatureSession {
public:
    // Run when an item was opened in the password manager.
    std::function<void()> onOpen;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // Forgets the listed items; `notify` reports that through onChange.
    virtual void clear(bool notify) = 0;
};

// The live detail of the selected process; only its layout matters to the palette.
class InspectorSession : public FeatureSession {};

// The objects plugged into one palette model; null ones are not part of this build. They must
// outlive the model.
struct FeatureSessions {
    SpeedTestSession* speedTest = nullptr;
    PasswordSession* passwords = nullptr;
    InspectorSession* inspector = nullptr;
};

} // namespace pelko
