#pragma once

#include "core/assistant/AssistantError.h"
#include "platform/AccessibleText.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

// The selection of another app that a writing action works on, with its guarded replacement and
// its undo. The selection is replaced only while its field still has the focus and still holds
// exactly the text and selected range captured; the replacement counts (and can be undone) only
// when the field then reads back as expected. Main thread; the window's view holds the one
// instance, the field only by its accessibility handle.
class WritingSelection {
public:
    static constexpr int kMaxGraphemes = 20000;
    static constexpr qsizetype kMaxWholeTextBytes = 1000000;

    // The app in front before the palette opened, as far as capture needs it.
    struct App {
        qint64 pid = 0;
        QString name; // empty: "Original app"
    };

    // What capture and the writes ask of the desktop, each time afresh.
    struct Desktop {
        AccessibleText& access;
        // The accessibility switch is on, so that apps answer on the bus.
        std::function<bool()> trusted;
        std::function<bool()> secureInput;
    };

    // Before capture: privacy mode and the password managers are the caller's, who knows them.
    struct Gates {
        bool privacyMode = false;
        std::optional<App> previousApp;
        // The previous app is one whose contents are never read.
        bool ignoredApp = false;
    };

    // None when nothing may be read or nothing usable is selected; otherwise a selection that is
    // replaceable or copy only.
    static std::unique_ptr<WritingSelection> capture(const Desktop& desktop, const Gates& gates);

    const QString& text() const { return m_text; }
    const QString& appName() const { return m_appName; }
    const std::optional<QString>& originalValue() const { return m_originalValue; }
    const std::optional<TextRange>& range() const { return m_range; }
    const std::optional<QString>& replacementValue() const { return m_replacementValue; }
    const std::optional<TextRange>& replacementRange() const { return m_replacementRange; }

    // Replaceable, and the field takes edits.
    bool canReplace() const;
    // Puts the suggestion in place of the selection; the error carries the user's text.
    std::optional<AssistantError> replace(const QString& suggestion);
    // Puts the captured text back in place of a verified replacement.
    std::optional<AssistantError> undo();

    static QString changedMessage();
    static QString unsupportedMessage();
    static QString undoFailedMessage();

private:
    WritingSelection(const Desktop& desktop, App app, std::unique_ptr<AccessibleTextField> field, QString text);
    bool isOriginalFieldFocused() const;

    Desktop m_desktop;
    App m_app;
    std::unique_ptr<AccessibleTextField> m_field;
    QString m_text;
    QString m_appName;
    std::optional<QString> m_originalValue;
    std::optional<TextRange> m_range;
    std::optional<QString> m_replacementValue;
    std::optional<TextRange> m_replacementRange;
};

} // namespace pelko
