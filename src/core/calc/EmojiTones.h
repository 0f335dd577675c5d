#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace pelko::EmojiTones {

// The five skin-tone modifiers, lightest first: ("light", U+1F3FB) ... ("dark", U+1F3FF).
const std::vector<std::pair<QString, char32_t>>& modifiers();

// True when the first code point of the emoji takes a skin tone (Emoji_Modifier_Base).
bool supportsTone(const QString& emoji);

// The emoji with `modifier` right after its first code point, replacing an earlier tone or
// presentation selector there; the emoji unchanged when it takes no tone or the modifier is no
// Unicode scalar value.
QString apply(char32_t modifier, const QString& emoji);

} // namespace pelko::EmojiTones
