#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

class AppsSubsystem;
class CommandRegistrySource;
class PaletteModel;
class PanelHost;
class SearchDesktop;

// Writes a ready-to-run script command into the commands folder under a free name and opens it
// in the user's code editor, so that writing a command starts from one that works. Main thread.
class NewCommand final {
public:
    // Where the template's action searches.
    static constexpr const char* kSearchHost = "www.google.com";

    struct Context {
        QString folder; // the commands folder
        // The registry to reload once the file is there.
        CommandRegistrySource& commands;
        // The editors by desktop id, the default app for text, and how apps are started.
        AppsSubsystem& apps;
        // Hides or shows the palette, and reveals the file when no editor opens it.
        SearchDesktop& desktop;
        PaletteModel& model;
        // The fix-it for a failure message.
        PanelHost& panel;
    };

    explicit NewCommand(Context context) : m_context(context) {}

    // Writes the template (mode 0755) as "my-command", else "my-command-2", "my-command-3"...,
    // reloads the registry, hides the palette and opens the file; its path. A failure reopens
    // the palette on "Could not create the command: …" with the error and answers nothing.
    std::optional<QString> create();
    // Opens the file in the first installed editor of editorIds(), else in the default app for
    // plain text, else shows it in the file manager.
    void open(const QString& path);

    // The script written: a Python 3 list command whose row searches the web with the text.
    static QByteArray templateText();
    // The first name that nothing in the folder takes (a dangling link takes its name too).
    static QString freeName(const QString& folder);
    // The desktop-file ids of the code editors tried first, in order, native and Flatpak.
    static const QStringList& editorIds();

private:
    void fail(const QString& error);

    Context m_context;
};

} // namespace pelko
