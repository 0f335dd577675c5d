/*
 * Keeps the archived assistant chats in one JSON file, capped at kLimit entries, with archive
 * putting each new chat first. Reads go through all(), which rereads the file only when its stat
 * stamp (existence, size, nanosecond modification time, inode) differs from the last one seen, so
 * a change made by another process is picked up. setAll encodes the list, writes it through a save
 * file, refreshes the stamp and emits changed. archive and remove build a new list from all() and
 * hand it to setAll. With an empty file path, the history lives in memory only.
 */
#include "core/assistant/ChatHistory.h"

#include "core/text/Graphemes.h"
#include "core/text/NewlineTrim.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/ReferenceDate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <sys/stat.h>

namespace pelko {
namespace {

const QString kId = QStringLiteral("id");
const QString kTitle = QStringLiteral("title");
const QString kDate = QStringLiteral("date");
const QString kMessages = QStringLiteral("messages");

// The first user message identifies a chat; it is null when there is none, and archive keeps no
// such chat.
const AssistantConversation::Message* firstUserMessage(const std::vector<AssistantConversation::Message>& messages)
{
    const auto it = std::find_if(messages.begin(), messages.end(), [](const AssistantConversation::Message& m) {
        return m.role == AssistantConversation::Message::Role::user;
    });
    return it == messages.end() ? nullptr : &*it;
}

} // namespace

ChatHistory::ChatHistory(QString filePath, Clock& clock, QObject* parent)
    : QObject(parent), m_filePath(std::move(filePath)), m_clock(clock)
{
}

ChatHistory::Stamp ChatHistory::stamp() const
{
    struct stat info {};
    // A failed stat, such as for a missing file, gives an empty Stamp.
    if (::stat(QFile::encodeName(m_filePath).constData(), &info) != 0)
        return Stamp{};
    return Stamp{.exists = true,
                 .size = qint64(info.st_size),
                 .modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                 .inode = quint64(info.st_ino)};
}

const std::vector<ChatHistory::Entry>& ChatHistory::all() const
{
    // Without a path, the in-memory list is the whole history.
    if (m_filePath.isEmpty())
        return m_entries;
    const Stamp now = stamp();
    if (m_stamp && *m_stamp == now)
        return m_entries;
    // The stamp is recorded before reading, so an unreadable or undecodable file is not retried
    // until it changes; meanwhile the history reads as empty.
    m_stamp = now;
    m_entries.clear();
    if (!now.exists)
        return m_entries;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(pelkoLog, "Could not read the chat history: %s", qPrintable(file.errorString()));
        return m_entries;
    }
    // Decoding is all or nothing: one malformed entry or message makes the whole file count as
    // empty.
    if (std::optional<std::vector<Entry>> entries = decode(file.readAll()))
        m_entries = std::move(*entries);
    else
        qCWarning(pelkoLog, "The chat history could not be read and counts as empty");
    return m_entries;
}

void ChatHistory::setAll(std::vector<Entry> entries)
{
    // Entries beyond kLimit are cut from the end, which in archive's order holds the oldest chats.
    if (entries.size() > kLimit)
        entries.resize(kLimit);
    const QByteArray bytes = encode(entries);
    // On a failed encode or write, the cache and the stamp stay as they were, and changed is not
    // emitted.
    if (bytes.isEmpty() || !write(bytes))
        return;
    m_entries = std::move(entries);
    // The stamp is taken after this write, so the next all() does not reread the file just saved.
    if (!m_filePath.isEmpty())
        m_stamp = stamp();
    emit changed();
}

void ChatHistory::archive(const std::vector<Message>& messages)
{
    std::vector<Message> kept;
    // Messages that NewlineTrim leaves empty are dropped, so a chat of blank messages has no first
    // user message and is not archived.
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(kept),
                 [](const Message& message) { return !NewlineTrim::trimmed(message.text).isEmpty(); });
    const Message* first = firstUserMessage(kept);
    if (!first)
        return;
    // One chat per first message, the newest kept. Titles alone would merge different chats
    // that open with the same line, as every chat begun from one starter does.
    std::vector<Entry> entries;
    for (const Entry& entry : all()) {
        const Message* other = firstUserMessage(entry.messages);
        // The texts are compared exactly, so an earlier chat whose first message differs only in
        // spacing is kept beside the new one.
        if (!other || other->text != first->text)
            entries.push_back(entry);
    }
    // The new entry gets a fresh id and the clock's time in UTC, and it goes first.
    entries.insert(entries.begin(), Entry{.id = QUuid::createUuid(),
                                          .title = title(first->text),
                                          .date = m_clock.now().toUTC(),
                                          .messages = std::move(kept)});
    setAll(std::move(entries));
}

void ChatHistory::remove(const QUuid& id)
{
    std::vector<Entry> entries;
    for (const Entry& entry : all())
        if (entry.id != id)
            entries.push_back(entry);
    setAll(std::move(entries));
}

QString ChatHistory::title(const QString& text)
{
    // The first non-empty line, cut to kTitleLength by Graphemes::left; empty when every line is
    // empty.
    for (const QString& line : NewlineTrim::lines(text))
        if (!line.isEmpty())
            return Graphemes::left(line, kTitleLength);
    return QString();
}

QByteArray ChatHistory::encode(const std::vector<Entry>& entries)
{
    QJsonArray array;
    for (const Entry& entry : entries) {
        QJsonArray messages;
        for (const Message& message : entry.messages)
            messages.append(message.toJson());
        // Ids are written in upper case without braces, and dates as seconds since 2001 through
        // ReferenceDate; decode reads ids back through Message::idFromJson.
        array.append(QJsonObject{{kId, entry.id.toString(QUuid::WithoutBraces).toUpper()},
                                 {kTitle, entry.title},
                                 {kDate, ReferenceDate::secondsSince2001(entry.date)},
                                 {kMessages, messages}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<std::vector<ChatHistory::Entry>> ChatHistory::decode(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Anything but a top-level JSON array is rejected whole.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    std::vector<Entry> entries;
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const std::optional<QUuid> id = Message::idFromJson(object.value(kId));
        const QJsonValue title = object.value(kTitle);
        const QJsonValue date = object.value(kDate);
        const QJsonValue messageValues = object.value(kMessages);
        // A missing key gives an undefined value and fails its check, which rejects the whole
        // file; a date must be a JSON number.
        if (!id || !title.isString() || !date.isDouble() || !messageValues.isArray())
            return std::nullopt;
        Entry entry{.id = *id, .title = title.toString(), .date = ReferenceDate::fromSecondsSince2001(date.toDouble()), .messages = {}};
        for (const QJsonValue& messageValue : messageValues.toArray()) {
            std::optional<Message> message = Message::fromJson(messageValue);
            if (!message)
                return std::nullopt;
            entry.messages.push_back(std::move(*message));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool ChatHistory::write(const QByteArray& bytes)
{
    if (m_filePath.isEmpty())
        return true;
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // A folder created here is limited to its owner, while an existing folder keeps its
    // permissions.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous history in place.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(pelkoLog, "Could not save the chat history: %s", qPrintable(file.errorString()));
        return false;
    }
    // Owner read and write only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(pelkoLog, "Could not save the chat history: %s", qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace pelko
