#include "app/Search/SearchSources.h"

#include "core/search/ItemKey.h"

#include <QFileInfo>
#include <QUrl>

namespace pelko {

QString AppEntry::usageKey() const
{
    return ItemKey::app(desktopId, path);
}

QString Bookmark::host() const
{
    QString host = QUrl(url).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

const AppEntry* AppSource::app(const QString& usageKey)
{
    for (const AppEntry& entry : apps()) {
        if (entry.usageKey() == usageKey)
            return &entry;
    }
    return nullptr;
}

const AppShortcutEntry* AppShortcutSource::entry(const QString& key)
{
    for (const AppShortcutEntry& candidate : entries()) {
        if (candidate.key == key)
            return &candidate;
    }
    return nullptr;
}

bool FileSource::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

ResultItem FileSource::item(const QString& path)
{
    const QString key = ItemKey::make(ItemKey::kFile, path);
    return ResultItem{.id = key, .title = QFileInfo(path).fileName(), .subtitle = path, .icon = ItemIcon::file(path),
                      .usageKey = key, .filePath = path};
}

namespace {

template <typename T>
T& orEmpty(T* source)
{
    static T empty;
    return source ? *source : empty;
}

} // namespace

AppSource& SearchEnvironment::apps() const { return orEmpty(sources.apps); }
ShortcutSource& SearchEnvironment::shortcuts() const { return orEmpty(sources.shortcuts); }
AppShortcutSource& SearchEnvironment::appShortcuts() const { return orEmpty(sources.appShortcuts); }
BookmarkSource& SearchEnvironment::bookmarks() const { return orEmpty(sources.bookmarks); }
NoteSource& SearchEnvironment::notes() const { return orEmpty(sources.notes); }
SnippetSource& SearchEnvironment::snippets() const { return orEmpty(sources.snippets); }
QuicklinkSource& SearchEnvironment::quicklinks() const { return orEmpty(sources.quicklinks); }
ClipboardSource& SearchEnvironment::clipboard() const { return orEmpty(sources.clipboard); }
EmojiSource& SearchEnvironment::emoji() const { return orEmpty(sources.emoji); }
CommandSource& SearchEnvironment::commands() const { return orEmpty(sources.commands); }
CompanionSource& SearchEnvironment::companions() const { return orEmpty(sources.companions); }
AnswerSource& SearchEnvironment::answers() const { return orEmpty(sources.answers); }
FileSource& SearchEnvironment::files() const { return orEmpty(sources.files); }
BuiltinSource& SearchEnvironment::builtins() const { return orEmpty(sources.builtins); }
SearchDesktop& SearchEnvironment::ui() const { return orEmpty(desktop); }

} // namespace pelko
