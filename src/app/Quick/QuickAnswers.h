#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class Clock;
class Dictionary;
class QuickServices;
class URLShortener;
class Volume;
struct SearchEnvironment;

// What the quick answers read and call: the search environment (preferences, commands,
// quicklinks, the desktop that copies, pastes, hides and opens), the clock, the other
// subsystems' services, the dictionary and the link shortener. References must outlive the rows,
// whose actions keep pointers to them.
struct QuickEnvironment {
    const SearchEnvironment& search;
    Clock& clock;
    QuickServices& services;
    QString configFolder{};                // where the inbox file lives
    QString homeFolder{};                  // for folder names and the "~" in shown paths
    const Dictionary* dictionary = nullptr; // absent: no definition rows
    URLShortener* shortener = nullptr;      // absent: no shortening rows
    Volume* volume = nullptr;               // absent: the volume row reports that nothing answered
};

// The answer rows for the text typed in the root mode: one fixed order of cheap recognisers,
// each refusing at once unless its text parses. Keeps no state between calls.
namespace QuickAnswers {

struct Answers {
    std::vector<ResultItem> rows;     // above the root search rows
    std::vector<ResultItem> trailing; // after them: at most the assistant row
};

Answers answers(const QString& query, const QuickEnvironment& env);

// Whether a value is a secret (a generated password or PIN): it is then copied with the
// password-manager hint, so that clipboard histories leave it out.
enum class Secrecy { plain, concealed };

// A row whose Return copies the value and hides the palette, and whose alternate action pastes
// it into the app that was in front.
ResultItem copyItem(const QString& id, const QString& title, const QString& subtitle, const QString& symbol,
                    const QString& value, const QuickEnvironment& env, Secrecy secrecy = Secrecy::plain);
// The copy and paste actions of the value rows; a refused copy keeps the palette open on its reason.
void copyValue(const QString& value, const QuickEnvironment& env, Secrecy secrecy = Secrecy::plain);
void pasteValue(const QString& value, const QuickEnvironment& env, Secrecy secrecy = Secrecy::plain);

// The word or phrase a definition question asks about ("define gamut?", "cat meaning").
std::optional<QString> definitionTarget(const QString& trimmed);
// The dictionary's entry for the target as one line, with Return opening the word in the
// dictionary app and the alternate action copying the line; none when no dictionary knows it.
std::optional<ResultItem> definitionRow(const QString& target, const QuickEnvironment& env);

} // namespace QuickAnswers

} // namespace pelko
