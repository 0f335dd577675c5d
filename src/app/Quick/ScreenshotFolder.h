#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

// Where the desktop saves screenshots: the folder its screenshot tool is set to, where one is set
// and exists (GNOME's gnome-screenshot "auto-save-directory", XFCE's screenshooter, KDE's
// Spectacle), else "Screenshots" in the Pictures folder when it exists, else the Pictures folder.
namespace ScreenshotFolder {

struct Desktop {
    QString currentDesktop; // XDG_CURRENT_DESKTOP, e.g. "ubuntu:GNOME"
    QString configHome;     // XDG_CONFIG_HOME
    QString pictures;       // the Pictures user folder
    // What `gsettings get org.gnome.gnome-screenshot auto-save-directory` printed; none when it
    // was not asked or did not answer.
    std::optional<QString> gnomeSetting{};
};

// Whether the desktop keeps its setting where gnomeSettingArguments() read it (GNOME, Unity).
bool usesGnomeSetting(const QString& currentDesktop);
// The arguments of gsettings that read GNOME's setting.
QStringList gnomeSettingArguments();

// Reads the desktop's configuration files and checks which folders exist: call it where waiting
// on the disk is acceptable.
QString resolve(const Desktop& desktop);

// A setting's folder: a file URI or a path, "~/" expanded; none for an empty or unusable value.
std::optional<QString> folderOf(const QString& value, const QString& home);

} // namespace ScreenshotFolder
} // namespace pelko
