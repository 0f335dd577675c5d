/*
 * Tests the agent's settings object over a fresh Preferences store. Model and executable values
 * are trimmed of horizontal white space on both write and read, while line breaks are kept. Each
 * setter runs the reset callback, clears the builtin commands cache and then posts the assistant's
 * change notification, in that order. The executable is resolved either from the configured path
 * alone or, when none is configured, from the first executable candidate. Tests that observe
 * nothing pass null for the notification center and the cache.
 */
#include "core/assistant/ClaudeCodeSettings.h"

#include "core/assistant/AssistantSettings.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// Unicode space separators such as the no-break space and the em space are trimmed too, but a
// trailing line feed is stored, so the value fails executable resolution later.
TEST(ClaudeCodeSettings, ValuesAreTrimmedOfSpacesAndTabsButNotLineBreaks)
{
    struct Case {
        QString typed;
        QString stored;
    };
    const std::vector<Case> cases = {
        {"  sonnet \t", "sonnet"},
        {"   ", ""},
        {"", ""},
        {"\u00A0opus\u2003", "opus"},
        {"sonnet\n", "sonnet\n"},
        {" /opt/my claude/bin/claude ", "/opt/my claude/bin/claude"},
    };
    for (const Case& c : cases) {
        // A new Preferences per case keeps a value from one case from being read in the next.
        Preferences prefs;
        ClaudeCodeSettings settings(prefs, nullptr, nullptr, [] {});
        settings.setModel(c.typed);
        settings.setExecutable(c.typed);
        EXPECT_EQ(settings.model(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(settings.executable(), c.stored) << c.typed.toStdString();
        // Also an empty value is stored: the key is never removed.
        EXPECT_EQ(prefs.stringValue("claudeCodeModel"), c.stored);
        EXPECT_EQ(prefs.stringValue("claudeCodeExecutable"), c.stored);
        // A value stored by hand reads trimmed too.
        prefs.setString("claudeCodeModel", "\t" + c.typed + " ");
        EXPECT_EQ(settings.model(), c.stored);
    }
    Preferences prefs;
    EXPECT_EQ(ClaudeCodeSettings(prefs, nullptr, nullptr, [] {}).executable(), "");
    // A stored value that is not a string reads as empty rather than being converted.
    prefs.setValue("claudeCodeExecutable", 5);
    EXPECT_EQ(ClaudeCodeSettings(prefs, nullptr, nullptr, [] {}).executable(), "");
}

// The observer records whether the cache is still built when the notification arrives, so "posted"
// proves the cache was cleared before posting. The reset callback's entry coming first proves that
// it ran before the post.
TEST(ClaudeCodeSettings, EachSetterResetsTheEngineThenTellsTheAssistant)
{
    Preferences prefs;
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    QStringList order;
    notifications.observe(AssistantSettings::kDidChange, [&](const QVariantMap&) {
        order << (cache.isSet() ? "posted with a stale table" : "posted");
    });
    ClaudeCodeSettings settings(prefs, &notifications, &cache, [&] { order << "reset"; });
    // The cache is marked built before each of the first two setters so that each setter's
    // clearing can be observed; the third call runs on an already cleared cache.
    cache.markBuilt(&cache, BuiltinCommandsCache::TimePoint());
    settings.setExecutable("~/bin/claude");
    cache.markBuilt(&cache, BuiltinCommandsCache::TimePoint());
    settings.setModel("sonnet");
    // Unchanged values are written again, with the same consequences.
    settings.setModel("sonnet");
    EXPECT_EQ(order, QStringList({"reset", "posted", "reset", "posted", "reset", "posted"}));
}

// Gives the owner read and write, plus execute when asked, and sets no group or other bits; the
// file content is only a shell header.
void makeFile(const QString& path, bool executable)
{
    test::writeFile(path, "#!/bin/sh\n");
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QFile::setPermissions(path, permissions);
}

// A non-empty configured value is the only path tried. A leading tilde is expanded to the home
// folder, and a relative name is read against the working folder. It must be an executable file,
// not a folder; a link is checked through its target but returned under its own name. Candidates
// are consulted only when nothing is configured, and the first executable file among them wins.
TEST(ClaudeCodeSettings, TheExecutableIsTheConfiguredFileOrTheFirstCandidate)
{
    const QString home = homeFolder();
    test::TempDir dir;
    const QString tool = dir.file("with spaces/claude");
    makeFile(tool, true);
    makeFile(dir.file("plain"), false);
    makeFile(home + "/bin/claude", true);
    makeFile(dir.file("-claude"), true);
    QDir().mkpath(dir.file("folder"));
    QFile::link(dir.file("plain"), dir.file("link-to-plain"));
    QFile::link(tool, dir.file("link-to-tool"));
    // The first candidate is never created, so it stands for a missing file in the candidate list.
    const QString first = dir.file("candidate-1");
    const QString second = dir.file("candidate-2");
    makeFile(second, true);

    struct Case {
        const char* name;
        QString configured;
        QStringList candidates;
        std::optional<QString> found;
    };
    const std::vector<Case> cases = {
        {"a configured file", tool, {second}, tool},
        {"a leading tilde", "~/bin/claude", {}, home + "/bin/claude"},
        {"the home folder alone", "~", {second}, std::nullopt},
        {"a missing file below home", "~/missing", {second}, std::nullopt},
        {"a folder", dir.file("folder"), {second}, std::nullopt},
        {"a file that is not executable", dir.file("plain"), {second}, std::nullopt},
        {"a link to a file that is not executable", dir.file("link-to-plain"), {second}, std::nullopt},
        {"a link to an executable is used as it is named", dir.file("link-to-tool"), {}, dir.file("link-to-tool")},
        {"a line feed inside", tool + "\n", {second}, std::nullopt},
        {"a relative name is a file of the working folder", "-claude", {}, dir.file("-claude")},
        {"nothing configured takes the first executable candidate", "", {first, dir.file("plain"), second, tool}, second},
        {"nothing configured and no candidate", "", {first, dir.file("folder")}, std::nullopt},
    };
    // Relative names resolve against the process working folder, so it points at the temporary
    // folder during the cases and is restored afterwards; EXPECT does not abort, so the restore is
    // always reached.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (const Case& c : cases)
        EXPECT_EQ(ClaudeCodeSettings::resolve(c.configured, c.candidates), c.found) << c.name;
    QDir::setCurrent(previous);

    EXPECT_EQ(ClaudeCodeSettings::candidatePaths(),
              QStringList({home + "/.local/bin/claude", "/home/linuxbrew/.linuxbrew/bin/claude", "/usr/local/bin/claude"}));
    Preferences prefs;
    const ClaudeCodeSettings settings(prefs, nullptr, nullptr, [] {});
    // With nothing configured, creating the first candidate now makes resolvedExecutable find it;
    // the earlier home bin file is not a candidate.
    makeFile(home + "/.local/bin/claude", true);
    EXPECT_EQ(settings.resolvedExecutable(), home + "/.local/bin/claude");
    // The stored value is trimmed to ~/missing, which does not exist, and the existing candidate
    // is still not used.
    prefs.setString("claudeCodeExecutable", " ~/missing ");
    EXPECT_EQ(settings.resolvedExecutable(), std::nullopt) << "a configured command never falls back";
}

} // namespace
} // namespace pelko
