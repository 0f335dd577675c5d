#pragma once

#include <QString>

namespace pelko {

// One entry of a conversation as a chat-style model server takes it: a role ("system", "user"
// or "assistant") and its text.
struct ChatMessage {
    QString role;
    QString content;
    bool operator==(const ChatMessage&) const = default;
};

} // namespace pelko
