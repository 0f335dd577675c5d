// The registry of stand-alone windows: one window per identifier, reused at its last place with
// new content, and the close action of the latest show.
#include "app/App/UtilityWindows.h"

#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace pelko {
namespace {

UtilityWindows::Content label(const QString& text)
{
    return [text] { return std::make_unique<QLabel>(text); };
}

QString shownText(QWidget* window)
{
    QLayoutItem* item = window->layout()->itemAt(0);
    const auto* text = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return text ? text->text() : QString();
}

TEST(UtilityWindows, OneWindowPerIdentifierReusedWithNewContent)
{
    int hidden = 0;
    UtilityWindows windows([&] { ++hidden; });
    QStringList closed;
    windows.show(QStringLiteral("whats-new"), QStringLiteral("What's New in Pelko"), {560, 620},
                 [&] { closed << QStringLiteral("first"); }, label(QStringLiteral("one")));
    QWidget* window = windows.window(QStringLiteral("whats-new"));
    ASSERT_TRUE(window);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("What's New in Pelko"));
    EXPECT_EQ(window->minimumSize(), QSize(560, 420));
    EXPECT_EQ(shownText(window), QStringLiteral("one"));

    window->move(40, 30);
    const QPoint place = window->pos();
    windows.close(QStringLiteral("whats-new"));
    EXPECT_EQ(closed, QStringList{QStringLiteral("first")});

    // Shown again without a close action: same window, same place, new content, no action.
    windows.show(QStringLiteral("whats-new"), QStringLiteral("What's New in Pelko"), {900, 900}, {}, label(QStringLiteral("two")));
    EXPECT_EQ(windows.window(QStringLiteral("whats-new")), window);
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(shownText(window), QStringLiteral("two"));
    windows.close(QStringLiteral("whats-new"));
    EXPECT_EQ(closed, QStringList{QStringLiteral("first")});

    windows.show(QStringLiteral("shell-jobs"), QStringLiteral("Shell Jobs"), {820, 580}, {}, label(QStringLiteral("jobs")));
    EXPECT_NE(windows.window(QStringLiteral("shell-jobs")), window);
    EXPECT_EQ(windows.window(QStringLiteral("shell-jobs"))->minimumSize(), QSize(600, 420));
    windows.close(QStringLiteral("never-shown"));
    EXPECT_EQ(hidden, 3);
}

} // namespace
} // namespace pelko
