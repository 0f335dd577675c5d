/*
 * Resolves the app's file locations from the environment: homeFolder and xdgHome read HOME and the
 * XDG variables with their defaults, Paths::current joins them into one struct, and
 * createDirectories makes the folders the app writes first. expandTilde turns a leading tilde into
 * a home folder, looking other users up in the password database.
 */
#include "core/util/Paths.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>

namespace pelko {

QString homeFolder()
{
    // An empty or unset HOME falls back to Qt's idea of the home folder.
    const QString home = QFile::decodeName(qgetenv("HOME"));
    return home.isEmpty() ? QDir::homePath() : home;
}

QString expandTilde(const QString& text)
{
    if (!text.startsWith(QLatin1Char('~')))
        return text;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // The user name is the text between the tilde and the first slash, or all of it when there is
    // no slash: "~x/notes" gives "x" and "/notes".
    const QString user = text.mid(1, slash < 0 ? -1 : slash - 1);
    const QString rest = slash < 0 ? QString() : text.mid(slash);
    if (user.isEmpty())
        return homeFolder() + rest;
    passwd entry {};
    passwd* found = nullptr;
    char buffer[4096];
    // A lookup error, including an entry too large for the buffer, or an unknown user leaves the
    // text unchanged.
    if (::getpwnam_r(user.toLocal8Bit().constData(), &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return text;
    return QFile::decodeName(found->pw_dir) + rest;
}

QString xdgHome(const char* variable, const QString& fallbackBelowHome)
{
    const QString value = QFile::decodeName(qgetenv(variable));
    // The basedir rules ignore relative values.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(homeFolder() + QLatin1Char('/') + fallbackBelowHome);
}

Paths Paths::current()
{
    Paths p;
    const QString dataHome = xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share"));
    const QString configHome = xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config"));
    const QString cacheHome = xdgHome("XDG_CACHE_HOME", QStringLiteral(".cache"));
    const QString stateHome = xdgHome("XDG_STATE_HOME", QStringLiteral(".local/state"));

    p.appSupportParent = dataHome;
    p.appSupport = dataHome + QStringLiteral("/pelko");
    p.images = p.appSupport + QStringLiteral("/images");
    p.database = p.appSupport + QStringLiteral("/pelko.sqlite");
    p.models = p.appSupport + QStringLiteral("/models");
    p.debugLog = p.appSupport + QStringLiteral("/debug.log");
    p.config = configHome + QStringLiteral("/pelko");
    p.commands = p.config + QStringLiteral("/commands");
    p.snippets = p.config + QStringLiteral("/snippets.md");
    p.quicklinks = p.config + QStringLiteral("/quicklinks.json");
    p.preferences = configHome + QStringLiteral("/pelko-preferences.json");
    p.caches = cacheHome + QStringLiteral("/pelko");
    p.state = stateHome + QStringLiteral("/pelko");
    p.crashReports = p.state + QStringLiteral("/crash-reports");
    const QString runtimeDir = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    // Without an absolute runtime folder, a folder inside caches takes its place.
    p.runtime = (!runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir)) ? runtimeDir + QStringLiteral("/pelko")
                                                                              : p.caches + QStringLiteral("/runtime");
    return p;
}

void Paths::createDirectories() const
{
    for (const QString& folder : {appSupport, images, config, commands}) {
        // mkpath also succeeds for a folder that already exists, so the 0700 mode is applied again
        // on every call.
        if (QDir().mkpath(folder))
            ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
}

} // namespace pelko
