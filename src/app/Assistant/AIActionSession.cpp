/*
 * Keeps the state of one review window and runs its generation. The view's edits and clicks land
 * in the setters and actions here, which change the source, action, output and message, then emit
 * changed() so the view redraws. generate() checks its limits and takes the router's lock, then
 * reads an AnswerStream whose callbacks compare their request id with m_requestID, so answers from
 * a stopped or superseded request are dropped. halt() releases the lock, stops the stream and
 * issues a fresh id; stop() and the destructor both go through it. Replace and undo go through the
 * WritingSelection, and m_replaced freezes editing until an undo succeeds.
 */
#include "app/Assistant/AIActionSession.h"

#include "core/assistant/Intelligence.h"
#include "core/assistant/WritingSelection.h"
#include "core/i18n/Localization.h"
#include "core/text/Graphemes.h"

namespace pelko {

AIActionSession::AIActionSession(Context context, AIAction action, const QString& text,
                                 std::unique_ptr<WritingSelection> selection)
    : m_context(std::move(context)), m_action(action), m_selection(std::move(selection))
{
    // The given text wins over the selection; with neither, the source starts empty and
    // canGenerate() stays false until the user types or pastes.
    m_source = !text.isEmpty() ? text : m_selection ? m_selection->text() : QString();
}

AIActionSession::~AIActionSession()
{
    // Halting releases the router's lock and stops the stream, whose callbacks capture this
    // object, before it goes away; no changed() is emitted here.
    halt();
}

QString AIActionSession::subtitle() const
{
    if (m_selection)
        return Localization::string(QStringLiteral("Selected text from %1")).arg(m_selection->appName());
    return Localization::string(QStringLiteral("Paste or type the text to work on."));
}

QString AIActionSession::assistantLine() const
{
    return m_context.router.name() + QStringLiteral(" · ") + m_context.router.privacyNote();
}

bool AIActionSession::canGenerate() const
{
    // A whitespace-only source counts as empty, and after a replacement nothing can be generated
    // until an undo clears m_replaced.
    return !m_busy && !m_replaced && !m_source.trimmed().isEmpty();
}

bool AIActionSession::needsSetup() const
{
    return m_context.router.statusMessage().has_value();
}

bool AIActionSession::offersReplace() const
{
    // True as soon as any output exists, even a partial one mid-stream; canReplace() adds the
    // not-busy and non-blank checks.
    return !m_output.isEmpty() && m_selection && m_selection->canReplace() && !m_replaced;
}

bool AIActionSession::canReplace() const
{
    return offersReplace() && !m_busy && !m_output.trimmed().isEmpty();
}

bool AIActionSession::offersUndo() const
{
    return !m_output.isEmpty() && m_selection && m_selection->canReplace() && m_replaced
           && m_selection->replacementValue().has_value();
}

void AIActionSession::setAction(AIAction action)
{
    // An unchanged value returns without a signal, so the view's echo of its own picker or editor
    // clears nothing.
    if (action == m_action || m_busy || m_replaced)
        return;
    m_action = action;
    m_output.clear();
    m_message.clear();
    emit changed();
}

void AIActionSession::setSource(const QString& source)
{
    // The view calls this on every keystroke, so any real edit of the original discards the
    // suggestion and the message.
    if (source == m_source || m_busy || m_replaced)
        return;
    m_source = source;
    m_output.clear();
    m_message.clear();
    emit changed();
}

void AIActionSession::setOutput(const QString& output)
{
    // Unlike the other setters, editing the suggestion keeps the message line.
    if (output == m_output || m_busy || m_replaced)
        return;
    m_output = output;
    emit changed();
}

void AIActionSession::generate()
{
    if (m_busy)
        return;
    const auto refuse = [this](const QString& message) {
        m_message = message;
        emit changed();
    };
    // Refusals are checked in this order and set only the message; the current output is left as
    // it was.
    if (Graphemes::count(m_source) > kMaxSourceGraphemes)
        return refuse(Localization::string(QStringLiteral("Use 20,000 characters or fewer.")));
    if (m_context.chatIsLoading())
        return refuse(Localization::string(QStringLiteral("Wait for the current assistant answer or stop it first.")));
    if (const std::optional<QString> status = m_context.router.statusMessage())
        return refuse(*status);
    const QUuid id = QUuid::createUuid();
    // False means another action holds the lock; nothing has changed yet, so no endAction is owed.
    if (!m_context.router.beginAction(id))
        return refuse(Localization::string(QStringLiteral("Finish or stop the other AI action first.")));

    m_output.clear();
    m_message.clear();
    m_busy = true;
    // The new id makes callbacks from any earlier stream stale before this one starts.
    m_requestID = id;
    // Set before streaming, so the note names the assistant that produced this suggestion.
    m_providerNote = QStringLiteral("Preview generated with ") + assistantLine();
    m_task = std::make_unique<AnswerStream>(m_context.router.stream(m_source, m_action.instructions(), true, id));
    emit changed();
    // The stream may answer at once (a refusal): the callbacks run inside read().
    m_task->read(
        [this, id](const QString& answerSoFar) {
            // halt() or a newer generate() replaced m_requestID; partial answers of an old stream
            // are ignored.
            if (m_requestID != id)
                return;
            // The limit applies to the UTF-8 bytes of the whole answer so far: 40,000 characters
            // of three-byte text are 120,000 bytes, over the 100,000 limit.
            if (answerSoFar.toUtf8().size() > kMaxElementBytes) {
                fail(id, QStringLiteral("The response was too long. Try a shorter request."));
                // The lock is released before stop(), because this callback cannot run anything
                // once the stream drops it.
                endStep(id);
                // Stopping drops this callback with its captures: nothing may be touched after it.
                m_task->stop();
                return;
            }
            m_output = answerSoFar;
            emit changed();
        },
        [this, id](const std::optional<AssistantError>& failure) {
            if (m_requestID == id) {
                if (failure)
                    fail(id, m_context.router.describe(*failure));
                else if (m_output.trimmed().isEmpty())
                    fail(id, QStringLiteral("No result came back. Try again."));
                else {
                    // Success keeps the streamed output and ends the busy state.
                    m_busy = false;
                    emit changed();
                }
            }
            // endAction gets this stream's own id, not m_requestID, and runs whether or not the
            // stream was still current.
            endStep(id);
        });
}

void AIActionSession::fail(const QUuid& id, const QString& message)
{
    // A stale id changes nothing, so a late failure cannot wipe a newer generation's output.
    if (m_requestID != id)
        return;
    m_output.clear();
    m_busy = false;
    m_message = message;
    emit changed();
}

void AIActionSession::endStep(const QUuid& id)
{
    m_context.router.endAction(id);
}

void AIActionSession::stop()
{
    if (halt())
        emit changed();
}

bool AIActionSession::halt()
{
    // endAction runs with the current id even when no generation is running.
    m_context.router.endAction(m_requestID);
    // A fresh id turns any callback still pending into a no-op.
    m_requestID = QUuid::createUuid();
    if (m_task) {
        m_task->stop();
        m_task.reset();
    }
    const bool wasBusy = m_busy;
    m_busy = false;
    // Only an interrupted generation loses its partial output; a finished suggestion stays.
    if (wasBusy)
        m_output.clear();
    return wasBusy;
}

void AIActionSession::pasteClipboard()
{
    if (m_busy || m_replaced)
        return;
    // A missing clipboardText callback counts the same as an empty clipboard.
    const std::optional<QString> text = m_context.clipboardText ? m_context.clipboardText() : std::nullopt;
    if (!text || text->isEmpty()) {
        m_message = Localization::string(QStringLiteral("The clipboard has no text."));
        emit changed();
        return;
    }
    // Through setSource, so the output and message are cleared; clipboard text equal to the source
    // changes nothing and emits no signal.
    setSource(*text);
}

void AIActionSession::copy()
{
    // Copy still works after a replacement; only a running generation blocks it.
    if (m_busy)
        return;
    if (m_context.copyText)
        m_context.copyText(m_output);
    if (m_context.hidePalette)
        m_context.hidePalette();
    m_message = Localization::string(QStringLiteral("Copied."));
    emit changed();
}

void AIActionSession::replaceSelection()
{
    if (!canReplace())
        return;
    // replace() returns an error or nothing; on error m_replaced stays false and the message
    // describes the error.
    if (const std::optional<AssistantError> error = m_selection->replace(m_output)) {
        m_message = m_context.router.describe(*error);
    } else {
        m_replaced = true;
        m_message = Localization::string(QStringLiteral("Selection replaced."));
    }
    emit changed();
}

void AIActionSession::undoReplacement()
{
    if (!offersUndo())
        return;
    // A failed undo leaves m_replaced set, so editing stays locked.
    if (const std::optional<AssistantError> error = m_selection->undo()) {
        m_message = m_context.router.describe(*error);
    } else {
        m_replaced = false;
        m_message = Localization::string(QStringLiteral("Original text restored."));
    }
    emit changed();
}

void AIActionSession::openSettings()
{
    // Without the callback the button does nothing.
    if (m_context.openAssistantSettings)
        m_context.openAssistantSettings();
}

} // namespace pelko
