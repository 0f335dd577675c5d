/*
 * Adds skin tones to emoji using the generated Emoji_Modifier_Base ranges. supportsTone() looks
 * only at the first code point, and apply() rewrites the slot right after it.
 */
#include "core/calc/EmojiTones.h"

#include "core/calc/EmojiData.h"

#include <algorithm>

namespace pelko::EmojiTones {

namespace {

bool isModifierBase(char32_t c)
{
    const EmojiData::Range* end = EmojiData::kModifierBases + EmojiData::kModifierBaseCount;
    // lower_bound on the range ends finds the first range that ends at or after c. c is a base
    // only if that range also starts at or before c; a c in the gap between two ranges lands on
    // the later range and fails that test.
    const auto* it = std::lower_bound(EmojiData::kModifierBases, end, c,
                                      [](const EmojiData::Range& r, char32_t x) { return r.last < x; });
    return it != end && it->first <= c;
}

} // namespace

const std::vector<std::pair<QString, char32_t>>& modifiers()
{
    static const std::vector<std::pair<QString, char32_t>> list{
        {QStringLiteral("light"), 0x1F3FB},  {QStringLiteral("medium-light"), 0x1F3FC}, {QStringLiteral("medium"), 0x1F3FD},
        {QStringLiteral("medium-dark"), 0x1F3FE}, {QStringLiteral("dark"), 0x1F3FF},
    };
    return list;
}

bool supportsTone(const QString& emoji)
{
    if (emoji.isEmpty())
        return false;
    return isModifierBase(emoji.toUcs4().front());
}

QString apply(char32_t modifier, const QString& emoji)
{
    if (!supportsTone(emoji) || modifier > 0x10FFFF || (modifier >= 0xD800 && modifier <= 0xDFFF))
        return emoji;
    QList<uint> scalars = emoji.toUcs4();
    // A tone or U+FE0F already at index 1 is replaced, not stacked: B U+FE0F with the medium tone
    // becomes B U+1F3FD.
    if (scalars.size() >= 2 && ((scalars[1] >= 0x1F3FB && scalars[1] <= 0x1F3FF) || scalars[1] == 0xFE0F))
        scalars.removeAt(1);
    scalars.insert(1, modifier);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(scalars.constData()), scalars.size());
}

} // namespace pelko::EmojiTones
