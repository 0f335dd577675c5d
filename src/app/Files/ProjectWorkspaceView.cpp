/*
 * Builds the Project Workspace window's content. PreferredToolPicker rows keep a chosen editor or
 * terminal path under their preferences key, rereading it when they are built and each time they
 * are shown. ProjectWorkspaceView lays out the command folder, the two pickers, the optional
 * developer preset and the pinned list. It then rebuilds the folder label and the pin rows
 * whenever ProjectWorkspace emits changed. Its buttons only call setDirectory or togglePin and
 * rely on that signal to update what is shown. The file and folder choosers are hooks and fall
 * back to Qt's dialogs when empty.
 */
#include "app/Files/ProjectWorkspaceView.h"

#include "app/App/UtilityWindows.h"
#include "core/files/ProjectWorkspace.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko {

namespace {

// One line however the path is named: a newline in a folder name shows as a return sign.
QString oneLine(QString text)
{
    // Each \n and each \r becomes its own sign, so "a\r\nb" shows as "a⏎⏎b".
    return text.replace(QLatin1Char('\n'), QChar(0x23CE)).replace(QLatin1Char('\r'), QChar(0x23CE));
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    // The caption is 0.85 of the inherited size: a 10-point font becomes 8.5 points.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Where the desktop files of installed apps are.
const QString kApplicationsFolder = QStringLiteral("/usr/share/applications");

std::optional<QString> defaultChooseFile(const QString& startFolder)
{
    // Cancelling gives an empty string, which is mapped to none, so callers never receive an empty
    // path.
    const QString picked = QFileDialog::getOpenFileName(nullptr, QString(), startFolder);
    if (picked.isEmpty())
        return std::nullopt;
    return picked;
}

std::optional<QString> defaultChooseFolder()
{
    const QString picked = QFileDialog::getExistingDirectory(nullptr, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (picked.isEmpty())
        return std::nullopt;
    return picked;
}

} // namespace

PreferredToolPicker::PreferredToolPicker(Preferences& prefs, QString key, const QString& title, ChooseFile chooseFile,
                                         QWidget* parent)
    : QWidget(parent), m_prefs(prefs), m_key(std::move(key)), m_chooseFile(std::move(chooseFile))
{
    // A picker built with an empty chooser still gets a working "Choose…" through the file dialog.
    if (!m_chooseFile)
        m_chooseFile = defaultChooseFile;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(title, this));
    row->addStretch(1);
    m_name = new QLabel(this);
    m_name->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(m_name);
    auto* chooseButton = new QPushButton(Localization::string(QStringLiteral("Choose…")), this);
    row->addWidget(chooseButton);
    m_reset = new QPushButton(Localization::string(QStringLiteral("Reset")), this);
    row->addWidget(m_reset);
    // The dialog starts in the applications folder. The picked file goes through choose(), which
    // may still reject it.
    connect(chooseButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> picked = m_chooseFile(kApplicationsFolder))
            choose(*picked);
    });
    connect(m_reset, &QPushButton::clicked, this, [this] { reset(); });
    reload();
}

// The key can change elsewhere after construction, so the row rereads it on every show.
void PreferredToolPicker::showEvent(QShowEvent* event)
{
    reload();
    QWidget::showEvent(event);
}

void PreferredToolPicker::reload()
{
    m_path = m_prefs.stringValue(m_key).value_or(QString());
    showPath();
}

void PreferredToolPicker::showPath()
{
    // The Reset button is hidden while no path is stored, since there is nothing to clear.
    m_name->setText(m_path.isEmpty() ? Localization::string(QStringLiteral("Default")) : ProjectWorkspace::toolName(m_path));
    m_reset->setVisible(!m_path.isEmpty());
}

void PreferredToolPicker::choose(const QString& picked)
{
    const QFileInfo info(picked);
    // A ".desktop" file is taken without needing the executable bit; any other file must be
    // executable. A directory fails both tests because isFile() is false. For example, a
    // non-executable "notes.txt" returns here and nothing is stored.
    const bool desktopFile = info.suffix() == QLatin1String("desktop") && info.isFile();
    const bool program = info.isFile() && info.isExecutable();
    if (!desktopFile && !program)
        return;
    // The absolute path is what gets stored and shown.
    m_path = info.absoluteFilePath();
    m_prefs.setString(m_key, m_path);
    showPath();
}

void PreferredToolPicker::reset()
{
    m_path.clear();
    // Reset removes the key rather than storing an empty string. Either way, reload() reads back
    // an empty path.
    m_prefs.remove(m_key);
    showPath();
}

ProjectWorkspaceView::ProjectWorkspaceView(ProjectWorkspace& workspace, Hooks hooks, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_hooks(std::move(hooks))
{
    // The default is the desktop's directory dialog; the picked folder is passed straight to
    // setDirectory.
    if (!m_hooks.chooseFolder)
        m_hooks.chooseFolder = defaultChooseFolder;
    QWidget* body = scrollingPage(this);
    auto* form = new QVBoxLayout(body);

    auto* folderBox = new QGroupBox(Localization::string(QStringLiteral("Command folder")), body);
    auto* folderLayout = new QVBoxLayout(folderBox);
    m_folder = new QLabel(folderBox);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folder->setTextFormat(Qt::PlainText);
    folderLayout->addWidget(m_folder);
    auto* note = captionLabel(Localization::string(QStringLiteral("Shell jobs use this explicitly chosen folder. New jobs show it before running; existing "
                                 "jobs keep their original folder. Context resets to Home when Pelko quits.")),
                              folderBox);
    note->setWordWrap(true);
    folderLayout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* chooseProject = new QPushButton(Localization::string(QStringLiteral("Choose Project…")), folderBox);
    auto* useHome = new QPushButton(Localization::string(QStringLiteral("Use Home")), folderBox);
    buttons->addWidget(chooseProject);
    buttons->addWidget(useHome);
    buttons->addStretch(1);
    folderLayout->addLayout(buttons);
    form->addWidget(folderBox);
    connect(chooseProject, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> folder = m_hooks.chooseFolder())
            m_workspace.setDirectory(*folder);
    });
    // The button passes no folder at all, and the workspace's handling of none is what the button
    // offers as Home.
    connect(useHome, &QPushButton::clicked, this, [this] { m_workspace.setDirectory(std::nullopt); });

    auto* toolsBox = new QGroupBox(Localization::string(QStringLiteral("Preferred tools")), body);
    auto* toolsLayout = new QVBoxLayout(toolsBox);
    Preferences& prefs = m_workspace.preferences();
    toolsLayout->addWidget(new PreferredToolPicker(prefs, ProjectWorkspace::kEditorKey, Localization::string(QStringLiteral("Editor")), m_hooks.chooseFile, toolsBox));
    // Both pickers share the same chooseFile hook, so a test or caller that replaces it covers the
    // editor and the terminal alike.
    toolsLayout->addWidget(new PreferredToolPicker(prefs, ProjectWorkspace::kTerminalKey, Localization::string(QStringLiteral("Terminal")), m_hooks.chooseFile, toolsBox));
    form->addWidget(toolsBox);

    if (m_hooks.developerPreset) {
        auto* presetBox = new QGroupBox(Localization::string(QStringLiteral("Developer preset")), body);
        auto* presetLayout = new QVBoxLayout(presetBox);
        // A preset hook that returns null leaves the box titled but empty.
        if (QWidget* controls = m_hooks.developerPreset(presetBox))
            presetLayout->addWidget(controls);
        form->addWidget(presetBox);
    }

    auto* pinnedBox = new QGroupBox(Localization::string(QStringLiteral("Pinned projects")), body);
    m_pinRows = new QVBoxLayout(pinnedBox);
    m_pinned = pinnedBox;
    form->addWidget(pinnedBox);
    form->addStretch(1);

    // The connection is made after every widget exists, and rebuild() runs once, so the window
    // opens showing the current state. Using `this` as the context ends the connection when the
    // view is destroyed.
    connect(&m_workspace, &ProjectWorkspace::changed, this, [this] { rebuild(); });
    rebuild();
}

void ProjectWorkspaceView::rebuild()
{
    m_folder->setText(m_workspace.workingDirectory());
    rebuildPins();
}

void ProjectWorkspaceView::rebuildPins()
{
    // takeAt(0) until null empties the layout. The layout items are deleted at once, but their
    // widgets go through deleteLater, so they are freed only after control returns to the event
    // loop.
    while (QLayoutItem* item = m_pinRows->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const QStringList pins = m_workspace.sortedPins();
    // The whole section is hidden while there are no pins.
    m_pinned->setVisible(!pins.isEmpty());
    for (const QString& path : pins) {
        auto* row = new QWidget(m_pinned);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        // fileName() is empty for "/", so the full path is used as the label: a pin on "/" shows
        // "/".
        const QString name = QFileInfo(path).fileName();
        // "&&": a folder named "R&D" is not a keyboard mnemonic.
        auto* open = new QPushButton(oneLine(name.isEmpty() ? path : name).replace(QLatin1Char('&'), QStringLiteral("&&")), row);
        open->setFlat(true);
        layout->addWidget(open);
        auto* full = captionLabel(oneLine(path), row);
        full->setTextFormat(Qt::PlainText);
        // An Ignored horizontal policy lets a long path shrink within the row instead of widening
        // the window.
        full->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(full, 1);
        auto* unpin = new QPushButton(Localization::string(QStringLiteral("Unpin")), row);
        layout->addWidget(unpin);
        // Queued: the button that was clicked is deleted by the rebuild the change starts.
        connect(open, &QPushButton::clicked, this, [this, path] { m_workspace.setDirectory(path); }, Qt::QueuedConnection);
        connect(unpin, &QPushButton::clicked, this, [this, path] { m_workspace.togglePin(path); }, Qt::QueuedConnection);
        m_pinRows->addWidget(row);
    }
}

// The factory copies the hooks but keeps the workspace by reference, so the workspace must outlive
// the window.
void ProjectWorkspaceView::showWindow(UtilityWindows& windows, ProjectWorkspace& workspace, const Hooks& hooks)
{
    windows.show(QStringLiteral("project-workspace"), Localization::string(QStringLiteral("Project Workspace")), QSize(640, 440),
                 {}, [&workspace, hooks] { return std::make_unique<ProjectWorkspaceView>(workspace, hooks); });
}

} // namespace pelko
