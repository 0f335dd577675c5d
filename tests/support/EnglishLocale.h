#pragma once

#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace pelko::test {

// A fixture whose cases run with English (United States) as the system's language and an empty
// in-memory preferences store for the stored one; both are put back after each case, so that no
// language leaks into the next.
class EnglishLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Localization::usePreferences(&prefs);
    }
    void TearDown() override
    {
        Localization::usePreferences(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    Preferences prefs;
};

} // namespace pelko::test
