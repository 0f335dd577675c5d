#pragma once

#include "core/assistant/AssistantConversation.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace pelko {

class Clock;

// The user's recent chats, newest first and at most ten, so that the Ask screen can offer them
// again. A chat is archived when a new chat starts; the Ask screen lists, reopens and deletes
// entries. Every change rewrites the whole list.
//
// The list lives in its own file in the application-support folder ("chat-history.json"), the
// UTF-8 bytes of a JSON array of entries: {"id": upper-case UUID, "title": ..., "date": seconds
// since 2001-01-01 UTC, "messages": [message, ...]}, every key required. It is not a preferences
// value because a few large chats would make every save of the preferences slow. The file is
// decoded as a whole or not at all: unreadable data reads as no chats and is replaced by the next
// archive. The decoded list is kept and decoded again only after the file changed. Main thread
// only.
class ChatHistory final : public QObject {
    Q_OBJECT
public:
    using Message = AssistantConversation::Message;

    struct Entry {
        QUuid id;
        QString title;  // the start of the chat's first user message
        QDateTime date; // when it was archived
        std::vector<Message> messages; // without blank ones, oldest first

        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t kLimit = 10;
    static constexpr int kTitleLength = 80;
    static constexpr const char* kFileName = "chat-history.json";

    // `filePath` empty: the list lives in memory only (the command-line mode, tests).
    ChatHistory(QString filePath, Clock& clock, QObject* parent = nullptr);

    // Newest first; empty when nothing is stored or the stored data cannot be decoded as a
    // whole. The reference stays valid until the next change.
    const std::vector<Entry>& all() const;
    // Stores the first ten entries of the list; nothing is written when encoding fails.
    void setAll(std::vector<Entry> entries);
    // Stores the chat's non-blank messages as the newest entry, replacing an older entry whose
    // first user message is the same text; nothing when no user message is left.
    void archive(const std::vector<Message>& messages);
    // Stores the list without the entries of that id.
    void remove(const QUuid& id);

    // The title of a chat whose first user message is `text`: its first non-empty line, cut to
    // 80 characters.
    static QString title(const QString& text);
    static QByteArray encode(const std::vector<Entry>& entries);
    static std::optional<std::vector<Entry>> decode(const QByteArray& bytes);

    const QString& filePath() const { return m_filePath; }

signals:
    // After every change this object made.
    void changed();

private:
    // What identifies one version of the file: a write by anyone changes it.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const;
    bool write(const QByteArray& bytes);

    QString m_filePath;
    Clock& m_clock;
    mutable std::vector<Entry> m_entries;
    mutable std::optional<Stamp> m_stamp; // of the file m_entries was read from or written to
};

} // namespace pelko
