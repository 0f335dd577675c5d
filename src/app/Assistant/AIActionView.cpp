/*
 * Builds the review window's widgets inside a scroll area and keeps them in step with the
 * AIActionSession it owns. User edits and clicks flow one way, into the session's setters and
 * actions. The session's changed() signal flows back into refresh(), which rewrites every text,
 * visibility and enabled state from the session alone. refresh() blocks the picker's and editors'
 * signals while it writes into them, so its own updates don't feed back into the session. The
 * constructor ends with one refresh(), so the first paint already matches the session.
 */
#include "app/Assistant/AIActionView.h"

#include "app/App/UtilityWindows.h"
#include "app/Assistant/AIActionSession.h"
#include "core/i18n/Localization.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelko {

namespace {

QPlainTextEdit* editor(QWidget* parent, const QString& name, const QString& accessibleName, int minimumHeight)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setMinimumHeight(minimumHeight);
    // The border is mid-grey at alpha 77 of 255, about 30% opacity.
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid rgba(128, 128, 128, 77); }"));
    return edit;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

AIActionView::AIActionView(std::unique_ptr<AIActionSession> session, QWidget* parent)
    : QWidget(parent), m_session(std::move(session))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // A scroll bar that is always shown keeps the page width fixed when the content grows past the
    // window's height.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setMinimumSize(540, 540);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* title = new QLabel(Localization::string(QStringLiteral("Review your text")), page);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 1.4 times the default size: a 10 point font becomes 14 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    title->setFont(titleFont);
    column->addWidget(title);
    // Left blank here; refresh() fills it from the session, as with the other captions.
    m_subtitle = wrappingCaption(QString(), page);
    column->addWidget(m_subtitle);

    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new QLabel(Localization::string(QStringLiteral("Writing action")), page));
    m_picker = new QComboBox(page);
    m_picker->setObjectName(QStringLiteral("action"));
    for (const AIAction& action : AIAction::all())
        m_picker->addItem(Localization::string(QString::fromUtf8(action.title())), action.rawValue());
    pickerRow->addWidget(m_picker, 1);
    column->addLayout(pickerRow);

    m_source = editor(page, QStringLiteral("source"), Localization::string(QStringLiteral("Original text")), 90);
    // Filled before textChanged is connected below, so the initial text is not echoed back into
    // the session.
    m_source->setPlainText(m_session->source());
    column->addWidget(m_source);
    m_paste = button(page, QStringLiteral("paste"), Localization::string(QStringLiteral("Paste Clipboard into Preview")));
    column->addWidget(m_paste, 0, Qt::AlignLeft);
    m_assistant = wrappingCaption(QString(), page);
    column->addWidget(m_assistant);

    auto* actionRow = new QHBoxLayout;
    m_progress = new QProgressBar(page);
    // A range of 0 to 0 makes the bar an endless busy indicator with no percentage.
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(60);
    m_stop = button(page, QStringLiteral("stop"), Localization::string(QStringLiteral("Stop")));
    m_generate = button(page, QStringLiteral("generate"), Localization::string(QStringLiteral("Generate Preview")));
    m_setup = button(page, QStringLiteral("setup"), Localization::string(QStringLiteral("Set Up Assistant…")));
    auto* automatic = wrappingCaption(QString(), page);
    automatic->setText(Localization::string(QStringLiteral("Nothing is saved or replaced automatically.")));
    // The note stays on one line at the right end of the action row.
    automatic->setWordWrap(false);
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(m_progress), static_cast<QWidget*>(m_stop), static_cast<QWidget*>(m_generate),
                       static_cast<QWidget*>(m_setup)})
        actionRow->addWidget(w);
    actionRow->addStretch(1);
    actionRow->addWidget(automatic);
    column->addLayout(actionRow);

    m_outputTitle = new QLabel(Localization::string(QStringLiteral("Suggested text")), page);
    QFont headline = m_outputTitle->font();
    headline.setBold(true);
    m_outputTitle->setFont(headline);
    column->addWidget(m_outputTitle);
    m_output = editor(page, QStringLiteral("output"), Localization::string(QStringLiteral("Suggested text")), 120);
    column->addWidget(m_output);
    auto* resultRow = new QHBoxLayout;
    m_copy = button(page, QStringLiteral("copy"), Localization::string(QStringLiteral("Copy")));
    m_replace = button(page, QStringLiteral("replace"), Localization::string(QStringLiteral("Replace Selection")));
    m_undo = button(page, QStringLiteral("undo"), Localization::string(QStringLiteral("Undo Replacement")));
    resultRow->addWidget(m_copy);
    resultRow->addWidget(m_replace);
    resultRow->addWidget(m_undo);
    resultRow->addStretch(1);
    column->addLayout(resultRow);
    m_providerNote = wrappingCaption(QString(), page);
    column->addWidget(m_providerNote);
    m_message = new QLabel(page);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_message);
    column->addStretch(1);

    AIActionSession* s = m_session.get();
    connect(m_picker, &QComboBox::currentIndexChanged, this, [this, s](int index) {
        // An item whose data is not a known raw value is ignored.
        if (const std::optional<AIAction> action = AIAction::fromRawValue(m_picker->itemData(index).toString()))
            s->setAction(*action);
    });
    // Each keystroke goes to setSource(), which clears the suggestion and message whenever the
    // text really changes.
    connect(m_source, &QPlainTextEdit::textChanged, this, [this, s] { s->setSource(m_source->toPlainText()); });
    connect(m_output, &QPlainTextEdit::textChanged, this, [this, s] { s->setOutput(m_output->toPlainText()); });
    // The buttons connect straight to the session's slots, with the session as the context object.
    connect(m_paste, &QPushButton::clicked, s, &AIActionSession::pasteClipboard);
    connect(m_stop, &QPushButton::clicked, s, &AIActionSession::stop);
    connect(m_generate, &QPushButton::clicked, s, &AIActionSession::generate);
    connect(m_setup, &QPushButton::clicked, s, &AIActionSession::openSettings);
    connect(m_copy, &QPushButton::clicked, s, &AIActionSession::copy);
    connect(m_replace, &QPushButton::clicked, s, &AIActionSession::replaceSelection);
    connect(m_undo, &QPushButton::clicked, s, &AIActionSession::undoReplacement);
    // Every session change redraws the whole view.
    connect(s, &AIActionSession::changed, this, &AIActionView::refresh);
    refresh();
}

AIActionView::~AIActionView()
{
    // The session stops its generation as it goes; the view's widgets must not hear of it.
    disconnect(m_session.get(), nullptr, this, nullptr);
}

void AIActionView::refresh()
{
    const AIActionSession& s = *m_session;
    const bool busy = s.isBusy();
    const bool replaced = s.isReplaced();
    m_subtitle->setText(s.subtitle());
    // The action is matched by raw value, the same data the picker items were given.
    const int index = m_picker->findData(s.action().rawValue());
    if (index != m_picker->currentIndex()) {
        // Without the blocker, setting the index would fire currentIndexChanged and call
        // setAction() again.
        const QSignalBlocker block(m_picker);
        m_picker->setCurrentIndex(index);
    }
    // Disabled exactly when setAction() would refuse anyway: while busy or after a replacement.
    m_picker->setEnabled(!busy && !replaced);
    // Text is written only when it differs, so the user's own typing, echoed back through
    // setSource() and changed(), does not reset the cursor.
    if (m_source->toPlainText() != s.source()) {
        const QSignalBlocker block(m_source);
        m_source->setPlainText(s.source());
    }
    m_source->setEnabled(!busy && !replaced);
    // Paste is hidden, not just disabled, in the states where pasteClipboard() would refuse.
    m_paste->setVisible(!busy && !replaced);
    m_assistant->setText(s.assistantLine());
    // While busy, the progress bar and Stop take the place of Generate.
    m_progress->setVisible(busy);
    m_stop->setVisible(busy);
    m_generate->setVisible(!busy);
    // The label turns to Try Again once any output exists.
    m_generate->setText(s.output().isEmpty() ? Localization::string(QStringLiteral("Generate Preview")) : Localization::string(QStringLiteral("Try Again")));
    m_generate->setEnabled(s.canGenerate());
    // Shown only when the router reports a status message and nothing is running.
    m_setup->setVisible(!busy && s.needsSetup());

    // Visibility tests for an empty output, not a blank one, so whitespace-only output still shows
    // its area.
    const bool hasOutput = !s.output().isEmpty();
    m_outputTitle->setVisible(hasOutput);
    m_output->setVisible(hasOutput);
    // Same compare-then-write as the source editor, which keeps the cursor while the user edits
    // the suggestion.
    if (m_output->toPlainText() != s.output()) {
        const QSignalBlocker block(m_output);
        m_output->setPlainText(s.output());
    }
    m_output->setEnabled(!busy && !replaced);
    m_copy->setVisible(hasOutput);
    // Copy stays enabled after a replacement, matching copy(), which only refuses while busy.
    m_copy->setEnabled(!busy);
    m_replace->setVisible(s.offersReplace());
    // Replace can be visible but disabled while streaming or while the suggestion is blank.
    m_replace->setEnabled(s.canReplace());
    m_undo->setVisible(s.offersUndo());
    m_providerNote->setVisible(!s.providerNote().isEmpty());
    m_providerNote->setText(s.providerNote());
    // An empty message hides the line instead of leaving a gap.
    m_message->setVisible(!s.message().isEmpty());
    m_message->setText(s.message());
}

} // namespace pelko
