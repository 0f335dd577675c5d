#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace pelko {

class Preferences;

// The example script commands that ship with the app, copied into the user's commands folder
// and kept current without ever overwriting a copy the user changed. The version file
// ".bundled-versions.json" in the commands folder remembers each example's SHA-256 as last
// installed, which is how an untouched copy is told from an edited one; a copy matching a known
// older shipped version is backed up to ".migration-backups" and replaced. An example the user
// removed (its name in the preference "removedExampleCommands") stays removed.
namespace ExampleCommands {

inline constexpr const char* kVersionFile = ".bundled-versions.json";
inline constexpr const char* kBackupFolder = ".migration-backups";
inline constexpr const char* kRemovedPreference = "removedExampleCommands";

// What one update did, example by example.
struct UpdateSummary {
    int installed = 0; // written where nothing was
    int updated = 0;   // written over an untouched or old shipped copy
    int preserved = 0; // left alone: edited, the user's own file, or a symbolic link
    int failed = 0;    // an example that could not be handled, plus one for a pass that stopped

    bool operator==(const UpdateSummary&) const = default;

    // "1 installed, 2 updated, 0 edited or untracked preserved", with ", N failed" when any
    // failed. Not translated.
    QString description() const;
};

// Digests (64 lowercase hex digits) of earlier shipped versions of "projects" and
// "kill-process" that were never recorded in a version file. Nothing was shipped before these
// examples, so the app's own sets are empty.
struct LegacyDigests {
    QSet<QString> projects;
    QSet<QString> killProcess;
};

// The shipped examples: "<prefix>/share/pelko/commands" beside an installed binary; in a build
// tree, the "data/commands" folder holding "gh-repos" in the executable's folder or one of its
// five parents. Absent when neither is found.
std::optional<QString> sourceDirectory();
// The same search from a given executable folder.
std::optional<QString> sourceDirectory(const QString& executableFolder);

// Copies new examples into `destination` and updates untouched ones from `source`. Never
// fails: problems are counted and logged. Without a source nothing is touched and one failure
// is counted.
UpdateSummary update(const QString& destination, const std::optional<QString>& source, const Preferences& prefs,
                     const LegacyDigests& legacy = {});

// The SHA-256 of the bytes as 64 lowercase hexadecimal digits.
QString digest(const QByteArray& bytes);

} // namespace ExampleCommands

} // namespace pelko
