/*
 * Checks how a desktop entry's category list becomes the one title it is shown under, and how
 * titles sort. The cases show main categories mapping to named groups, a more specific category
 * such as Audio or Video narrowing AudioVideo, unknown names being reworded, and blank or empty
 * lists giving Other.
 */
#include "core/apps/AppCategories.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pelko;

TEST(AppCategories, MainCategoriesFallbackAndOther)
{
    struct Case {
        QStringList categories;
        QString title;
    };
    const std::vector<Case> cases = {
        {{"GTK", "Development", "IDE"}, "Developer Tools"},
        {{"AudioVideo", "Audio", "Player"}, "Music"},
        {{"AudioVideo", "Video", "Player"}, "Video"},
        {{"AudioVideo", "Player"}, "Entertainment"},
        {{"Network", "WebBrowser"}, "Productivity"},
        {{"Graphics", "Viewer"}, "Graphics & Design"},
        {{"Game", "ArcadeGame"}, "Games"},
        {{"Settings", "System"}, "Utilities"},
        {{"game"}, "Game"},
        {{"x-custom-thing"}, "X Custom Thing"},
        {{"  "}, "Other"},
        {{}, "Other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppCategories::title(c.categories), c.title) << c.categories.join(';').toStdString();
}

TEST(AppCategories, OtherSortsLast)
{
    std::vector<QString> titles = {"Other", "Utilities", "Graphics & Design", "Health & Fitness", "Games", "Obsolete"};
    // titleLess sorts alphabetically, except that Other goes after every other title here.
    std::stable_sort(titles.begin(), titles.end(), AppCategories::titleLess);
    EXPECT_EQ(titles, (std::vector<QString>{"Games", "Graphics & Design", "Health & Fitness", "Obsolete", "Utilities",
                                            "Other"}));
}
