/*
 * Lays out the Quicklinks group: a heading row, a table widget whose rows rebuildRows creates from
 * the editor's links, and a footer with Add, Restore Defaults, a status label and Save. Each field
 * edit goes to the QuicklinkEditor by row index; the field then shows back the editor's value, and
 * syncStatus updates the status and Save. Add, Restore, Save and each row's Remove run their
 * editor operation and then rebuild every row, so the indexes the row lambdas hold keep matching
 * the editor's list. showEvent reloads the editor before rebuilding. A row's test button opens the
 * editor's test address through the process runner and only logs a failure.
 */
#include "app/Settings/QuicklinkEditorView.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsControls.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelko {

namespace {

// The headings and the row fields share these widths so the columns line up; the URL column takes
// the remaining space.
constexpr int kKeywordWidth = 88;
constexpr int kNameWidth = 150;
// Point size passed to the monospace font for the keyword and URL fields.
constexpr double kFieldFont = 12;

QLabel* heading(const QString& text, int width, QWidget* parent)
{
    QLabel* label = SettingsControls::captionLabel(text, parent);
    label->setWordWrap(false);
    QFont bold = label->font();
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    label->setForegroundRole(QPalette::PlaceholderText);
    // A width of 0 leaves the heading unfixed; the URL heading uses it and stretches.
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

QToolButton* iconButton(const QString& symbol, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(SettingsControls::symbol(symbol));
    button->setToolTip(tip);
    // The button shows only an icon, so its tooltip also serves as its accessible name.
    button->setAccessibleName(tip);
    return button;
}

// Sets a field to the editor's text when they differ, so that typing keeps its caret.
void showText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

} // namespace

QuicklinkEditorView::QuicklinkEditorView(QuicklinkEditor::Context context, ProcessRunner& runner, QWidget* parent)
    : QWidget(parent), m_editor(context), m_runner(runner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* box = SettingsControls::section(Localization::string(QStringLiteral("Quicklinks")), this);
    auto* column = new QVBoxLayout(box);

    auto* headings = new QHBoxLayout;
    headings->setSpacing(8);
    headings->addWidget(heading(Localization::string(QStringLiteral("Keyword")), kKeywordWidth, box));
    headings->addWidget(heading(Localization::string(QStringLiteral("Name")), kNameWidth, box));
    headings->addWidget(heading(Localization::string(QStringLiteral("URL")), 0, box), 1);
    column->addLayout(headings);

    m_table = new QWidget(box);
    m_tableRows = new QVBoxLayout(m_table);
    m_tableRows->setContentsMargins(0, 0, 0, 0);
    m_tableRows->setSpacing(8);
    column->addWidget(m_table);

    auto* footer = new QHBoxLayout;
    m_add = new QPushButton(SettingsControls::symbol(QStringLiteral("plus")), Localization::string(QStringLiteral("Add Quicklink")), box);
    const QString restoreLabel = Localization::string(QStringLiteral("Restore Defaults"));
    m_restore = new QPushButton(restoreLabel, box);
    // The returned pointer is not needed; the anchor attaches itself to the button as a child.
    settingAnchor(m_restore, restoreLabel);
    m_status = SettingsControls::captionLabel(QString(), box);
    m_status->setObjectName(QStringLiteral("quicklinkStatus"));
    m_status->setWordWrap(false);
    const QString saveLabel = Localization::string(QStringLiteral("Save"));
    m_save = new QPushButton(saveLabel, box);
    // As the default button, Save answers Return in the dialog.
    m_save->setDefault(true);
    settingAnchor(m_save, saveLabel);
    footer->addWidget(m_add);
    footer->addWidget(m_restore);
    footer->addStretch(1);
    footer->addWidget(m_status);
    footer->addWidget(m_save);
    column->addLayout(footer);

    QLabel* note = SettingsControls::captionLabel(
        Localization::string(QStringLiteral("Type the keyword, a space and a query: g swift concurrency. {query} in the URL is replaced with what you "
           "typed; a URL without it opens as is.")),
        box);
    note->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(note);
    layout->addWidget(box);

    // Each button runs its operation, then the table shows the rows it left.
    for (const auto& [button, operation] :
         {std::pair{m_add, &QuicklinkEditor::addRow}, std::pair{m_restore, &QuicklinkEditor::restoreDefaults},
          std::pair{m_save, &QuicklinkEditor::save}})
        connect(button, &QPushButton::clicked, this, [this, operation = operation] {
            (m_editor.*operation)();
            // The table is rebuilt after each operation, since any of them can change the list of
            // rows.
            rebuildRows();
        });
    rebuildRows();
}

void QuicklinkEditorView::showEvent(QShowEvent* event)
{
    // The editor is reloaded before the rows are built, so they come from the fresh list; then the
    // base class handles the event.
    m_editor.reload();
    rebuildRows();
    QWidget::showEvent(event);
}

void QuicklinkEditorView::rebuildRows()
{
    // The old rows go once control returns to the event loop: a click on one of their buttons
    // may be what rebuilds them.
    while (QLayoutItem* item = m_tableRows->takeAt(0)) {
        // Spacer items have no widget; only their layout item is deleted.
        if (QWidget* row = item->widget()) {
            // Hiding removes the row from view at once, even though its deletion waits for the
            // event loop.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    // The old field pointers refer to rows that are going away, so they are dropped now.
    m_rows.clear();
    const QFont fieldFont = SettingsControls::monospace(kFieldFont);
    // Each row's lambdas hold its index i, which stays valid because every change to the row count
    // rebuilds the table.
    for (std::size_t i = 0; i < m_editor.links().size(); ++i) {
        const Quicklink& link = m_editor.links()[i];
        auto* row = new QWidget(m_table);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        RowFields fields;
        // The row placeholders are examples, the same in every language.
        fields.keyword = new QLineEdit(link.keyword, row);
        fields.keyword->setPlaceholderText(QStringLiteral("g"));
        fields.keyword->setFont(fieldFont);
        fields.keyword->setFixedWidth(kKeywordWidth);
        fields.keyword->setAccessibleName(Localization::string(QStringLiteral("Keyword")));
        fields.name = new QLineEdit(link.name, row);
        fields.name->setPlaceholderText(QStringLiteral("Google"));
        fields.name->setFixedWidth(kNameWidth);
        fields.name->setAccessibleName(Localization::string(QStringLiteral("Name")));
        fields.url = new QLineEdit(link.url, row);
        fields.url->setPlaceholderText(QuicklinkEditor::kExampleURL);
        fields.url->setFont(fieldFont);
        fields.url->setAccessibleName(Localization::string(QStringLiteral("URL")));
        fields.test = iconButton(QStringLiteral("arrow.up.right.square"), Localization::string(QStringLiteral("Open with a test query")), row);
        fields.remove = iconButton(QStringLiteral("minus.circle"), Localization::string(QStringLiteral("Remove")), row);
        line->addWidget(fields.keyword);
        line->addWidget(fields.name);
        line->addWidget(fields.url, 1);
        line->addWidget(fields.test);
        line->addWidget(fields.remove);
        m_tableRows->addWidget(row);

        // After the editor takes the text, the field is set to the editor's value only when that
        // value differs from what was typed.
        connect(fields.keyword, &QLineEdit::textEdited, this, [this, i, field = fields.keyword](const QString& text) {
            m_editor.setKeyword(i, text);
            showText(field, m_editor.links()[i].keyword);
            syncStatus();
        });
        connect(fields.name, &QLineEdit::textEdited, this, [this, i, field = fields.name](const QString& text) {
            m_editor.setName(i, text);
            showText(field, m_editor.links()[i].name);
            syncStatus();
        });
        connect(fields.url, &QLineEdit::textEdited, this, [this, i, field = fields.url](const QString& text) {
            m_editor.setURL(i, text);
            showText(field, m_editor.links()[i].url);
            syncStatus();
        });
        connect(fields.test, &QToolButton::clicked, this, [this, i] { test(i); });
        // Removing a row shifts the indexes of the rows after it, so the whole table is rebuilt.
        connect(fields.remove, &QToolButton::clicked, this, [this, i] {
            m_editor.removeRow(i);
            rebuildRows();
        });
        m_rows.push_back(fields);
    }
    syncStatus();
}

void QuicklinkEditorView::syncStatus()
{
    QPalette colours = m_status->palette();
    // The editor's message wins; otherwise unsaved edits show "Unsaved changes" in orange;
    // otherwise the label is cleared and hidden.
    if (m_editor.message()) {
        m_status->setText(*m_editor.message());
        m_status->setForegroundRole(QPalette::PlaceholderText);
    } else if (m_editor.dirty()) {
        m_status->setText(Localization::string(QStringLiteral("Unsaved changes")));
        colours.setColor(QPalette::WindowText, QColor(255, 149, 0));
        m_status->setForegroundRole(QPalette::WindowText);
    } else {
        m_status->clear();
    }
    m_status->setPalette(colours);
    m_status->setVisible(!m_status->text().isEmpty());
    // Save can act only while the editor has unsaved changes.
    m_save->setEnabled(m_editor.dirty());
}

void QuicklinkEditorView::test(std::size_t row)
{
    const std::optional<QString> address = m_editor.testAddress(row);
    // When the editor gives no test address for the row, the click does nothing.
    if (!address)
        return;
    const DetachedLaunch launch = openWithSystem(m_runner, *address);
    // A failed launch is only logged; the view shows nothing.
    if (!launch.ok())
        qCWarning(pelkoLog, "Could not open %s: %s", qPrintable(*address), qPrintable(launch.failure->description()));
}

} // namespace pelko
