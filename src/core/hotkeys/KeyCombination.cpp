/*
 * Converts a key combination to and from its stored text and builds the text shown to the user.
 * Both outputs list the modifiers in the order of kModifierNames, then the key, joined with '+'.
 * fromStorageText() reads that form back, ignoring case and blanks around each part.
 */
#include "core/hotkeys/KeyCombination.h"

#include <QHash>
#include <QStringList>

namespace pelko {

namespace {

struct ModifierName {
    KeyCombination::Modifier modifier;
    const char* name;
};

// The order of this table sets the modifier order in both the stored and the shown text.
constexpr ModifierName kModifierNames[] = {
    {KeyCombination::Shift, "Shift"},
    {KeyCombination::Ctrl, "Ctrl"},
    {KeyCombination::Alt, "Alt"},
    {KeyCombination::Super, "Super"},
};

QString keycap(const QString& key)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("space"), QStringLiteral("Space")},   {QStringLiteral("Return"), QStringLiteral("↵")},
        {QStringLiteral("Left"), QStringLiteral("←")},        {QStringLiteral("Right"), QStringLiteral("→")},
        {QStringLiteral("Up"), QStringLiteral("↑")},          {QStringLiteral("Down"), QStringLiteral("↓")},
        {QStringLiteral("Escape"), QStringLiteral("Esc")},    {QStringLiteral("BackSpace"), QStringLiteral("⌫")},
        {QStringLiteral("Tab"), QStringLiteral("Tab")},       {QStringLiteral("comma"), QStringLiteral(",")},
        {QStringLiteral("period"), QStringLiteral(".")},      {QStringLiteral("slash"), QStringLiteral("/")},
        {QStringLiteral("minus"), QStringLiteral("-")},       {QStringLiteral("equal"), QStringLiteral("=")},
        {QStringLiteral("semicolon"), QStringLiteral(";")},   {QStringLiteral("apostrophe"), QStringLiteral("'")},
        {QStringLiteral("grave"), QStringLiteral("`")},       {QStringLiteral("backslash"), QStringLiteral("\\")},
        {QStringLiteral("bracketleft"), QStringLiteral("[")}, {QStringLiteral("bracketright"), QStringLiteral("]")},
    };
    if (const auto it = names.constFind(key); it != names.constEnd())
        return *it;
    // Single-character names are capitalized ("v" shows as "V"); longer names missing from the
    // table, such as "F18", show unchanged.
    if (key.size() == 1)
        return key.toUpper();
    return key;
}

} // namespace

QString KeyCombination::toStorageText() const
{
    QStringList parts;
    for (const ModifierName& m : kModifierNames)
        if (modifiers & m.modifier)
            parts << QString::fromLatin1(m.name);
    // The key is appended as it stands, so the result parses back through fromStorageText() to the
    // same combination.
    parts << key;
    return parts.join(QLatin1Char('+'));
}

std::optional<KeyCombination> KeyCombination::fromStorageText(const QString& text)
{
    // The key itself may be "plus"; a literal '+' never appears in a keysym name.
    const QStringList parts = text.split(QLatin1Char('+'));
    // Empty text splits into one empty part and is refused, as is a trailing "+" such as "Ctrl+".
    if (parts.isEmpty() || parts.last().trimmed().isEmpty())
        return std::nullopt;
    KeyCombination combination;
    combination.key = parts.last().trimmed();
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        bool known = false;
        for (const ModifierName& m : kModifierNames) {
            // "ctrl + ALT+v" gives Ctrl|Alt with key "v"; a repeated modifier just sets the same
            // bit again.
            if (part.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) {
                combination.modifiers |= m.modifier;
                known = true;
            }
        }
        // One unknown part, such as "Hyper+v", rejects the whole text.
        if (!known)
            return std::nullopt;
    }
    return combination;
}

QString KeyCombination::displayText() const
{
    QStringList parts;
    for (const ModifierName& m : kModifierNames)
        if (modifiers & m.modifier)
            parts << QString::fromLatin1(m.name);
    parts << keycap(key);
    return parts.join(QLatin1Char('+'));
}

} // namespace pelko
