#pragma once

#include "platform/Availability.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace pelko {

// One copy with several representations: MIME type -> bytes. "text/plain" holds UTF-8 text.
using ClipboardData = std::map<QString, QByteArray>;

inline const QString kPlainTextMime = QStringLiteral("text/plain");
// The entry password managers add to a copy so that clipboard histories leave it out.
inline const QString kPasswordManagerHintMime = QStringLiteral("x-kde-passwordManagerHint");

// The system clipboard (the CLIPBOARD selection, not the primary selection).
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether a copy reaches other apps: it needs a display connection (X11, or Wayland for the
    // app itself); without one every write answers "This needs an X11 session.".
    virtual Availability availability() const = 0;

    // The clipboard's text, empty when it holds none (or when unavailable).
    virtual QString text() const = 0;
    virtual Availability setText(const QString& text) = 0;
    // Replaces the clipboard's content with every representation of `data` at once.
    virtual Availability setData(const ClipboardData& data) = 0;

    // A copy of a secret: its text plus the password-manager hint "secret".
    Availability setConcealedText(const QString& text);
};

} // namespace pelko
