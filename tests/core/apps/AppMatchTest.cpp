/*
 * Checks which known app a running window belongs to, given its process's cgroup line and
 * executable, the window's instance and class, and the candidate apps. The cases set the order of
 * the checks. First, an app scope or service unit in the cgroup names the app. Next, the window
 * class is matched against StartupWMClass, the id, or the reverse-DNS tail of the id. Last, the
 * executable is matched against the candidate's executable name. When nothing matches, the result
 * is empty.
 */
#include "core/apps/AppMatch.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Each candidate holds an id, an optional StartupWMClass and an executable name, in the order the
// cases use them.
const std::vector<AppCandidate> kApps = {
    {QStringLiteral("firefox-esr"), QStringLiteral("Firefox-esr"), QStringLiteral("firefox-esr")},
    {QStringLiteral("org.gnome.Nautilus"), QString(), QStringLiteral("nautilus")},
    {QStringLiteral("org.kde.konsole"), QString(), QStringLiteral("konsole")},
    {QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("code")},
    {QStringLiteral("gimp"), QString(), QStringLiteral("gimp-2.10")},
};

TEST(AppMatch, ScopeThenWmClassThenExecutableNameTheApp)
{
    struct Case {
        const char* what;
        const char* cgroup;
        const char* exec;
        const char* instance;
        const char* wmClass;
        std::optional<QString> expected;
    };
    // Every case's cgroup line shares this prefix, so only the final unit name changes from case
    // to case.
    const QString slice = QStringLiteral("0::/user.slice/user-1000.slice/user@1000.service/app.slice/");
    const Case cases[] = {
        {"a launcher's scope", "app-gnome-firefox\\x2desr-4242.scope", "", "", "", QStringLiteral("firefox-esr")},
        {"a scope without launcher", "app-org.kde.konsole-77.scope", "", "", "", QStringLiteral("org.kde.konsole")},
        {"a service unit", "app-org.gnome.Nautilus@3f2a.service", "", "", "", QStringLiteral("org.gnome.Nautilus")},
        {"the scope wins over WM_CLASS", "app-gnome-code-1.scope", "", "gimp", "Gimp", QStringLiteral("code")},
        {"StartupWMClass", "session-2.scope", "", "Navigator", "Firefox-esr", QStringLiteral("firefox-esr")},
        {"the class is the reverse-DNS tail", "session-2.scope", "", "nautilus", "Nautilus", QStringLiteral("org.gnome.Nautilus")},
        {"the class is the id", "session-2.scope", "", "code", "Code", QStringLiteral("code")},
        {"the executable", "session-2.scope", "gimp-2.10", "", "", QStringLiteral("gimp")},
        {"nothing matches", "app-gnome-unknown-5.scope", "bash", "xterm", "XTerm", std::nullopt},
    };
    for (const Case& c : cases) {
        // The escaped scope name in the first case must still resolve to firefox-esr.
        const ProcessFacts facts{slice + QString::fromLatin1(c.cgroup), QString::fromLatin1(c.exec)};
        EXPECT_EQ(AppMatch::match(facts, QString::fromLatin1(c.instance), QString::fromLatin1(c.wmClass), kApps), c.expected)
            << c.what;
    }
}

} // namespace
} // namespace pelko
