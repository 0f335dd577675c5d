/*
 * Builds a settings form from an ExtensionEditForm: one labelled control per field, with edits
 * copied into m_values as they happen, and a row with a close button, a busy bar and a Save
 * button. save() marks the view busy, hands the whole of m_values to the form's save procedure and
 * waits for its callback. That callback reaches finishSave() only while the view still exists.
 * sync() then derives each control's enabled state, visibility and text from the two flags m_busy
 * and m_saved.
 */
#include "app/Extensions/ExtensionEditView.h"

#include "core/i18n/Localization.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace pelko {

namespace {

// The cap used by fit(): past eight lines the field stops growing and scrolls.
constexpr int kMaxLines = 8;

// A text field that grows with its text from one line to eight, then scrolls.
class GrowingTextField final : public QPlainTextEdit {
public:
    explicit GrowingTextField(QWidget* parent) : QPlainTextEdit(parent)
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Both signals re-fit the field: the block count covers new paragraphs, and a contents
        // change covers lines that wrap inside one paragraph.
        connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { fit(); });
        connect(document(), &QTextDocument::contentsChanged, this, [this] { fit(); });
        fit();
    }

private:
    void fit()
    {
        int lines = 0;
        // Counts laid-out lines per paragraph, so wrapped text counts as several lines; a block
        // without a layout counts as one.
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
        lines = std::clamp(lines, 1, kMaxLines);
        // The height is lines times line spacing plus the frame and the document margin on both
        // sides; 3 lines at spacing 16 with frame 1 and margin 4 give 48 + 2 + 8 = 58 pixels.
        const int frame = 2 * frameWidth() + int(document()->documentMargin() * 2);
        setFixedHeight(lines * fontMetrics().lineSpacing() + frame);
    }
};

} // namespace

// m_values is declared after m_form, so it is copied from the moved-in form, not from the
// moved-from parameter.
ExtensionEditView::ExtensionEditView(ExtensionEditForm form, std::function<void()> onClose,
                                     std::function<void(bool busy)> onBusyChange, QWidget* parent)
    : QWidget(parent), m_form(std::move(form)), m_onClose(std::move(onClose)), m_onBusyChange(std::move(onBusyChange)),
      m_values(m_form.fields)
{
    setMinimumWidth(560);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);

    auto* title = new QLabel(m_form.title, this);
    QFont heading = title->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.35);
    title->setFont(heading);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);

    m_fields = new QWidget(this);
    auto* fields = new QFormLayout(m_fields);
    fields->setContentsMargins(0, 0, 0, 0);
    // The form's fields are a map, so they come in ascending order of their names.
    for (const auto& [name, value] : m_form.fields) {
        const QString field = name;
        const auto choices = m_form.choices.find(name);
        QWidget* control = nullptr;
        if (choices != m_form.choices.end()) {
            auto* picker = new QComboBox(m_fields);
            for (const auto& [choice, label] : choices->second)
                picker->addItem(label, choice);
            // findData gives -1 for a stored value that is not among the choices, which leaves the
            // picker blank; the handler is connected afterwards, so that value stays in m_values
            // until the user picks one.
            picker->setCurrentIndex(picker->findData(value));
            connect(picker, &QComboBox::currentIndexChanged, this, [this, picker, field](int index) {
                // A cleared picker (index -1) stores an empty string.
                m_values[field] = index < 0 ? QString() : picker->itemData(index).toString();
            });
            control = picker;
        } else {
            auto* text = new GrowingTextField(m_fields);
            text->setPlaceholderText(name);
            text->setPlainText(value);
            connect(text, &QPlainTextEdit::textChanged, this,
                    [this, text, field] { m_values[field] = text->toPlainText(); });
            // The first text field in name order takes the initial focus in showEvent.
            if (!m_firstText)
                m_firstText = text;
            control = text;
        }
        auto* label = new QLabel(name, m_fields);
        label->setTextFormat(Qt::PlainText);
        // The buddy lets the label's mnemonic move focus to its control.
        label->setBuddy(control);
        fields->addRow(label, control);
        m_controls.emplace_back(name, control);
    }
    column->addWidget(m_fields);

    m_message = new QLabel(this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    column->addWidget(m_message);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_close = new QPushButton(this);
    connect(m_close, &QPushButton::clicked, this, [this] {
        // Without onClose the view closes itself.
        if (m_onClose)
            m_onClose();
        else
            close();
    });
    buttons->addWidget(m_close);
    buttons->addStretch(1);
    m_progress = new QProgressBar(this);
    // A 0–0 range makes the bar an indeterminate busy indicator; sync() shows it only while a save
    // is in flight.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(48, 8);
    buttons->addWidget(m_progress);
    m_save = new QPushButton(Localization::string(QStringLiteral("Save")), this);
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    column->addStretch(1);
    // Applies the initial state: the message is hidden, and Cancel and Save are enabled.
    sync();
}

ExtensionEditView::~ExtensionEditView() = default;

QString ExtensionEditView::message() const { return m_message->text(); }

void ExtensionEditView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // exchange makes this happen on the first show only, so showing the view again does not pull
    // focus away from where the user left it.
    if (!std::exchange(m_focused, true) && m_firstText)
        m_firstText->setFocus(Qt::OtherFocusReason);
}

void ExtensionEditView::sync()
{
    // After a successful save the fields stay disabled for good, while the close button is usable
    // whenever no save is in flight.
    m_fields->setEnabled(!m_busy && !m_saved);
    m_close->setText(Localization::string(m_saved ? QStringLiteral("Done") : QStringLiteral("Cancel")));
    m_close->setEnabled(!m_busy);
    m_progress->setVisible(m_busy);
    m_save->setVisible(!m_saved);
    m_save->setEnabled(!m_busy);
    // An empty message is hidden rather than left as a blank gap.
    m_message->setVisible(!m_message->text().isEmpty());
}

void ExtensionEditView::save()
{
    if (m_busy || m_saved)
        return;
    // Busy is set before the form is called, so a callback that runs at once still passes
    // finishSave's busy check.
    m_busy = true;
    sync();
    if (m_onBusyChange)
        m_onBusyChange(true);
    // A form without a save procedure ends at once as a failure with a fixed message.
    if (!m_form.save) {
        finishSave(QStringLiteral("This form cannot be saved."));
        return;
    }
    // The form may answer later, or after the view is gone: then nothing is left to update.
    QPointer<ExtensionEditView> self(this);
    m_form.save(m_values, [self](std::optional<QString> failure) {
        if (self)
            self->finishSave(failure);
    });
}

void ExtensionEditView::finishSave(const std::optional<QString>& failure)
{
    // A callback that arrives when no save is in flight, such as a second call for the same save,
    // is ignored.
    if (!m_busy)
        return;
    if (failure) {
        m_message->setText(*failure);
    } else {
        m_saved = true;
        m_message->setText(QStringLiteral("Saved successfully."));
    }
    // The message stays set, so a failure remains on screen while the user edits and tries again.
    m_busy = false;
    sync();
    if (m_onBusyChange)
        m_onBusyChange(false);
}

} // namespace pelko
