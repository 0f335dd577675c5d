/*
 * Builds the widget of a command's setup window around a CommandSetupForm and keeps it in step
 * with the form. The constructor lays out a collapsible section: a header row with the name, a
 * warning icon and the caption, then the subtitle, version, example buttons, one row per field, a
 * save button when there are settings, the issues, the message and the action buttons. Each button
 * calls the form, then reloadFields() copies the form's values into the editors where the form may
 * have replaced them, and sync() redraws the issues, message, warning icon and the set-aside
 * button from the form's state. Paths are picked through the ChoosePaths callback, which
 * chooseWithDialog can serve.
 */
#include "app/Commands/CommandSetupView.h"

#include "app/App/UtilityWindows.h"
#include "core/i18n/Localization.h"
#include "platform/SymbolIcons.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace pelko {

namespace {

// Captions are 85% of the base size: a 10-point base gives 8.5 points. The monospaced case takes
// the system fixed font but still sizes it from the base font.
QFont setupCaptionFont(const QFont& base, bool monospaced)
{
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : base;
    font.setPointSizeF(base.pointSizeF() * 0.85);
    return font;
}

// Plain text format, so text from the manifest is never read as markup; secondary captions use the
// dimmed placeholder colour.
QLabel* setupCaption(const QString& text, QWidget* parent, bool secondary = true)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setFont(setupCaptionFont(label->font(), false));
    if (secondary)
        label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// A warning is not dimmed, gets its own colour and can be selected with the mouse so its text can
// be copied.
QLabel* setupWarningLabel(const QString& text, QWidget* parent)
{
    QLabel* label = setupCaption(text, parent, false);
    label->setStyleSheet(QStringLiteral("color: #d9822b;"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CommandSetupView::CommandSetupView(ScriptCommand command, Clock& clock, CommandSetupForm::Hooks hooks, ChoosePaths choose,
                                   QWidget* parent)
    : QWidget(parent), m_form(std::move(command), clock, std::move(hooks)), m_choose(std::move(choose))
{
    const CommandManifest& manifest = m_form.command().manifest;
    QWidget* page = scrollingPage(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);

    // The disclosure row: name, the warning while there are issues, the keyword or file name.
    auto* label = new QHBoxLayout;
    m_disclosure = new QToolButton(page);
    m_disclosure->setObjectName(QStringLiteral("disclosure"));
    m_disclosure->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_disclosure->setAutoRaise(true);
    m_disclosure->setCheckable(true);
    // Starts expanded with a down arrow; the toggled handler changes the arrow and the content's
    // visibility together.
    m_disclosure->setChecked(true);
    m_disclosure->setArrowType(Qt::DownArrow);
    m_disclosure->setText(manifest.name);
    label->addWidget(m_disclosure);
    label->addStretch(1);
    m_warning = new QLabel(page);
    m_warning->setObjectName(QStringLiteral("setupRequired"));
    const SymbolIcons::Mapping symbol = SymbolIcons::lookup(QStringLiteral("exclamationmark.triangle"));
    m_warning->setPixmap(QIcon::fromTheme(symbol.themeName, QIcon(symbol.fallbackResource)).pixmap(16, 16));
    m_warning->setAccessibleName(Localization::string(QStringLiteral("Setup required")));
    m_warning->setToolTip(m_warning->accessibleName());
    label->addWidget(m_warning);
    auto* caption = new QLabel(m_form.caption(), page);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(setupCaptionFont(caption->font(), true));
    caption->setForegroundRole(QPalette::PlaceholderText);
    label->addWidget(caption);
    layout->addLayout(label);

    // Everything below the header goes into m_content, indented by 18 pixels, so collapsing hides
    // it all with one setVisible call.
    m_content = new QWidget(page);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(18, 0, 0, 0);
    content->setSpacing(8);
    layout->addWidget(m_content);
    layout->addStretch(1);
    connect(m_disclosure, &QToolButton::toggled, this, [this](bool expanded) {
        m_disclosure->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        m_content->setVisible(expanded);
    });

    if (manifest.subtitle) {
        auto* subtitle = new QLabel(*manifest.subtitle, m_content);
        subtitle->setTextFormat(Qt::PlainText);
        subtitle->setWordWrap(true);
        subtitle->setForegroundRole(QPalette::PlaceholderText);
        content->addWidget(subtitle);
    }
    if (manifest.version)
        content->addWidget(setupCaption(Localization::string(QStringLiteral("Version %1")).arg(*manifest.version), m_content, false));
    // The example text is captured by value, so each button opens the palette with its own query
    // through the form's hook.
    for (const QString& example : manifest.examples.value_or(QStringList())) {
        auto* button = new QPushButton(example, m_content);
        button->setObjectName(QStringLiteral("example"));
        button->setFont(setupCaptionFont(button->font(), true));
        connect(button, &QPushButton::clicked, this, [this, example] { m_form.openExample(example); });
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addStretch(1);
        content->addLayout(row);
    }
    // Rows come in the form's field order, which is sorted by key.
    for (const CommandSetupForm::Field& field : m_form.fields())
        content->addWidget(fieldRow(field, m_content));
    if (m_form.hasConfiguration()) {
        content->addWidget(setupCaption(
            Localization::string(QStringLiteral("Values are stored locally in the commands folder and included in backups.")),
            m_content));
        auto* save = new QPushButton(Localization::string(QStringLiteral("Save Configuration")), m_content);
        save->setObjectName(QStringLiteral("save"));
        // The editors already hold the edited values, so only sync() is needed to show "Saved" or
        // the reason and the new issues.
        connect(save, &QPushButton::clicked, this, [this] {
            m_form.save();
            sync();
        });
        auto* row = new QHBoxLayout;
        row->addWidget(save);
        row->addStretch(1);
        content->addLayout(row);
    }
    // Emptied and refilled by each sync().
    m_issueLayout = new QVBoxLayout;
    m_issueLayout->setSpacing(4);
    content->addLayout(m_issueLayout);
    m_message = setupCaption(QString(), m_content, false);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    content->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    auto* check = new QPushButton(Localization::string(QStringLiteral("Check Setup")), m_content);
    check->setObjectName(QStringLiteral("checkSetup"));
    // Re-reads the issues of the stored file; edits not yet saved do not count.
    connect(check, &QPushButton::clicked, this, [this] {
        m_form.refresh();
        sync();
    });
    buttons->addWidget(check);
    auto* reveal = new QPushButton(Localization::string(QStringLiteral("Reveal Script")), m_content);
    reveal->setObjectName(QStringLiteral("revealScript"));
    connect(reveal, &QPushButton::clicked, this, [this] { m_form.revealScript(); });
    buttons->addWidget(reveal);
    m_setAside = new QPushButton(Localization::string(QStringLiteral("Set Aside Configuration File")), m_content);
    m_setAside->setObjectName(QStringLiteral("setAside"));
    // setAside() reloads the form, which replaces its values, so the editors are refilled before
    // sync().
    connect(m_setAside, &QPushButton::clicked, this, [this] {
        m_form.setAside();
        reloadFields();
        sync();
    });
    buttons->addWidget(m_setAside);
    buttons->addStretch(1);
    content->addLayout(buttons);

    // For a line edit, setText emits textChanged, which writes the same value back into the form;
    // the multi-line editor blocks its signals instead.
    reloadFields();
    sync();
}

QWidget* CommandSetupView::fieldRow(const CommandSetupForm::Field& field, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("field:") + field.key);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(field.label, row);
    title->setTextFormat(Qt::PlainText);
    title->setMinimumWidth(160);
    layout->addWidget(title);
    const QString key = field.key;
    QWidget* editor = nullptr;
    // A multi-line editor three lines tall plus 12 pixels; Tab moves focus instead of inserting a
    // tab.
    if (field.chooser == CommandSetupForm::Chooser::folders) {
        // Several folders, one per line.
        auto* edit = new QPlainTextEdit(row);
        edit->setPlaceholderText(field.placeholder);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, key] { m_form.setValue(key, edit->toPlainText()); });
        // m_setField maps a field key to a setter for its editor, so reloadFields() and the
        // chooser can show the form's value without touching the widgets directly.
        m_setField[key] = [edit](const QString& text) {
            const QSignalBlocker quiet(edit);
            edit->setPlainText(text);
        };
        editor = edit;
    } else {
        auto* edit = new QLineEdit(row);
        // Long values (tokens, lists) must not be cut at the default 32,767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setPlaceholderText(field.placeholder);
        connect(edit, &QLineEdit::textChanged, this, [this, key](const QString& text) { m_form.setValue(key, text); });
        m_setField[key] = [edit](const QString& text) { edit->setText(text); };
        editor = edit;
    }
    editor->setObjectName(QStringLiteral("value"));
    editor->setAccessibleName(field.label);
    // A key that no variable may have gets a disabled editor and a disabled "Choose…" button.
    editor->setEnabled(field.editable);
    layout->addWidget(editor, 1);
    if (field.chooser != CommandSetupForm::Chooser::none) {
        auto* choose = new QPushButton(Localization::string(QStringLiteral("Choose…")), row);
        choose->setObjectName(QStringLiteral("choose"));
        choose->setEnabled(field.editable);
        const CommandSetupForm::Chooser chooser = field.chooser;
        // m_choose returns the picked paths; the editor is updated only when the form accepted
        // them, and sync() then shows any refusal as the message.
        connect(choose, &QPushButton::clicked, this, [this, key, chooser] {
            if (m_form.choose(key, chooser, m_choose(chooser, window())))
                m_setField[key](m_form.value(key));
            sync();
        });
        layout->addWidget(choose);
    }
    return row;
}

void CommandSetupView::reloadFields()
{
    for (const auto& [key, set] : m_setField)
        set(m_form.value(key));
}

void CommandSetupView::sync()
{
    // takeAt(0) until it returns null empties the layout; both the label and its layout item are
    // deleted.
    while (QLayoutItem* item = m_issueLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& issue : m_form.issues()) {
        QLabel* label = setupWarningLabel(issue, m_content);
        label->setObjectName(QStringLiteral("issue"));
        m_issueLayout->addWidget(label);
    }
    m_warning->setVisible(!m_form.issues().isEmpty());
    m_message->setText(m_form.message());
    m_message->setVisible(!m_form.message().isEmpty());
    // The set-aside button is visible only while the stored configuration file could not be read.
    m_setAside->setVisible(m_form.fileUnreadable());
}

void CommandSetupView::showWindow(UtilityWindows& windows, const ScriptCommand& command, Clock& clock,
                                  CommandSetupForm::Hooks hooks, ChoosePaths choose)
{
    // The factory takes references to this call's arguments and copies the command, hooks and
    // chooser into the new view.
    windows.show(QString::fromLatin1(kWindowId), command.manifest.name, QSize(820, 580), {},
                 [&command, &clock, &hooks, &choose]() -> std::unique_ptr<QWidget> {
                     return std::make_unique<CommandSetupView>(command, clock, hooks, choose);
                 });
}

// The app chooser starts in the system's desktop entries folder and takes one existing file; the
// folder choosers show only directories, starting at the home folder. None returns an empty list
// without a dialog, and so does a cancelled dialog, which choose() treats as nothing picked.
QStringList CommandSetupView::chooseWithDialog(CommandSetupForm::Chooser chooser, QWidget* parent)
{
    QFileDialog dialog(parent);
    // The built-in dialog, so that several folders can be selected at once.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    switch (chooser) {
    case CommandSetupForm::Chooser::app:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDirectory(QStringLiteral("/usr/share/applications"));
        break;
    case CommandSetupForm::Chooser::folder:
    case CommandSetupForm::Chooser::folders:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setDirectory(QDir::homePath());
        break;
    case CommandSetupForm::Chooser::none: return {};
    }
    // Directory mode on its own selects a single folder; switching the dialog's own item views to
    // extended selection allows several, which needs the built-in dialog set above.
    if (chooser == CommandSetupForm::Chooser::folders)
        for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace pelko
