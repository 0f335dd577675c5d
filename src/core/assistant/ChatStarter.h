#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// A suggested first message on an empty Ask screen, optionally completed with the clipboard's
// text. Starters are told apart by `id`.
struct ChatStarter {
    QString id;
    QString label;  // the chip's text, translated
    QString symbol;
    QString prompt; // translated
    bool usesClipboard = false;

    bool operator==(const ChatStarter&) const = default;

    // The starters for the clipboard as it is now (its text as stored; none when it has no text
    // or only blanks): without text the clipboard starters end their prompt in a space for the
    // user to type the subject. Built anew on every call, since it follows the clipboard.
    static std::vector<ChatStarter> all(const std::optional<QString>& clipboardText);

    // The message the starter sends: its prompt, and for a clipboard starter while the clipboard
    // has text, two line feeds and that text.
    QString message(const std::optional<QString>& clipboardText) const;
};

} // namespace pelko
