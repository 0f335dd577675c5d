#pragma once

#include <QString>

namespace pelko {

// The live view of one section of a built-in extension, as the palette model holds it while it
// shows the mode nativeCommands(extension, section). The session publishes its rows into the
// model itself (PaletteModel::updateNativeResults); the model only loads it with the query and
// stops it. Main thread only.
class NativeSession {
public:
    virtual ~NativeSession() = default;

    // The raw value of the extension and the section it shows.
    virtual QString extension() const = 0;
    virtual QString section() const = 0;

    // A new query from the palette; `force` reloads even when the query did not change.
    virtual void load(const QString& query, bool force) = 0;
    // Ends pending and running work; the session publishes nothing afterwards.
    virtual void stop() = 0;
    // Leaves the embedded pane (the confirmation, form, preview or job) and reloads.
    virtual void closeEmbedded() = 0;

    // Something shows in the embedded pane instead of the rows.
    virtual bool embedded() const = 0;
    // The pane's edit form is saving: the pane cannot be closed and the palette stays up.
    virtual bool formBusy() const = 0;
    // A command was started and has not ended yet.
    virtual bool executing() const = 0;
    // The session lists or runs something.
    virtual bool busy() const = 0;
};

} // namespace pelko
