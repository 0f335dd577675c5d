#pragma once

#include <cstddef>

namespace pelko::EmojiData {

// Tables generated at build time from the system's Unicode Character Database (see
// scripts/generate-emoji-catalogue.py); read them through EmojiIndex and EmojiTones.

// A code point with the Emoji property and a character name, in code-point order.
struct Record {
    char32_t code;
    bool presentation; // has Emoji_Presentation
    const char* name;  // display name: "Grinning Face"
    const char* lower; // the same in lower case
};
extern const Record kRecords[];
extern const std::size_t kRecordCount;

// Closed ranges of code points with Emoji_Modifier_Base, ascending.
struct Range {
    char32_t first;
    char32_t last;
};
extern const Range kModifierBases[];
extern const std::size_t kModifierBaseCount;

} // namespace pelko::EmojiData
