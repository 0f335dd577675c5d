#pragma once

#include "core/clipboard/ClipboardEntry.h"
#include "platform/Clipboard.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QImage;

namespace pelko {

class FirstHabitReporter;
class SecureInput;

// The one way anything is pasted into the app that was in front before the palette: the data
// goes on the clipboard (write), then finish() hides the palette and types the paste there, or,
// where typing cannot work, leaves the data on the clipboard and asks the user to paste. Every
// row that pastes (clipboard entries, snippets, answers, transformed text) ends in finish().
class Paster final {
public:
    struct Context {
        Clipboard& clipboard;
        QString imagesFolder;
        // Whether a paste can be typed now: the session can type keys and an app was in front.
        std::function<bool()> canPaste;
        // The app that was in front and its name in the app index; none when unknown.
        std::function<std::optional<QString>()> destinationName;
        // Hides the palette, activates the previous app and types Ctrl+V there (or, where that
        // fails, shows "Copied — press Ctrl+V to paste").
        std::function<void()> typePaste;
        std::function<void()> hidePalette;
        // The short message near the top of the screen (the status line without a panel).
        std::function<void(const QString& message)> toast;
        // Null: no secure-input check exists here, so nothing is typed (only the toast).
        SecureInput* secureInput = nullptr;
        // Where the first paste is marked as a habit learned; null in command-line mode.
        FirstHabitReporter* habits = nullptr;
    };

    static constexpr int kPastedImageMaxSide = 2048;

    explicit Paster(Context context);

    // Puts a history entry back on the clipboard: a text as text; an image's file as image/png
    // plus image/tiff; files as their URIs for file managers. False, with the clipboard as it
    // was, when the image or any of the files is gone or the clipboard refuses.
    bool write(const ClipboardEntry& entry);
    // An image: its full-size TIFF and a PNG of at most 2,048 pixels a side, each where it can be
    // made. No, with the reason, when neither could be or the clipboard refuses.
    Availability write(const QImage& image);
    // write(image), then hides the palette.
    Availability copy(const QImage& image);

    // The second half of every paste, the data already on the clipboard.
    void finish();

    bool canPaste() const;
    // The title of the main paste action of rows and of the detail pane.
    QString primaryLabel() const;
    // "Copy" when pasting is impossible; "Paste" when the destination is unknown; else
    // "Paste into <destination>" (translated).
    static QString label(bool canPaste, const std::optional<QString>& destination);

    // A file copy as file managers read it: text/uri-list and x-special/gnome-copied-files.
    static ClipboardData filesData(const QStringList& paths);
    static QString copiedMessage();

private:
    Context m_context;
};

} // namespace pelko
