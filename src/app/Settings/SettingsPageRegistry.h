#pragma once

#include "core/settings/SettingsPage.h"

#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace pelko {

class Preferences;

// What a settings page is built from: it reads its settings when it is made and acts on every
// change at once; nothing is saved when the page is left.
struct SettingsPageContext {
    Preferences& prefs;
};

// The settings pages the window can show, by page. Each page's own part of the app adds its
// factory with one line (AppShell::plugSettingsPages); a page without one shows its header over
// an empty body.
class SettingsPageRegistry {
public:
    using Factory = std::function<std::unique_ptr<QWidget>(const SettingsPageContext& context)>;

    void add(SettingsPage page, Factory factory) { m_factories[page.kind()] = std::move(factory); }
    // The page's factory, or null when none was added.
    const Factory* find(SettingsPage page) const
    {
        const auto it = m_factories.find(page.kind());
        return it == m_factories.end() ? nullptr : &it->second;
    }

private:
    std::map<SettingsPage::Kind, Factory> m_factories;
};

} // namespace pelko
