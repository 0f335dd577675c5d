#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace pelko {

// A span of text as location and length, both counted in UTF-16 code units (QString indices).
struct TextRange {
    int location = 0;
    int length = 0;
    bool operator==(const TextRange&) const = default;
};

// One text object of another app (a line edit, a text area) as the accessibility bus shows it.
// Every call asks the app afresh and waits at most a short time-out for its answer; a call the
// app does not answer in time, or that fails, answers none or false. Main thread.
class AccessibleTextField {
public:
    virtual ~AccessibleTextField() = default;

    // The text of the first selection; none when the object has none or the read fails.
    virtual std::optional<QString> selectedText() = 0;
    // The whole text of the object.
    virtual std::optional<QString> wholeText() = 0;
    // The first selection (a caret alone is a range of length 0).
    virtual std::optional<TextRange> selectedRange() = 0;
    // The object is a password field.
    virtual bool isPasswordField() = 0;
    // The object takes edits: it offers editing and says that it is editable.
    virtual bool isEditable() = 0;
    // Removes `range` and puts `text` in its place; false when the app refuses either step.
    virtual bool replace(const TextRange& range, const QString& text) = 0;
    // Whether `other` is this same object of the same app.
    virtual bool isSameObject(const AccessibleTextField& other) const = 0;
};

// The text objects of other apps. On Linux this is AT-SPI on the accessibility bus, which apps
// serve only while the desktop's accessibility switch is on.
class AccessibleText {
public:
    virtual ~AccessibleText() = default;

    // The object that holds the keyboard focus in the app of process `pid`, when it is a text
    // object; none when the app has none, is not on the bus or does not answer in time.
    virtual std::unique_ptr<AccessibleTextField> focusedField(qint64 pid) = 0;
    // The process `pid` still runs.
    virtual bool isRunning(qint64 pid) const = 0;
};

} // namespace pelko
