/*
 * Turns key presses on a button into a stored global shortcut and shows that shortcut's state.
 * While recording, an event filter on the record button takes every key press and maps it through
 * keyName and combination() to a KeyCombination. recordKey hands the result to the registrar. The
 * registrar's changed signal, for any name, triggers refreshView, which rebuilds the button text,
 * the enabled state of Clear and Restore Default, and the status line from the registrar's state
 * and the conflict report.
 */
#include "app/Hotkeys/ShortcutRecorder.h"

#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/i18n/Localization.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelko {
namespace {

// The X keysym names of the keys that are not letters, digits or function keys.
const QHash<int, QString>& keyNames()
{
    // Key_Return and Key_Enter both record as "Return". A key missing here and outside keyName's
    // letter, digit and function ranges gets an empty name.
    static const QHash<int, QString> names{
        {Qt::Key_Space, QStringLiteral("space")},         {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Enter, QStringLiteral("Return")},        {Qt::Key_Tab, QStringLiteral("Tab")},
        {Qt::Key_Escape, QStringLiteral("Escape")},       {Qt::Key_Backspace, QStringLiteral("BackSpace")},
        {Qt::Key_Delete, QStringLiteral("Delete")},       {Qt::Key_Insert, QStringLiteral("Insert")},
        {Qt::Key_Home, QStringLiteral("Home")},           {Qt::Key_End, QStringLiteral("End")},
        {Qt::Key_PageUp, QStringLiteral("Prior")},        {Qt::Key_PageDown, QStringLiteral("Next")},
        {Qt::Key_Left, QStringLiteral("Left")},           {Qt::Key_Right, QStringLiteral("Right")},
        {Qt::Key_Up, QStringLiteral("Up")},               {Qt::Key_Down, QStringLiteral("Down")},
        {Qt::Key_Comma, QStringLiteral("comma")},         {Qt::Key_Period, QStringLiteral("period")},
        {Qt::Key_Slash, QStringLiteral("slash")},         {Qt::Key_Minus, QStringLiteral("minus")},
        {Qt::Key_Equal, QStringLiteral("equal")},         {Qt::Key_Semicolon, QStringLiteral("semicolon")},
        {Qt::Key_Apostrophe, QStringLiteral("apostrophe")}, {Qt::Key_QuoteLeft, QStringLiteral("grave")},
        {Qt::Key_Backslash, QStringLiteral("backslash")}, {Qt::Key_BracketLeft, QStringLiteral("bracketleft")},
        {Qt::Key_BracketRight, QStringLiteral("bracketright")},
    };
    return names;
}

QString keyName(int key)
{
    // Letters record in lower case: Key_A gives "a" and Key_Z gives "z".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // Key_F5 gives "F" plus 5, that is "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F") + QString::number(key - Qt::Key_F1 + 1);
    // Returns an empty string for unlisted keys such as a lone Ctrl, and combination() turns that
    // into no combination.
    return keyNames().value(key);
}

} // namespace

ShortcutRecorder::ShortcutRecorder(ShortcutRegistrar& registrar, QString name, QString title, ConflictList conflicts,
                                   QWidget* parent)
    : QWidget(parent), m_registrar(registrar), m_name(std::move(name)), m_title(std::move(title)),
      m_conflicts(std::move(conflicts)), m_record(new QPushButton(this)), m_clear(new QToolButton(this)),
      m_reset(new QToolButton(this)), m_status(new QLabel(this))
{
    // Without a supplied report, conflicts come from the registrar's own names, with
    // customizations passed as nullptr. The captured registrar must outlive this widget.
    if (!m_conflicts) {
        ShortcutRegistrar* r = &m_registrar;
        m_conflicts = [r] { return HotkeyConflicts::current(*r, nullptr); };
    }
    m_record->setCheckable(true);
    // This filter on the record button is what captures keys while recording.
    m_record->installEventFilter(this);
    m_clear->setText(Localization::string(QStringLiteral("Clear")));
    m_reset->setText(Localization::string(QStringLiteral("Restore Default")));
    m_status->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_record, 1);
    row->addWidget(m_clear);
    row->addWidget(m_reset);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_status);

    connect(m_record, &QPushButton::clicked, this, [this] {
        if (m_recording)
            cancelRecording();
        else
            startRecording();
    });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        cancelRecording();
        // Clearing stores empty text for a name with a default, so it stays cleared, and removes
        // the key otherwise.
        m_registrar.setShortcut(m_name, std::nullopt);
    });
    connect(m_reset, &QToolButton::clicked, this, [this] {
        cancelRecording();
        m_registrar.reset(m_name);
    });
    // Any name's change can start or end a conflict with this one.
    connect(&m_registrar, &ShortcutRegistrar::changed, this, [this] { refreshView(); });
    refreshView();
}

std::optional<KeyCombination> ShortcutRecorder::combination(int key, Qt::KeyboardModifiers modifiers)
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return std::nullopt;
    unsigned flags = 0;
    // Example: Ctrl+Shift+K gives flags Shift|Ctrl and the name "k". Shift+K gives none, and F5
    // alone gives F5 with no flags.
    if (modifiers & Qt::ShiftModifier)
        flags |= KeyCombination::Shift;
    if (modifiers & Qt::ControlModifier)
        flags |= KeyCombination::Ctrl;
    if (modifiers & Qt::AltModifier)
        flags |= KeyCombination::Alt;
    if (modifiers & Qt::MetaModifier)
        flags |= KeyCombination::Super;
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Shift alone would take a letter or a sign away from typing everywhere.
    if (!functionKey && !(flags & (KeyCombination::Ctrl | KeyCombination::Alt | KeyCombination::Super)))
        return std::nullopt;
    return KeyCombination{flags, name};
}

void ShortcutRecorder::startRecording()
{
    m_recording = true;
    // Focus lets key events reach the filtered button; losing focus ends recording through the
    // filter.
    m_record->setFocus(Qt::OtherFocusReason);
    refreshView();
}

void ShortcutRecorder::cancelRecording()
{
    if (!m_recording)
        return;
    m_recording = false;
    refreshView();
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_record && m_recording) {
        switch (event->type()) {
        case QEvent::KeyPress:
            recordKey(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::ShortcutOverride:
            // Every key goes to the recorder while it records, also those of menus and dialogs.
            event->accept();
            return true;
        case QEvent::KeyRelease:
            // Releases while recording are consumed so they reach nothing else.
            return true;
        case QEvent::FocusOut:
            // Focus loss ends recording, but the event still goes on to the button.
            cancelRecording();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShortcutRecorder::recordKey(QKeyEvent* event)
{
    const int key = event->key();
    // Only these four modifiers count; others, such as the keypad flag, are masked out.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Escape, Backspace and Delete act as commands only without modifiers. With Ctrl, for example,
    // they are recorded like any other key.
    if (modifiers == Qt::NoModifier) {
        if (key == Qt::Key_Escape) {
            cancelRecording();
            return;
        }
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            // Recording ends before setShortcut because that call emits changed, whose handler
            // refreshes the view; the view then already shows the stored state.
            m_recording = false;
            m_registrar.setShortcut(m_name, std::nullopt);
            refreshView();
            return;
        }
    }
    // A lone modifier or a plain key: keep listening for the whole combination.
    const std::optional<KeyCombination> recorded = combination(key, modifiers);
    if (!recorded)
        return;
    // Cleared before storing for the same reason as the clear path: the changed signal refreshes
    // the view during setShortcut.
    m_recording = false;
    m_registrar.setShortcut(m_name, recorded);
    refreshView();
}

QString ShortcutRecorder::buttonText() const
{
    // Recording takes precedence over the stored shortcut, which takes precedence over the prompt.
    if (m_recording)
        return Localization::string(QStringLiteral("Type a shortcut…"));
    if (const std::optional<KeyCombination> shortcut = m_registrar.shortcut(m_name))
        return shortcut->displayText();
    return Localization::string(QStringLiteral("Record Shortcut"));
}

QString ShortcutRecorder::statusText() const
{
    // A missing session or a refused grab is reported ahead of any conflict note.
    if (const Availability status = m_registrar.status(m_name); !status)
        return status.reason;
    const std::optional<KeyCombination> shortcut = m_registrar.shortcut(m_name);
    if (!shortcut)
        return {};
    const QString shown = shortcut->displayText();
    for (const HotkeyConflicts::Conflict& conflict : m_conflicts()) {
        // Conflicts match by display text and by this recorder's title. Example: {"Ctrl+Space",
        // [Notes, Palette]} with the title Palette gives "Also used for Notes."
        if (conflict.shortcut != shown || !conflict.titles.contains(m_title))
            continue;
        QStringList others = conflict.titles;
        others.removeOne(m_title);
        if (!others.isEmpty())
            return Localization::string(QStringLiteral("Also used for %1.")).arg(others.join(QStringLiteral(", ")));
    }
    return {};
}

bool ShortcutRecorder::canClear() const
{
    return m_registrar.shortcut(m_name).has_value();
}

bool ShortcutRecorder::canReset() const
{
    // Enabled whenever the stored shortcut differs from the default. A cleared name with a default
    // is stored as empty text and read as none, so it can be reset. A name with no default and
    // nothing stored cannot.
    return m_registrar.shortcut(m_name) != m_registrar.defaultShortcut(m_name);
}

void ShortcutRecorder::refreshView()
{
    m_record->setText(buttonText());
    m_record->setChecked(m_recording);
    m_clear->setEnabled(canClear());
    m_reset->setEnabled(canReset());
    const QString status = statusText();
    m_status->setText(status);
    // The status line is hidden when there is nothing to say.
    m_status->setVisible(!status.isEmpty());
}

} // namespace pelko
