/*
 * Captures the text selected in another app's focused field through the accessibility layer, then
 * replaces it or undoes the replacement, each only after guards. capture refuses through a chain
 * of checks, then records the field's whole value and selected range only when they agree with the
 * selected text; without them the selection stays copy-only. replace checks that the field still
 * has the focus and is unchanged, writes, then reads back to decide whether to record the
 * replacement. undo needs that recorded replacement, so the order is capture, replace, then undo.
 */
#include "core/assistant/WritingSelection.h"

#include "core/text/Graphemes.h"

namespace pelko {

QString WritingSelection::changedMessage()
{
    return QStringLiteral("The original text or selection changed. Copy the result or select the text again.");
}

QString WritingSelection::unsupportedMessage()
{
    return QStringLiteral("This app does not support direct replacement. Use Copy instead.");
}

QString WritingSelection::undoFailedMessage()
{
    return QStringLiteral(
        "The document changed or cannot be edited. Undo was not applied; your original text remains in the preview.");
}

WritingSelection::WritingSelection(const Desktop& desktop, App app, std::unique_ptr<AccessibleTextField> field, QString text)
    : m_desktop(desktop), m_app(std::move(app)), m_field(std::move(field)), m_text(std::move(text)),
      m_appName(m_app.name.isEmpty() ? QStringLiteral("Original app") : m_app.name)
{
}

std::unique_ptr<WritingSelection> WritingSelection::capture(const Desktop& desktop, const Gates& gates)
{
    // Nothing is read while the accessibility switch is off, while secure input is on or in
    // privacy mode; trusted and secureInput are asked afresh here.
    if (!desktop.trusted() || desktop.secureInput() || gates.privacyMode)
        return nullptr;
    if (!gates.previousApp || !desktop.access.isRunning(gates.previousApp->pid))
        return nullptr;
    if (gates.ignoredApp)
        return nullptr;
    std::unique_ptr<AccessibleTextField> field = desktop.access.focusedField(gates.previousApp->pid);
    // No focused field, or a password field, gives no selection at all.
    if (!field || field->isPasswordField())
        return nullptr;
    const std::optional<QString> selected = field->selectedText();
    // Missing, empty, or longer than 20000 graphemes (counted as user-perceived characters, not
    // UTF-16 units) also gives none.
    if (!selected || selected->isEmpty() || Graphemes::count(*selected) > kMaxGraphemes)
        return nullptr;

    // From here on a selection exists; every failed check below returns it copy-only, without an
    // original value or range.
    std::unique_ptr<WritingSelection> selection(new WritingSelection(desktop, *gates.previousApp, std::move(field), *selected));
    AccessibleTextField& f = *selection->m_field;
    const std::optional<QString> whole = f.wholeText();
    if (!whole || whole->toUtf8().size() > kMaxWholeTextBytes)
        return selection;
    const std::optional<TextRange> range = f.selectedRange();
    if (!range || range->location < 0 || range->length < 1)
        return selection;
    // Written as a difference so that location plus length is never formed: whole size 10,
    // location 8, length 3 gives 2 < 3, so copy-only.
    if (whole->size() < range->location || whole->size() - range->location < range->length)
        return selection;
    // The text at the range must be exactly the selected text, else the offsets cannot be trusted
    // for a write.
    if (whole->mid(range->location, range->length) != *selected)
        return selection;
    selection->m_originalValue = *whole;
    selection->m_range = *range;
    return selection;
}

bool WritingSelection::canReplace() const
{
    return m_originalValue && m_range && m_field->isEditable();
}

bool WritingSelection::isOriginalFieldFocused() const
{
    // The focus is looked up again each time, so a field that lost the focus since capture fails
    // the comparison.
    const std::unique_ptr<AccessibleTextField> now = m_desktop.access.focusedField(m_app.pid);
    return now && now->isSameObject(*m_field);
}

std::optional<AssistantError> WritingSelection::replace(const QString& suggestion)
{
    // Every guard failure below reports the same "changed" message.
    const AssistantError changed = AssistantError::failure(changedMessage());
    // A recorded replacement refuses a second replace until undo clears it.
    if (!m_desktop.access.isRunning(m_app.pid) || m_desktop.secureInput() || !isOriginalFieldFocused() || m_replacementValue
        || !m_originalValue || !m_range)
        return changed;
    const std::optional<QString> whole = m_field->wholeText();
    if (!whole)
        return changed;
    const std::optional<TextRange> range = m_field->selectedRange();
    // The field must still hold exactly the captured value and the same selected range.
    if (!range || *whole != *m_originalValue || *range != *m_range)
        return changed;
    if (!m_field->isEditable() || !m_field->replace(*m_range, suggestion))
        return AssistantError::failure(unsupportedMessage());

    // For example original "Hello world", range {6, 5} and suggestion "there" give "Hello there".
    QString expected = *m_originalValue;
    expected.replace(m_range->location, m_range->length, suggestion);
    const std::optional<QString> readBack = m_field->wholeText();
    // An app that takes the call and changes nothing did not replace anything: saying
    // "Selection replaced." would be a failure reported as success.
    if (readBack && *readBack == *m_originalValue && expected != *m_originalValue)
        return AssistantError::failure(unsupportedMessage());
    // A read-back that is missing or differs in some other way still counts as success but records
    // nothing, so undo stays unavailable.
    if (!readBack || *readBack != expected)
        return std::nullopt;
    m_replacementValue = expected;
    // The range now covers the suggestion's length in UTF-16 units, starting where the selection
    // started.
    m_replacementRange = TextRange{m_range->location, int(suggestion.size())};
    return std::nullopt;
}

std::optional<AssistantError> WritingSelection::undo()
{
    const AssistantError failed = AssistantError::failure(undoFailedMessage());
    if (!m_desktop.access.isRunning(m_app.pid) || m_desktop.secureInput())
        return failed;
    // Only a replacement that read back as expected can be undone.
    if (!m_replacementValue || !m_replacementRange)
        return failed;
    const std::optional<QString> whole = m_field->wholeText();
    // The field must still hold exactly what the replacement produced.
    if (!whole || *whole != *m_replacementValue)
        return failed;
    if (!m_field->replace(*m_replacementRange, m_text))
        return failed;
    // Clearing both allows a single undo and lets a later replace pass its guard again.
    m_replacementValue.reset();
    m_replacementRange.reset();
    return std::nullopt;
}

} // namespace pelko
