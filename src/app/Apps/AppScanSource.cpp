/*
 * Builds the scan options from the search preferences and orders apps by display name. Both
 * sorting helpers share one collator setup: case-insensitive, numeric mode off, default locale.
 */
#include "app/Apps/AppScanSource.h"

#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"

#include <QCollator>

#include <algorithm>

namespace pelko {

namespace {

QCollator nameCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}

} // namespace

AppScanOptions AppScanOptions::current(Preferences& prefs)
{
    const SearchSettings settings(prefs);
    AppScanOptions options;
    options.filterDuplicates = settings.filterDuplicateApps();
    // Names are stored lower-cased, as AppScanOptions documents; with hideServiceApps off the set
    // stays empty and no app is hidden by name.
    if (settings.hideServiceApps()) {
        for (const QString& name : settings.serviceApps())
            options.hiddenNames.insert(name.toLower());
    }
    return options;
}

bool appNameLess(const QString& a, const QString& b)
{
    // thread_local gives each thread its own collator, built once, instead of building one per
    // comparison or sharing one across threads.
    thread_local const QCollator collator = nameCollator();
    return collator.compare(a, b) < 0;
}

void sortAppsByName(std::vector<ScannedApp>& apps)
{
    const QCollator collator = nameCollator();
    std::stable_sort(apps.begin(), apps.end(), [&collator](const ScannedApp& a, const ScannedApp& b) {
        return collator.compare(a.entry.name, b.entry.name) < 0;
    });
}

} // namespace pelko
