#pragma once

#include "core/hotkeys/KeyCombination.h"
#include "core/i18n/Localization.h"
#include "platform/Availability.h"

#include <QObject>

namespace pelko {

// System-wide key grabs: a grabbed combination reaches Pelko whichever app is in front. On Linux
// these are X11 key grabs on the root window; elsewhere every grab is unavailable with
// "This needs an X11 session.". Signals arrive on the main thread; a key held down gives one
// `pressed` and one `released`, however long the keyboard repeats it.
class GlobalHotkeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~GlobalHotkeys() override = default;

    virtual Availability availability() const = 0;

    // Grabs the combination (a second grab of the same one is a no-op). Unavailable with the
    // reason when the session has no grabs, the key does not exist on this keyboard, or another
    // program holds the combination already.
    virtual Availability grab(const KeyCombination& combination) = 0;
    virtual void release(const KeyCombination& combination) = 0;

signals:
    void pressed(const pelko::KeyCombination& combination);
    void released(const pelko::KeyCombination& combination);
    // The connection to the display ended: every grab is gone.
    void lost(const QString& reason);
};

// The reason of a grab that the display refused because another client holds it.
// Translate it with Localization::string before showing it.
inline QString takenByAnotherProgramReason()
{
    return QString::fromUtf8(Localization::translatable("Another program uses this shortcut."));
}

} // namespace pelko
