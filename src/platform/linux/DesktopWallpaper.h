#pragma once

#include "platform/Wallpaper.h"

#include <QStringList>

namespace pelko {

class ProcessRunner;

// Sets the picture through the running desktop's own setting, told by XDG_CURRENT_DESKTOP:
// GNOME and its relatives (picture-uri and picture-uri-dark), Cinnamon (picture-uri) and MATE
// (picture-filename) with gsettings, XFCE with xfconf-query on every "last-image" property of
// its backdrop. The tools run through the process runner as argument lists.
class DesktopWallpaper final : public Wallpaper {
public:
    enum class Desktop { none, gnome, cinnamon, mate, xfce };

    // `currentDesktop` is XDG_CURRENT_DESKTOP's value (a colon-separated list of names).
    DesktopWallpaper(ProcessRunner& runner, const QString& currentDesktop);

    static Desktop desktopFor(const QString& currentDesktop);
    // A text in GVariant's text form ('...' with escapes), which gsettings parses as the value.
    static QString gvariantString(const QString& text);

    Availability availability() const override;
    std::optional<QString> set(const QString& imagePath, const CancellationToken& cancel) override;

private:
    // Runs one tool; none when it exited with 0, else the message.
    std::optional<QString> run(const QString& program, const QStringList& arguments, const CancellationToken& cancel,
                               QString* output = nullptr);
    std::optional<QString> setXfce(const QString& imagePath, const CancellationToken& cancel);

    ProcessRunner& m_runner;
    Desktop m_desktop;
};

} // namespace pelko
