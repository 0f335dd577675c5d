#pragma once

#include <QString>

namespace pelko {

// Where Pelko keeps its files, on the XDG folders of the current environment:
//   appSupport  $XDG_DATA_HOME/pelko        (database, images, debug log, models)
//   config      $XDG_CONFIG_HOME/pelko      (commands, snippets, quicklinks)
//   preferences $XDG_CONFIG_HOME/pelko-preferences.json (outside both, since backup, restore
//               and sync treat the three apart)
//   caches      $XDG_CACHE_HOME/pelko
//   state       $XDG_STATE_HOME/pelko       (crash reports)
// Built from the environment each time; two values built in one environment are equal.
struct Paths {
    QString appSupport;
    QString images;
    QString database;
    // The downloaded on-device models, in the model hub's cache layout; made (mode 0700) by the
    // download that first writes into it.
    QString models;
    QString config;
    QString commands;
    QString snippets;
    QString quicklinks;

    QString appSupportParent; // $XDG_DATA_HOME: staged restores and recovery packages go here
    QString preferences;
    QString caches;
    QString state;
    QString crashReports;
    QString debugLog;
    QString runtime;          // $XDG_RUNTIME_DIR/pelko, or a folder in caches when unset

    static Paths current();

    // Creates appSupport, images, config and commands (in that order; data folders with mode
    // 0700). A folder that cannot be created is skipped; later file operations fail on their own.
    void createDirectories() const;

    bool operator==(const Paths&) const = default;
};

// $XDG_<name>_HOME with its freedesktop default under HOME when unset or not absolute.
QString xdgHome(const char* variable, const QString& fallbackBelowHome);
QString homeFolder();
// A leading "~" or "~/…" names the user's home folder, "~name/…" that user's; any other text, and
// a user that does not exist, stays as it is.
QString expandTilde(const QString& text);

} // namespace pelko
