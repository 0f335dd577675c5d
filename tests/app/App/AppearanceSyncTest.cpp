/*
 * Tests AppearanceSync. It checks which appearance install() sets from the "appearance" preference
 * and the desktop colour scheme. It also checks that later changes set the appearance again only
 * when the chosen appearance changes, and that applyAlways sets it regardless. Each Harness
 * records, in order, every appearance the sync hands to its callback, so a test compares the whole
 * history.
 */
#include "app/App/AppearanceSync.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeDesktopColorScheme.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace pelko {
namespace {

struct Harness {
    Preferences preferences;
    FakeDesktopColorScheme desktop;
    std::vector<Appearance> set;
    // The sync is declared last, so preferences and desktop are already constructed when it is
    // initialised with them.
    AppearanceSync sync{preferences, desktop, [this](Appearance a) { set.push_back(a); }};
};

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

TEST(AppearanceSync, ChoosesFromTheSettingAndTheDesktopScheme)
{
    struct Case {
        std::optional<QString> setting;
        ColorScheme desktop;
        std::vector<Appearance> expected; // what install() sets
    };
    // The table shows the rule. Only the exact lowercase "light" or "dark" forces an appearance.
    // Absent, "system" or any other string follows the desktop, and a desktop with no preference
    // then makes install() set nothing.
    const Case cases[] = {
        {std::nullopt, ColorScheme::NoPreference, {}},
        {QStringLiteral("system"), ColorScheme::NoPreference, {}},
        {QStringLiteral("light"), ColorScheme::NoPreference, {Appearance::Light}},
        {QStringLiteral("dark"), ColorScheme::NoPreference, {Appearance::Dark}},
        {QStringLiteral("Dark"), ColorScheme::NoPreference, {}}, // not "dark": system
        {QStringLiteral("Dark"), ColorScheme::Dark, {Appearance::Dark}},
        {std::nullopt, ColorScheme::Dark, {Appearance::Dark}},
        {std::nullopt, ColorScheme::Light, {Appearance::Light}},
        {QStringLiteral("light"), ColorScheme::Dark, {Appearance::Light}},
        {QStringLiteral("dark"), ColorScheme::Light, {Appearance::Dark}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.value_or(QStringLiteral("<absent>")).toStdString());
        Harness h;
        if (c.setting)
            h.preferences.setString(QStringLiteral("appearance"), *c.setting);
        h.desktop.set(c.desktop);
        h.sync.install();
        EXPECT_EQ(h.set, c.expected);
    }
    // A value of the wrong type is read as System rather than rejected.
    Harness wrongType;
    wrongType.preferences.setBool(QStringLiteral("appearance"), true);
    EXPECT_EQ(chosenAppearance(wrongType.preferences), Appearance::System);
}

TEST(AppearanceSync, SetsTheAppearanceOnlyWhenItChanges)
{
    Harness h;
    h.preferences.setString(QStringLiteral("appearance"), QStringLiteral("dark"));
    h.sync.install();
    ASSERT_EQ(h.set, (std::vector<Appearance>{Appearance::Dark}));

    // Other keys change often; the appearance is not set again for them.
    h.preferences.setInt(QStringLiteral("windowX"), 10);
    h.preferences.setInt(QStringLiteral("windowX"), 20);
    settle();
    EXPECT_EQ(h.set, (std::vector<Appearance>{Appearance::Dark}));

    // System is recorded here even though the desktop has no preference, because the choice
    // changed from Dark. install() in the same state records nothing.
    h.preferences.setString(QStringLiteral("appearance"), QStringLiteral("system"));
    settle();
    EXPECT_EQ(h.set, (std::vector<Appearance>{Appearance::Dark, Appearance::System}));

    // Under "system" the desktop's scheme is followed as it changes.
    h.desktop.set(ColorScheme::Dark);
    settle();
    h.desktop.set(ColorScheme::Light);
    settle();
    EXPECT_EQ(h.set, (std::vector<Appearance>{Appearance::Dark, Appearance::System, Appearance::Dark, Appearance::Light}));

    // The unconditional form sets it even when nothing changed.
    h.sync.applyAlways();
    EXPECT_EQ(h.set.back(), Appearance::Light);
    EXPECT_EQ(h.set.size(), 5u);
}

} // namespace
} // namespace pelko
