#pragma once

#include "platform/Availability.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace pelko {

// One copy with several representations: MIME type -> bytes. "text/plain" holds UTF-8 text.
using ClipboardData = std::map<QString, QByteArray>;

inline const QString kPlainTextMime = QStringLiteral("text/plain");
// The entry password managers add to a copy so that clipboard histories leave it out.
inline const QString kPasswordManagerHintMime = QStringLiteral("x-kde-passwordManagerHint");

// What the CLIPBOARD owner offers at one moment: every target it names, and the data of the
// targets that were asked for and could be read in time.
struct ClipboardOffer {
    QStringList targets;
    ClipboardData data;
    // Targets asked for whose data did not arrive because the owner stopped answering or the
    // read went past its size bound (a target the owner refuses is not among them).
    QStringList lost = {};
    bool operator==(const ClipboardOffer&) const = default;
};

// How long one read may wait for each conversion and how much data it reads in all; a read
// without limits of its own uses the clipboard service's.
struct ClipboardReadLimits {
    int conversionTimeoutMs = 2000;
    qint64 maxBytes = 64ll * 1024 * 1024;
    bool operator==(const ClipboardReadLimits&) const = default;
};

// Picks, among the targets an owner offers, those whose data to read. Runs on the reading thread,
// so it must only look at its argument.
using ClipboardTargetChoice = std::function<QStringList(const QStringList& targets)>;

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

    // Moves each time the CLIPBOARD gets a new owner (Pelko's own copies included); reading it
    // costs nothing. Stays 0 where the clipboard cannot be watched.
    virtual quint64 changeCount() const = 0;
    // Reads what the current owner offers: its targets, then the data of the targets `choose`
    // picks. `done` runs later on the calling thread, with none when nothing could be read (no
    // owner, no X11 session, an owner that does not answer in time). A slow owner never blocks
    // the caller.
    virtual void readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done,
                           std::optional<ClipboardReadLimits> limits = std::nullopt) = 0;
};

} // namespace pelko
