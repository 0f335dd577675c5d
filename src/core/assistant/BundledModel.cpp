/*
 * Holds the fixed catalogue of downloadable models and resolves the user's stored choice against
 * it by id. The choice lives in preferences and is announced through an embedded AssistantSettings
 * value. Everything about files on disk goes to the ModelHubCache rooted at the models folder, and
 * the required file list decides when a snapshot counts as complete.
 */
#include "core/assistant/BundledModel.h"

#include "core/prefs/Preferences.h"

namespace pelko {

QString BundledModel::Choice::sizeLabel() const
{
    // Example: 880 gives "880 MB", while 1500 gives "1.5 GB" and 1000 gives "1.0 GB".
    if (megabytes < 1000)
        return QString::number(megabytes) + QStringLiteral(" MB");
    return QString::asprintf("%.1f GB", megabytes / 1000.0);
}

const std::vector<BundledModel::Choice>& BundledModel::choices()
{
    // Built once, on the first call. defaultChoice picks its row by position, so reordering the
    // rows changes the default.
    static const std::vector<Choice> catalogue = {
        {QStringLiteral("mlx-community/Qwen2.5-0.5B-Instruct-4bit"), QStringLiteral("Qwen 2.5 0.5B"),
         QStringLiteral("Smallest. Quick answers and rewrites, rough on facts."), 290, {QStringLiteral("<|im_end|>")}},
        {QStringLiteral("mlx-community/Qwen2.5-1.5B-Instruct-4bit"), QStringLiteral("Qwen 2.5 1.5B"),
         QStringLiteral("The default. Noticeably better writing for three times the download."), 880,
         {QStringLiteral("<|im_end|>")}},
        {QStringLiteral("mlx-community/Llama-3.2-1B-Instruct-4bit"), QStringLiteral("Llama 3.2 1B"),
         QStringLiteral("Meta's small model. Similar to Qwen 1.5B, a little more casual."), 713,
         {QStringLiteral("<|eot_id|>")}},
    };
    return catalogue;
}

const BundledModel::Choice& BundledModel::defaultChoice()
{
    return choices()[1];
}

BundledModel::BundledModel(Preferences& prefs, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache,
                           QString modelsFolder, QStringList requiredFiles)
    : m_prefs(&prefs), m_settings(prefs, notifications, builtinCache), m_cache(std::move(modelsFolder)),
      m_requiredFiles(std::move(requiredFiles))
{
}

BundledModel::Choice BundledModel::choice() const
{
    const std::optional<QString> stored = m_prefs->stringValue(QLatin1String(kChoiceKey));
    // An id no longer in the catalogue falls through to the default without the stored text being
    // cleared.
    if (stored)
        for (const Choice& choice : choices())
            if (choice.id == *stored)
                return choice;
    return defaultChoice();
}

void BundledModel::setChoice(const Choice& choice)
{
    m_prefs->setString(QLatin1String(kChoiceKey), choice.id);
    m_settings.announceChange();
}

std::optional<QString> BundledModel::snapshotFolder(const Choice& choice) const
{
    return m_cache.completeSnapshot(choice.id, m_requiredFiles);
}

qint64 BundledModel::bytesOnDisk(const Choice& choice) const
{
    return m_cache.bytesOnDisk(choice.id);
}

bool BundledModel::deleteFolder(const Choice& choice) const
{
    // The id is checked first, so removeRepository is never reached with an invalid repository id.
    return ModelHubCache::isValidRepositoryId(choice.id) && m_cache.removeRepository(choice.id);
}

} // namespace pelko
