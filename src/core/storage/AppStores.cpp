#include "core/storage/AppStores.h"

#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/RunMarker.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/storage/UsageStore.h"
#include "core/util/Log.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace pelko {

namespace {

const QString kMemory = QStringLiteral(":memory:");

// Opening read-write may write to a file before any store has read it (the switch to
// write-ahead logging, a missing table). A file that is damaged is refused before that, through
// a read-only look, so that it stays exactly as it was for the user to recover.
void ensureIntact(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return;
    Database probe(path, /*readOnly=*/true);
    const auto answers = probe.query(QStringLiteral("PRAGMA quick_check(1)"), {},
                                     [](const Database::Row& row) { return row.string(0).value_or(QString()); });
    if (answers.empty() || answers.front() != QLatin1String("ok"))
        throw Database::Error::open(QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
}

} // namespace

AppStores AppStores::open(const QString& path, bool recording, const Preferences& preferences, const Clock& clock)
{
    AppStores set;
    if (path != kMemory) {
        // The check reads the whole file (a quarter of a second for a large one), so it runs only
        // where damage is likely: after a run that ended without shutting down cleanly. Its
        // markers stay until the file has passed, so a refused file is checked again next time.
        const QStringList leftBehind = RunMarker::leftBehind(path);
        if (!leftBehind.isEmpty()) {
            qCInfo(pelkoLog, "The last run ended without shutting down cleanly; checking %s", qPrintable(path));
            ensureIntact(path);
            RunMarker::clear(leftBehind);
        }
        set.runMarker = std::make_shared<RunMarker>(path);
    }
    set.database = std::make_shared<Database>(path, /*readOnly=*/false);
    // With write-ahead logging this still keeps every commit through a killed process and never
    // corrupts; only a power loss may take the last commits. The full setting would wait for the
    // disk twice on every recorded run, on the thread the user types on.
    set.database->execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    set.usage = std::make_shared<UsageStore>(set.database, clock);
    set.learning = std::make_shared<QueryLearning>(set.database);
    set.customizations = std::make_shared<Customizations>(set.database, clock);
    set.screenUsage = std::make_shared<ScreenUsageStore>(set.database, clock);
    set.clipboardLimit = clipboardLimitSetting(preferences);
    set.clipboard = std::make_shared<ClipboardStore>(set.database, set.clipboardLimit);
    // Both stores were enabled while the set was built; the switch applies once all are open.
    set.setRecording(recording);
    return set;
}

bool AppStores::usageRankingSetting(const Preferences& preferences)
{
    return preferences.boolValue(QStringLiteral("usageRanking")).value_or(true);
}

int AppStores::clipboardLimitSetting(const Preferences& preferences)
{
    const auto stored = preferences.intValue(QStringLiteral("clipboardLimit"));
    if (!stored)
        return 1000;
    return int(std::clamp<qint64>(*stored, 50, 10000));
}

void AppStores::setRecording(bool recording) const
{
    if (usage)
        usage->setEnabled(recording);
    if (learning)
        learning->setEnabled(recording);
}

} // namespace pelko
