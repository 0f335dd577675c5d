#pragma once

#include "app/Model/ResultItem.h"
#include "app/Quick/LookupTable.h"
#include "app/Search/SearchSources.h"
#include "core/calc/EmojiIndex.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pelko {

class Preferences;
class UsageStore;

// The emoji the user pinned to the top of the emoji list ("emojiPins", newest first). Read
// afresh every time.
namespace EmojiPins {
constexpr const char* kKey = "emojiPins";
QStringList all(const Preferences& prefs);
// Pins the emoji at the front, or unpins it when it is pinned.
void toggle(Preferences& prefs, const QString& character);
} // namespace EmojiPins

// The rows of the emoji list: Return pastes the emoji, the alternate action copies it, and the
// actions pin it or paste it in a skin tone.
namespace EmojiResults {
ResultItem item(const EmojiEntry& entry, const SearchEnvironment& env);
// Search hits (at most 40), pinned ones first.
std::vector<ResultItem> items(const QString& query, const SearchEnvironment& env);
// The empty field: pins, then the most used emoji (until 24 rows), then faces while 11 rows or fewer.
std::vector<ResultItem> browse(const SearchEnvironment& env);
} // namespace EmojiResults

// The emoji rows as root search and the item catalogue read them.
class EmojiRowSource final : public EmojiSource {
public:
    explicit EmojiRowSource(const SearchEnvironment& env) : m_env(env) {}
    std::vector<Hit> search(const QString& query, int limit) override;
    std::optional<ResultItem> item(const QString& character) override;
    // Searches only once the emoji names are built (see LookupTable.h).
    void useTables(TableReady ready) { m_ready = std::move(ready); }

private:
    const SearchEnvironment& m_env;
    TableReady m_ready;
};

} // namespace pelko
