#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace pelko {

class Preferences;

// One of the settings window's thirteen pages. Its raw value is what any part of the app writes
// to "settingsTab" before it opens the window; raw values compare with letter case. Titles,
// summaries and group headings are read through the translation tables on every call, so they
// follow a change of interface language; raw values and symbols never change.
class SettingsPage {
public:
    // In sidebar order.
    enum Kind {
        general,
        appearance,
        search,
        hotkeys,
        features,
        assistant,
        clipboard,
        snippets,
        extras,
        permissions,
        commands,
        usage,
        data,
    };
    static constexpr int kCount = data + 1;

    // The user-defaults key that holds the raw value of the page to show.
    static constexpr const char* kTabKey = "settingsTab";

    constexpr SettingsPage(Kind kind) : m_kind(kind) {} // NOLINT: implicit, so that `SettingsPage page = SettingsPage::search` reads plainly

    // Exactly the thirteen raw values; anything else ("Search", "search ", "") is no page.
    static std::optional<SettingsPage> fromRawValue(const QString& rawValue);
    static const std::array<SettingsPage, kCount>& allCases();

    // The page "settingsTab" names, or General when it names none (the stored text is left as it is).
    static SettingsPage current(const Preferences& prefs);

    Kind kind() const { return m_kind; }
    QString rawValue() const;
    QString id() const { return rawValue(); }
    QString title() const;
    QString summary() const;
    // A symbol name of the app's symbol table, not translated.
    QString symbol() const;

    // The sidebar's three groups with their translated headings.
    struct Group {
        QString heading;
        std::vector<SettingsPage> pages;
    };
    static std::vector<Group> sidebarGroups();

    bool operator==(const SettingsPage&) const = default;

private:
    Kind m_kind;
};

} // namespace pelko
