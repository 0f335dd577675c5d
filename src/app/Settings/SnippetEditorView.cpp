/*
 * Builds the snippet sections as a thin view over SnippetEditor: each user action goes to the
 * editor, and sync() then redraws the list, fields, message, buttons and switch from the editor's
 * state. While sync() refills the controls, m_syncing is set so the list's row change and the
 * body's text change that this causes are not sent back as edits. The name and keyword fields
 * listen to textEdited instead, which setText does not emit. The preview is redrawn on its own
 * after each body edit and at the end of every sync.
 */
#include "app/Settings/SnippetEditorView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "app/Settings/SettingsResultDelegate.h"
#include "core/i18n/Localization.h"
#include "core/snippets/SnippetStore.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pelko {

namespace {

// Fixed pixel sizes: the list is 190 by 230, the body editor 110 high, and the preview at least 40
// high.
constexpr int kListWidth = 190;
constexpr int kListHeight = 230;
constexpr int kBodyHeight = 110;
constexpr int kPreviewHeight = 40;

// Anchors the button under its own title, so the settings search finds it by the text it shows.
QPushButton* anchoredButton(const QString& title, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    settingAnchor(button, title);
    return button;
}

// A row of the list: the name, and under it the keyword when there is one.
QWidget* listRow(const Snippet& snippet, QWidget* parent)
{
    auto* row = new QWidget(parent);
    // The row widget lets mouse events through, so a click lands on the list item underneath and
    // selects it.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(4, 2, 4, 2);
    lines->setSpacing(1);
    auto* name = new QLabel(snippet.name, row);
    // Plain text, so a name containing markup characters is shown exactly as typed.
    name->setTextFormat(Qt::PlainText);
    lines->addWidget(name);
    // Only snippets with a keyword get the second line.
    if (snippet.keyword) {
        auto* keyword = new QLabel(*snippet.keyword, row);
        keyword->setTextFormat(Qt::PlainText);
        // The keyword is set in monospace at the caption font's point size and in the placeholder
        // colour, so it reads as secondary to the name.
        keyword->setFont(SettingsControls::monospace(SettingsResultDelegate::captionFont(keyword->font()).pointSizeF()));
        keyword->setForegroundRole(QPalette::PlaceholderText);
        lines->addWidget(keyword);
    }
    return row;
}

} // namespace

SnippetEditorView::SnippetEditorView(SnippetEditor::Context context, ProcessRunner& runner, QWidget* parent)
    : QWidget(parent), m_editor(context), m_runner(runner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Expansion
    QGroupBox* expansion = SettingsControls::section(Localization::string(QStringLiteral("Expansion")), this);
    auto* expansionColumn = new QVBoxLayout(expansion);
    const QString switchLabel = Localization::string(QStringLiteral("Expand snippet keywords while typing"));
    m_expand = new QCheckBox(switchLabel, expansion);
    m_expand->setObjectName(QStringLiteral("expandSnippets"));
    m_expand->setChecked(m_editor.expandSnippets());
    settingAnchor(m_expand, switchLabel);
    expansionColumn->addWidget(m_expand);
    QLabel* expansionNote = SettingsControls::captionLabel(
        Localization::string(QStringLiteral("Add a “keyword: ;sig” line under a snippet heading. Typing the keyword in any app replaces it with the "
           "snippet. Needs an X11 session.")),
        expansion);
    expansionNote->setForegroundRole(QPalette::PlaceholderText);
    expansionColumn->addWidget(expansionNote);
    layout->addWidget(expansion);

    // Snippets
    QGroupBox* snippets = SettingsControls::section(Localization::string(QStringLiteral("Snippets")), this);
    auto* snippetsColumn = new QVBoxLayout(snippets);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    snippetsColumn->addLayout(columns);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    m_list = new QListWidget(snippets);
    m_list->setObjectName(QStringLiteral("snippetList"));
    // The list keeps this fixed size; the right column is added with stretch factor 1, so it takes
    // all spare width.
    m_list->setFixedSize(kListWidth, kListHeight);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    left->addWidget(m_list);
    auto* listButtons = new QHBoxLayout;
    m_add = anchoredButton(Localization::string(QStringLiteral("Add")), snippets);
    m_delete = anchoredButton(Localization::string(QStringLiteral("Delete")), snippets);
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_delete);
    listButtons->addStretch(1);
    left->addLayout(listButtons);
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* fields = new QFormLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    const QString nameLabel = Localization::string(QStringLiteral("Name"));
    m_name = new QLineEdit(snippets);
    m_name->setObjectName(QStringLiteral("snippetName"));
    fields->addRow(nameLabel, settingAnchor(m_name, nameLabel));
    const QString keywordLabel = Localization::string(QStringLiteral("Keyword"));
    m_keyword = new QLineEdit(snippets);
    m_keyword->setObjectName(QStringLiteral("snippetKeyword"));
    m_keyword->setPlaceholderText(Localization::string(QStringLiteral(";sig (optional)")));
    m_keyword->setFont(SettingsControls::monospace());
    settingAnchor(m_keyword, keywordLabel);
    // The settings search lists the keyword field under its longer label.
    settingAnchor(m_keyword, Localization::string(QStringLiteral("Keyword, for example ;sig (optional)")));
    fields->addRow(keywordLabel, m_keyword);
    right->addLayout(fields);
    m_body = new QPlainTextEdit(snippets);
    m_body->setObjectName(QStringLiteral("snippetBody"));
    m_body->setFont(SettingsControls::monospace());
    m_body->setFixedHeight(kBodyHeight);
    m_body->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid rgba(127,127,127,31); border-radius: 6px; }"));
    right->addWidget(m_body);
    QLabel* previewTitle = SettingsControls::captionLabel(Localization::string(QStringLiteral("Preview")), snippets);
    QFont bold = previewTitle->font();
    bold.setWeight(QFont::DemiBold);
    previewTitle->setFont(bold);
    previewTitle->setForegroundRole(QPalette::PlaceholderText);
    right->addWidget(previewTitle);
    m_preview = SettingsControls::captionLabel(QString(), snippets);
    m_preview->setObjectName(QStringLiteral("snippetPreview"));
    m_preview->setMinimumHeight(kPreviewHeight);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_preview->setStyleSheet(QStringLiteral("QLabel { padding: 8px; border-radius: 6px; background: rgba(127,127,127,10); }"));
    right->addWidget(m_preview);
    auto* saveRow = new QHBoxLayout;
    m_save = anchoredButton(Localization::string(QStringLiteral("Save")), snippets);
    m_message = SettingsControls::captionLabel(QString(), snippets);
    m_message->setObjectName(QStringLiteral("snippetMessage"));
    m_message->setWordWrap(false);
    m_message->setForegroundRole(QPalette::PlaceholderText);
    m_openFile = anchoredButton(Localization::string(QStringLiteral("Open File")), snippets);
    saveRow->addWidget(m_save);
    saveRow->addWidget(m_message);
    saveRow->addStretch(1);
    saveRow->addWidget(m_openFile);
    right->addLayout(saveRow);
    columns->addLayout(right, 1);

    QLabel* placeholders = SettingsControls::captionLabel(
        Localization::string(QStringLiteral("Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. A keyword "
           "expands the snippet when typed in any app.")),
        snippets);
    placeholders->setForegroundRole(QPalette::PlaceholderText);
    snippetsColumn->addWidget(placeholders);
    layout->addWidget(snippets);

    // Only the user's flips reach the editor: the switch shows the stored value without one.
    connect(m_expand, &QCheckBox::clicked, this, [this](bool on) { m_editor.setExpandSnippets(on); });
    // A row of -1 means no selection. Otherwise the item's text is the snippet name that the
    // editor selects by. clear() and setCurrentRow inside sync() also fire this signal, and the
    // guard ignores those calls.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_syncing)
            return;
        m_editor.select(row >= 0 ? std::optional<QString>(m_list->item(row)->text()) : std::nullopt);
        sync();
    });
    // Typing changes only the field (back on one line when a break was pasted) and Save.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.setName(text);
        // The editor may keep a different value than the one typed. The field is rewritten only in
        // that case, because setText moves the caret to the end.
        if (m_name->text() != m_editor.name())
            m_name->setText(m_editor.name());
        m_save->setEnabled(m_editor.canSave());
    });
    connect(m_keyword, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_editor.setKeyword(text);
        if (m_keyword->text() != m_editor.keyword())
            m_keyword->setText(m_editor.keyword());
    });
    // textChanged also fires for setPlainText, so the guard keeps sync()'s own refill from being
    // written back as an edit.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] {
        if (m_syncing)
            return;
        m_editor.setText(m_body->toPlainText());
        // Only the preview follows each body keystroke; the list and the other fields are not
        // rebuilt.
        syncPreview();
    });
    // Each button runs its operation, then the controls show the state it left.
    for (const auto& [button, operation] : {std::pair{m_add, &SnippetEditor::add}, std::pair{m_delete, &SnippetEditor::remove},
                                            std::pair{m_save, &SnippetEditor::save}})
        connect(button, &QPushButton::clicked, this, [this, operation = operation] {
            (m_editor.*operation)();
            // A full sync follows each operation, because the list, the fields, the message and
            // the buttons are refreshed only there.
            sync();
        });
    // The store's path is read once, when the view is built, and captured by value.
    connect(m_openFile, &QPushButton::clicked, this, [this, path = context.store.path()] {
        const DetachedLaunch launch = openWithSystem(m_runner, path);
        if (!launch.ok()) {
            qCWarning(pelkoLog, "Could not open the snippets file: %s", qPrintable(launch.failure->description()));
            // The next sync replaces this text with the editor's own message, or hides it when the
            // editor has none.
            m_message->setText(launch.failure->description());
            m_message->setVisible(true);
        }
    });
    // Fills every control before the first show.
    sync();
}

void SnippetEditorView::showEvent(QShowEvent* event)
{
    // Reloading before sync makes the controls show what the store holds now, not what it held at
    // the last show.
    m_editor.reload();
    sync();
    QWidget::showEvent(event);
}

void SnippetEditorView::sync()
{
    m_syncing = true;
    m_list->clear();
    // current stays -1 when no name equals the selection, and setCurrentRow(-1) then leaves no row
    // selected. When names repeat, the first matching row wins.
    int current = -1;
    for (const Snippet& snippet : m_editor.snippets()) {
        // The item's text is the snippet's identity; the row shows it with the keyword under it.
        auto* item = new QListWidgetItem(snippet.name, m_list);
        // The item's own text is drawn transparent so it does not show through behind the row
        // widget.
        item->setForeground(Qt::transparent);
        m_list->setItemWidget(item, listRow(snippet, m_list));
        // Each item takes its row widget's height, so rows with a keyword are taller than rows
        // without one.
        item->setSizeHint(m_list->itemWidget(item)->sizeHint());
        if (current < 0 && m_editor.selected() == snippet.name)
            current = m_list->count() - 1;
    }
    m_list->setCurrentRow(current);
    // Fields are set only when they differ, so that typing keeps its caret.
    if (m_name->text() != m_editor.name())
        m_name->setText(m_editor.name());
    if (m_keyword->text() != m_editor.keyword())
        m_keyword->setText(m_editor.keyword());
    if (m_body->toPlainText() != m_editor.text())
        m_body->setPlainText(m_editor.text());
    m_message->setText(m_editor.message().value_or(QString()));
    m_message->setVisible(m_editor.message().has_value());
    m_delete->setEnabled(m_editor.canDelete());
    m_save->setEnabled(m_editor.canSave());
    m_expand->setChecked(m_editor.expandSnippets());
    // The flag is cleared before syncPreview, which only sets the preview label and triggers no
    // editor writes.
    m_syncing = false;
    syncPreview();
}

void SnippetEditorView::syncPreview()
{
    const QString preview = m_editor.preview();
    // An empty preview shows a hint in the placeholder colour; any other preview shows the
    // filled-in body in the normal text colour.
    m_preview->setText(preview.isEmpty() ? Localization::string(QStringLiteral("The body, with placeholders filled in.")) : preview);
    m_preview->setForegroundRole(preview.isEmpty() ? QPalette::PlaceholderText : QPalette::WindowText);
}

} // namespace pelko
