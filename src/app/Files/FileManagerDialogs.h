#pragma once

#include "app/Files/FileManagerIntegration.h"

#include <functional>

class QWidget;

namespace pelko {

class ProcessRunner;

// The questions of the file actions as Qt dialogs, kept above the palette (which stays on top of
// other windows): a text prompt, a folder chooser, a two-button alert and the sharing menu.
class FileManagerDialogs final : public FileManagerIntegration::Prompts {
public:
    // `anchor` gives the palette's window while it is shown, else the app's active window, else
    // null; dialogs are centred on it and the sharing menu opens over it.
    FileManagerDialogs(ProcessRunner& runner, std::function<QWidget*()> anchor);

    std::optional<QString> text(const QString& title, const QString& value) override;
    std::optional<QString> folder(const QString& button, const QString& message) override;
    bool confirm(const QString& message, const QString& informative, const QString& button, const QString& cancel) override;
    // A menu of the ways this system can share files: the mail program through xdg-email, with
    // every file attached.
    bool share(const QStringList& paths) override;

private:
    ProcessRunner& m_runner;
    std::function<QWidget*()> m_anchor;
};

// The command-line mode's answers: every question is declined, so nothing waits for a window
// nobody sees.
class DeclinedPrompts final : public FileManagerIntegration::Prompts {
public:
    std::optional<QString> text(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> folder(const QString&, const QString&) override { return std::nullopt; }
    bool confirm(const QString&, const QString&, const QString&, const QString&) override { return false; }
    bool share(const QStringList&) override { return false; }
};

} // namespace pelko
