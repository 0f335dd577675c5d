#pragma once

#include "platform/Clipboard.h"
#include "platform/linux/X11SelectionReader.h"

#include "core/util/CancellationToken.h"

#include <QObject>

#include <memory>

namespace pelko {

class XcbConnection;

// The CLIPBOARD selection: writes through QClipboard, which needs a display connection (on Qt's
// offscreen or minimal platform a copy would never leave the process, so writes are refused
// there). With an X connection it also watches the selection's owner through XFixes (the change
// count) and reads other owners' offers with an X11SelectionReader on Pelko's thread pool.
class LinuxClipboard final : public Clipboard {
public:
    // `connection`: Pelko's own X connection for the owner changes; none: the count stays 0 and
    // nothing can be read (outside an X11 session).
    explicit LinuxClipboard(std::shared_ptr<XcbConnection> connection = nullptr, X11SelectionReader reader = {});
    ~LinuxClipboard() override;

    Availability availability() const override;
    QString text() const override;
    Availability setText(const QString& text) override;
    Availability setData(const ClipboardData& data) override;
    quint64 changeCount() const override { return m_changeCount; }
    void readOffer(ClipboardTargetChoice choose, std::function<void(std::optional<ClipboardOffer>)> done,
                   std::optional<ClipboardReadLimits> limits = std::nullopt) override;

private:
    std::shared_ptr<XcbConnection> m_connection;
    X11SelectionReader m_reader;
    int m_listener = 0;
    quint64 m_changeCount = 0;
    // The context of the reads' answers, and their cancellation when the clipboard goes.
    QObject m_answers;
    CancellationSource m_reads;
};

} // namespace pelko
