#pragma once

#include "core/assistant/AnswerStream.h"
#include "core/assistant/AssistantEngine.h"
#include "core/assistant/AssistantError.h"
#include "core/assistant/AssistantSettings.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace pelko {

// The one way every user of the assistant reaches a language model: it reads which engine the
// user chose (on every call, so a change in settings takes effect with the next prompt) and hands
// the prompt to it; it says whether that engine can answer, where prompts go and what the
// assistant is called, words any assistant error for the user, forgets every engine's
// conversation on request, and holds the writing-action lock that keeps a writing action's
// preview from being disturbed by other requests. Main thread only.
class Intelligence {
public:
    using Provider = AssistantSettings::Provider;

    // The engine of each provider but `setup`; all outlive the router.
    struct Engines {
        AssistantEngine& system;
        AssistantEngine& bundled;
        AssistantEngine& local;
        AssistantEngine& remote;
        AssistantEngine& claudeCode;
    };

    static constexpr const char* kDefaultInstructions = "You are a helpful assistant. Answer briefly in plain text.";

    Intelligence(AssistantSettings settings, Engines engines) : m_settings(settings), m_engines(engines) {}

    // The chosen engine's answer. A refusal (another writing action holds the lock) and an
    // unready setup come back as a stream that fails at once; the call itself never fails.
    // `actionID` only passes the lock and never reaches an engine.
    AnswerStream stream(const QString& prompt, const QString& instructions = QString::fromLatin1(kDefaultInstructions),
                        bool freshConversation = false, const std::optional<QUuid>& actionID = std::nullopt);

    // The writing-action lock: taken while free (false, changing nothing, while any action holds
    // it, also the same one); freed only by its holder.
    bool beginAction(const QUuid& id);
    void endAction(const QUuid& id);
    std::optional<QUuid> actionOwner() const { return m_actionOwner; }

    // Every engine forgets its conversation; nothing while a writing action holds the lock.
    void resetConversation();

    Provider provider() const { return m_settings.provider(); }
    // None when the chosen assistant can answer, else what the user must do first.
    std::optional<QString> statusMessage() const { return statusMessage(provider()); }
    // Where prompts go, in a short phrase shown beside the assistant's name.
    QString privacyNote() const { return privacyNote(provider()); }
    // The chosen assistant's display name.
    QString name() const { return name(provider()); }
    // The same for a given provider, whether chosen or not.
    std::optional<QString> statusMessage(Provider provider) const;
    QString privacyNote(Provider provider) const;
    QString name(Provider provider) const;
    // The user text for an assistant error.
    QString describe(const AssistantError& error) const;

    const AssistantSettings& settings() const { return m_settings; }

private:
    AssistantEngine& engine(Provider provider) const;

    AssistantSettings m_settings;
    Engines m_engines;
    std::optional<QUuid> m_actionOwner;
};

} // namespace pelko
