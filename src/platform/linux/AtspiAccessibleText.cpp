/*
 * Finds the text field that holds the focus in a given process through AT-SPI and wraps it for
 * reading the selection and replacing text. The accessibility bus's address is asked from the
 * session bus, and the connection is cached. focusedField matches a registry child to the process
 * id, then walks that app's accessible tree depth first from its active windows, bounded by
 * kMaxWalk objects, and gives up once any call times out. Each returned AtspiField makes its own
 * blocking calls and converts offsets between UTF-16 and code points unless the app's toolkit is
 * Qt.
 */
#include "platform/linux/AtspiAccessibleText.h"

#include "platform/SessionBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <cerrno>
#include <csignal>
#include <vector>

namespace pelko {

namespace {

// Interface names in the AT-SPI tree, used by the Bus helpers and the field below.
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");

// AT-SPI's state bits and roles that matter here.
constexpr int kStateActive = 1;
constexpr int kStateEditable = 7;
constexpr int kStateFocused = 12;
// An object with this bit is not descended into: its children stay unvisited.
constexpr int kStateManagesDescendants = 31;
// Toolkits that say "editable" of every text field mark the read-only ones with this as well.
constexpr int kStateReadOnly = 43;
// Compared with GetRole's reply in isPasswordField.
constexpr uint kRolePasswordText = 40;

// An accessible object as AT-SPI addresses it, by owning bus name plus object path; equality
// compares both, which isSameObject relies on.
struct ObjectRef {
    QString service;
    QString path;
    bool operator==(const ObjectRef&) const = default;
};

// A thin wrapper over one connection for AT-SPI calls. Each call blocks for up to kTimeoutMs, and
// a time-out or no-reply error sets a flag that stays set for the life of this Bus; focusedField
// reads it to stop walking.
class Bus {
public:
    explicit Bus(QDBusConnection connection) : m_connection(std::move(connection)) {}

    std::optional<QList<QVariant>> call(const ObjectRef& object, const QString& interface, const QString& method,
                                        const QList<QVariant>& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = m_connection.call(message, QDBus::Block, AtspiAccessibleText::kTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            // Only these two errors mark a hang; any other error just fails this one call.
            if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
                m_stalled = true;
            return std::nullopt;
        }
        return reply.arguments();
    }

    // A call went unanswered within the time-out: the app hangs, and asking it more only waits.
    bool stalled() const { return m_stalled; }

    // GetChildren answers with an array of (bus name, object path) pairs; a failed call or an
    // unexpected reply type gives an empty list, the same as a leaf.
    std::vector<ObjectRef> children(const ObjectRef& object) const
    {
        std::vector<ObjectRef> out;
        const std::optional<QList<QVariant>> reply = call(object, kAccessible, QStringLiteral("GetChildren"));
        if (!reply || reply->isEmpty() || !reply->first().canConvert<QDBusArgument>())
            return out;
        const QDBusArgument arg = reply->first().value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            QString service;
            QDBusObjectPath path;
            arg.beginStructure();
            arg >> service >> path;
            arg.endStructure();
            out.push_back({service, path.path()});
        }
        arg.endArray();
        return out;
    }

    // The state bits; none when the object does not answer.
    std::optional<std::vector<uint>> state(const ObjectRef& object) const
    {
        const std::optional<QList<QVariant>> reply = call(object, kAccessible, QStringLiteral("GetState"));
        if (!reply || reply->isEmpty())
            return std::nullopt;
        std::vector<uint> words;
        const QVariant& value = reply->first();
        // States usually arrive as a D-Bus array argument; the other branch takes a reply already
        // turned into a plain variant list.
        if (value.canConvert<QDBusArgument>()) {
            const QDBusArgument arg = value.value<QDBusArgument>();
            arg.beginArray();
            while (!arg.atEnd()) {
                uint word = 0;
                arg >> word;
                words.push_back(word);
            }
            arg.endArray();
        } else {
            for (const QVariant& word : value.toList())
                words.push_back(word.toUInt());
        }
        return words;
    }

    // The state is a bit set split into 32-bit words: bit 43 is bit 11 of word 1. A bit beyond the
    // words sent reads as unset.
    static bool has(const std::vector<uint>& state, int bit)
    {
        const size_t word = size_t(bit / 32);
        return word < state.size() && (state[word] & (1u << (bit % 32)));
    }

    // A failed call yields nullopt, which compares unequal to any role.
    std::optional<uint> role(const ObjectRef& object) const
    {
        const std::optional<QList<QVariant>> reply = call(object, kAccessible, QStringLiteral("GetRole"));
        if (!reply || reply->isEmpty())
            return std::nullopt;
        return reply->first().toUInt();
    }

    QStringList interfaces(const ObjectRef& object) const
    {
        const std::optional<QList<QVariant>> reply = call(object, kAccessible, QStringLiteral("GetInterfaces"));
        // A failed call gives an empty list, so any contains() check on it is false.
        return reply && !reply->isEmpty() ? reply->first().toStringList() : QStringList();
    }

    // Asks the bus daemon which process owns a connection name. It bypasses call(), so a time-out
    // here never marks the bus as stalled.
    std::optional<uint> processOf(const QString& service) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        message << service;
        const QDBusMessage reply = m_connection.call(message, QDBus::Block, AtspiAccessibleText::kTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().first().toUInt();
    }

private:
    QDBusConnection m_connection;
    mutable bool m_stalled = false;
};

// UTF-16 index of code point `offset` in `text`, clamped to its end.
int utf16Index(const QString& text, int offset)
{
    // Walks code points, stepping two units over a valid surrogate pair and one otherwise, so a
    // lone surrogate counts as one code point. In "a", an emoji stored as a surrogate pair, then
    // "b", offset 2 gives index 3.
    int i = 0;
    for (int n = 0; n < offset && i < text.size(); ++n)
        i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return i;
}

// Code point offset of UTF-16 index `index` in `text`.
int codePointOffset(const QString& text, int index)
{
    // The reverse walk: index 3 in the same text gives 2. An index inside a pair rounds up, so
    // index 2 also gives 2.
    int n = 0;
    for (int i = 0; i < index && i < text.size(); ++n)
        i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return n;
}

// A focused AT-SPI text object, read and edited with blocking calls on its own Bus. Every range it
// exposes or takes is in UTF-16 indexes of the whole text; toBus and fromBus convert at the bus
// boundary.
class AtspiField final : public AccessibleTextField {
public:
    // `utf16Offsets`: the app counts offsets in UTF-16 units, not in code points as AT-SPI says.
    AtspiField(QDBusConnection connection, ObjectRef object, bool utf16Offsets)
        : m_bus(std::move(connection)), m_object(std::move(object)), m_utf16Offsets(utf16Offsets)
    {
    }

    // The whole text is fetched first because offset conversion needs it, and the selection is
    // then cut from that same copy.
    std::optional<QString> selectedText() override
    {
        const std::optional<QString> whole = wholeText();
        const std::optional<TextRange> range = whole ? selectedRangeIn(*whole) : std::nullopt;
        if (!range)
            return std::nullopt;
        return whole->mid(range->location, range->length);
    }

    std::optional<QString> wholeText() override
    {
        // GetText from 0 to -1 asks for the whole text; a reply that is not a string counts as no
        // text.
        const std::optional<QList<QVariant>> reply = m_bus.call(m_object, kText, QStringLiteral("GetText"), {0, -1});
        if (!reply || reply->isEmpty() || reply->first().userType() != QMetaType::QString)
            return std::nullopt;
        return reply->first().toString();
    }

    std::optional<TextRange> selectedRange() override
    {
        const std::optional<QString> whole = wholeText();
        return whole ? selectedRangeIn(*whole) : std::nullopt;
    }

    // A failed role call compares unequal, so an unreachable field counts as not a password field.
    bool isPasswordField() override { return m_bus.role(m_object) == kRolePasswordText; }

    bool isEditable() override
    {
        const std::optional<std::vector<uint>> state = m_bus.state(m_object);
        // Editable needs all three at once: the editable bit, no read-only bit, and the
        // EditableText interface. A failed state call means not editable.
        return state && Bus::has(*state, kStateEditable) && !Bus::has(*state, kStateReadOnly)
               && m_bus.interfaces(m_object).contains(kEditableText);
    }

    bool replace(const TextRange& range, const QString& text) override
    {
        const std::optional<QString> whole = wholeText();
        if (!whole)
            return false;
        // Both ends are converted against one fetch of the whole text, and the insert goes at the
        // same start as the delete.
        const int start = toBus(*whole, range.location);
        const int end = toBus(*whole, range.location + range.length);
        // An empty range skips DeleteText and only inserts at its start.
        if (end > start) {
            const std::optional<QList<QVariant>> deleted = m_bus.call(m_object, kEditableText, QStringLiteral("DeleteText"), {start, end});
            if (!deleted || deleted->isEmpty() || !deleted->first().toBool())
                return false;
        }
        // Replacing with empty text is a pure delete, which succeeds once DeleteText did.
        if (text.isEmpty())
            return true;
        const std::optional<QList<QVariant>> inserted =
            m_bus.call(m_object, kEditableText, QStringLiteral("InsertText"), {start, text, toBus(text, int(text.size()))});
        return inserted && !inserted->isEmpty() && inserted->first().toBool();
    }

    bool isSameObject(const AccessibleTextField& other) const override
    {
        // A field from another implementation is never the same object.
        const auto* field = dynamic_cast<const AtspiField*>(&other);
        return field && field->m_object == m_object;
    }

private:
    // toBus turns a UTF-16 index into the bus's units and fromBus does the reverse; both pass the
    // value through unchanged for Qt apps.
    int toBus(const QString& text, int index) const { return m_utf16Offsets ? index : codePointOffset(text, index); }
    int fromBus(const QString& text, int offset) const { return m_utf16Offsets ? offset : utf16Index(text, offset); }

    std::optional<TextRange> selectedRangeIn(const QString& whole)
    {
        // A selection count below 1 means nothing is selected, so the caret stands in as an empty
        // range.
        const std::optional<QList<QVariant>> count = m_bus.call(m_object, kText, QStringLiteral("GetNSelections"));
        if (!count || count->isEmpty())
            return std::nullopt;
        if (count->first().toInt() < 1) {
            // A caret alone: a range of length 0 where it stands.
            const std::optional<QList<QVariant>> caret = m_bus.call(m_object, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                                    QStringLiteral("Get"), {kText, QStringLiteral("CaretOffset")});
            int offset = 0;
            // The property arrives wrapped in a D-Bus variant; a failed read leaves the caret at
            // 0.
            if (caret && !caret->isEmpty())
                offset = qvariant_cast<QDBusVariant>(caret->first()).variant().toInt();
            return TextRange{fromBus(whole, offset), 0};
        }
        // Only the first selection is used, and its two ends are put in order before conversion.
        const std::optional<QList<QVariant>> selection = m_bus.call(m_object, kText, QStringLiteral("GetSelection"), {0});
        if (!selection || selection->size() < 2)
            return std::nullopt;
        const int start = std::min(selection->at(0).toInt(), selection->at(1).toInt());
        const int end = std::max(selection->at(0).toInt(), selection->at(1).toInt());
        // A negative start gives no range.
        if (start < 0)
            return std::nullopt;
        const int from = fromBus(whole, start);
        // Each end is converted on its own so the length comes out in UTF-16 units: code points 1
        // to 2 over "a", an emoji, "b" become index 1 with length 2.
        return TextRange{from, fromBus(whole, end) - from};
    }

    Bus m_bus;
    ObjectRef m_object;
    bool m_utf16Offsets;
};

} // namespace

// Session bus availability is read once here; connection() consults only this flag later.
AtspiAccessibleText::AtspiAccessibleText(const SessionBus& bus) : m_hasSessionBus(bool(bus.availability())) {}

std::optional<QDBusConnection> AtspiAccessibleText::connection()
{
    // The cached connection is reused while it stays connected; a dropped one makes the address be
    // asked again.
    if (m_bus && m_bus->isConnected())
        return m_bus;
    if (!m_hasSessionBus)
        return std::nullopt;
    // The accessibility bus is separate from the session bus; its address is asked from
    // org.a11y.Bus over the session bus.
    QDBusMessage get = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QString address = reply.arguments().first().toString();
    if (address.isEmpty())
        return std::nullopt;
    // Each new connection gets a fresh name, because Qt hands back a connection already open under
    // the same name.
    static int made = 0;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("pelko-a11y-%1").arg(++made));
    if (!bus.isConnected())
        return std::nullopt;
    m_bus = bus;
    return m_bus;
}

std::unique_ptr<AccessibleTextField> AtspiAccessibleText::focusedField(qint64 pid)
{
    const std::optional<QDBusConnection> connection = this->connection();
    // A pid of zero or below never names an app.
    if (!connection || pid <= 0)
        return nullptr;
    const Bus bus(*connection);
    const ObjectRef registry{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
    std::optional<ObjectRef> app;
    // The registry root's children are the registered applications; the first whose bus name
    // belongs to pid is taken.
    for (const ObjectRef& child : bus.children(registry))
        if (bus.processOf(child.service) == uint(pid)) {
            app = child;
            break;
        }
    if (!app)
        return nullptr;
    // Qt's bridge counts text offsets in UTF-16 units, where AT-SPI (and GTK) count code points.
    const std::optional<QList<QVariant>> toolkit =
        bus.call(*app, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.a11y.atspi.Application"), QStringLiteral("ToolkitName")});
    // Only a ToolkitName of exactly "Qt" switches to UTF-16 offsets; a failed read means code
    // points.
    const bool utf16Offsets = toolkit && !toolkit->isEmpty()
                              && qvariant_cast<QDBusVariant>(toolkit->first()).variant().toString() == QLatin1String("Qt");

    const std::vector<ObjectRef> windows = bus.children(*app);
    // A hang while listing the windows ends the search before any state call.
    if (bus.stalled())
        return nullptr;
    std::vector<ObjectRef> pending;
    // Active windows are searched first; if none reports itself active, every window is searched.
    for (const ObjectRef& window : windows) {
        const std::optional<std::vector<uint>> state = bus.state(window);
        if (state && Bus::has(*state, kStateActive))
            pending.push_back(window);
    }
    if (pending.empty())
        pending = windows;
    // asked counts the objects visited and caps the walk at kMaxWalk, bounding how long the caller
    // blocks on a large tree.
    int asked = 0;
    while (!pending.empty() && asked < kMaxWalk && !bus.stalled()) {
        // Popping from the back makes pending a stack, so the last active window is searched
        // first.
        const ObjectRef object = pending.back();
        pending.pop_back();
        ++asked;
        const std::optional<std::vector<uint>> state = bus.state(object);
        // An object that reports no state is skipped together with its subtree.
        if (!state)
            continue;
        // The first focused object ends the search, field or not: focus on something without the
        // Text interface gives no field rather than a further search.
        if (Bus::has(*state, kStateFocused)) {
            if (!bus.interfaces(object).contains(kText))
                return nullptr;
            return std::make_unique<AtspiField>(*connection, object, utf16Offsets);
        }
        // An object that manages its descendants has its subtree skipped.
        if (Bus::has(*state, kStateManagesDescendants))
            continue;
        std::vector<ObjectRef> children = bus.children(object);
        // Depth first in the children's order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(*it);
    }
    // Reached when the walk is exhausted, capped or stalled: no field.
    return nullptr;
}

bool AtspiAccessibleText::isRunning(qint64 pid) const
{
    // Signal 0 only probes: success, or EPERM for a process owned by another user, both mean the
    // pid exists.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace pelko
