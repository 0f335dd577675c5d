/*
 * Lists the app's named global shortcuts and finds display texts that more than one of them share.
 * named() gathers title and name pairs for the fixed app actions, the window positions and the
 * customised items. current() looks each name up in the registrar and records its display text; if
 * the registrar reports the name as taken, it adds a second entry titled for another program.
 * conflicts() then groups the entries by display text and sorts the groups for display.
 */
#include "app/Hotkeys/HotkeyConflicts.h"

#include "app/Hotkeys/Hotkeys.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/storage/Customizations.h"

#include <algorithm>
#include <map>

namespace pelko::HotkeyConflicts {

namespace {

// Plain comparison of the characters after canonical normalisation, never the user's locale.
bool before(const QString& a, const QString& b)
{
    // NFC makes the composed and decomposed forms of a letter compare equal. The comparison then
    // goes by UTF-16 code units, so "B" sorts before "a".
    return a.normalized(QString::NormalizationForm_C) < b.normalized(QString::NormalizationForm_C);
}

QString windowTitle(const QString& position)
{
    static const std::map<QString, QString> titles = {
        {QStringLiteral("leftHalf"), QStringLiteral("Left Half")},
        {QStringLiteral("rightHalf"), QStringLiteral("Right Half")},
        {QStringLiteral("topHalf"), QStringLiteral("Top Half")},
        {QStringLiteral("bottomHalf"), QStringLiteral("Bottom Half")},
        {QStringLiteral("topLeft"), QStringLiteral("Top Left Quarter")},
        {QStringLiteral("topRight"), QStringLiteral("Top Right Quarter")},
        {QStringLiteral("bottomLeft"), QStringLiteral("Bottom Left Quarter")},
        {QStringLiteral("bottomRight"), QStringLiteral("Bottom Right Quarter")},
        {QStringLiteral("leftThird"), QStringLiteral("Left Third")},
        {QStringLiteral("centerThird"), QStringLiteral("Center Third")},
        {QStringLiteral("rightThird"), QStringLiteral("Right Third")},
        {QStringLiteral("leftTwoThirds"), QStringLiteral("Left Two Thirds")},
        {QStringLiteral("rightTwoThirds"), QStringLiteral("Right Two Thirds")},
        {QStringLiteral("maximize"), QStringLiteral("Maximize")},
        {QStringLiteral("center"), QStringLiteral("Center")},
        {QStringLiteral("nextDisplay"), QStringLiteral("Move to Next Display")},
    };
    const auto it = titles.find(position);
    // A position with no entry in the table is shown by its raw key.
    return it == titles.end() ? position : it->second;
}

} // namespace

QString anotherProgramTitle()
{
    return QStringLiteral("Another program");
}

std::vector<Binding> named(const Customizations* customizations)
{
    std::vector<Binding> bindings = {
        {QStringLiteral("Toggle Pelko"), QStringLiteral("togglePalette")},
        {QStringLiteral("Clipboard History"), QStringLiteral("clipboardHistory")},
        {QStringLiteral("Snippets"), QStringLiteral("snippets")},
        {QStringLiteral("Search Menu Items"), QStringLiteral("menuSearch")},
        {QStringLiteral("Dictate"), QStringLiteral("dictation")},
        {QStringLiteral("Next window of the front app"), QStringLiteral("cycleWindows")},
        {QStringLiteral("Search the selected text"), QStringLiteral("searchSelection")},
        {QStringLiteral("Privacy Mode"), QStringLiteral("privacyMode")},
    };
    // Window bindings follow the fixed actions, and customised items come last, each named "item."
    // followed by its key.
    for (const Hotkeys::WindowBinding& binding : Hotkeys::windowBindings())
        bindings.push_back({windowTitle(binding.position), binding.name});
    if (customizations)
        for (const Customizations::HotkeyItem& item : customizations->hotkeyItems())
            bindings.push_back({item.title, QStringLiteral("item.") + item.itemKey});
    return bindings;
}

std::vector<Conflict> conflicts(const std::vector<std::pair<QString, QString>>& bindings)
{
    // Entries are grouped on the exact display text, and groups keep the order in which each text
    // first appeared.
    std::vector<std::pair<QString, QStringList>> groups; // display text -> titles, in input order
    for (const auto& [title, shortcut] : bindings) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == shortcut; });
        if (it == groups.end())
            groups.push_back({shortcut, {title}});
        else
            it->second << title;
    }
    std::vector<Conflict> result;
    for (auto& [shortcut, titles] : groups) {
        // A text bound to only one title is not a conflict.
        if (titles.size() < 2)
            continue;
        // The stable sort keeps input order for titles that are equal after normalisation.
        std::stable_sort(titles.begin(), titles.end(), before);
        result.push_back({shortcut, titles});
    }
    // For example, [("A", "Ctrl+K"), ("B", "Ctrl+J"), ("C", "Ctrl+K")] yields a single conflict:
    // Ctrl+K with A and C.
    std::stable_sort(result.begin(), result.end(),
                     [](const Conflict& a, const Conflict& b) { return before(a.shortcut, b.shortcut); });
    return result;
}

std::vector<Conflict> current(const ShortcutRegistrar& registrar, const Customizations* customizations)
{
    std::vector<std::pair<QString, QString>> recorded;
    const std::vector<QString> taken = registrar.takenNames();
    for (const Binding& binding : named(customizations)) {
        const std::optional<KeyCombination> shortcut = registrar.shortcut(binding.name);
        // A name with no shortcut is skipped.
        if (!shortcut)
            continue;
        recorded.push_back({binding.title, shortcut->displayText()});
        // A taken name adds an entry titled for another program with the same text. So "X" on
        // Ctrl+K, if taken, gives the conflict Ctrl+K with "Another program" and "X", even when
        // nothing else in the app uses Ctrl+K.
        if (std::find(taken.begin(), taken.end(), binding.name) != taken.end())
            recorded.push_back({anotherProgramTitle(), shortcut->displayText()});
    }
    return conflicts(recorded);
}

} // namespace pelko::HotkeyConflicts
