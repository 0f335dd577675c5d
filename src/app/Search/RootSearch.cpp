#include "app/Search/RootSearch.h"

#include "app/Model/Features.h"
#include "app/Model/PrivacyMode.h"
#include "app/Search/CalculatorMemory.h"
#include "app/Search/ItemCatalog.h"
#include "app/Search/ScriptResults.h"
#include "app/Search/SnippetResults.h"
#include "core/calc/Calculator.h"
#include "core/i18n/Localization.h"
#include "core/i18n/QueryLocalization.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/search/SearchSettings.h"
#include "core/storage/Customizations.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/UsageStore.h"
#include "core/text/Graphemes.h"
#include "core/util/Clock.h"

#include <QUrl>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace pelko {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kBookmarkLimit = 4000;
constexpr int kNoteLimit = 1500;
constexpr int kRecentKeys = 12;
constexpr int kRecentRows = 8;

QSet<QString> stringSet(const Preferences& prefs, const char* key)
{
    const QStringList list = prefs.stringListValue(QString::fromLatin1(key)).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

// "Learned" replaces no accessory or the plain app accessory, nothing else.
void markLearned(ResultItem& row)
{
    if (!row.accessory || *row.accessory == QLatin1String("Application"))
        row.accessory = QStringLiteral("Learned");
}

// The desktops' own settings apps, by usage key.
const QSet<QString>& systemSettingsApps()
{
    static const QSet<QString> keys{QStringLiteral("app:org.gnome.Settings"), QStringLiteral("app:gnome-control-center"),
                                    QStringLiteral("app:systemsettings"), QStringLiteral("app:kdesystemsettings"),
                                    QStringLiteral("app:xfce-settings-manager"), QStringLiteral("app:cinnamon-settings"),
                                    QStringLiteral("app:mate-control-center")};
    return keys;
}

QString keyOf(const ResultItem& row)
{
    return row.usageKey.value_or(row.id);
}

} // namespace

const QSet<QString>& RootSearch::destructiveBuiltins()
{
    static const QSet<QString> ids{
        QStringLiteral("sys.shutdown"),        QStringLiteral("sys.restart"),         QStringLiteral("sys.logout"),
        QStringLiteral("sys.empty-trash"),     QStringLiteral("sys.quit-all"),        QStringLiteral("sys.force-quit-front"),
        QStringLiteral("sys.quit-front"),      QStringLiteral("sys.relaunch-finder"), QStringLiteral("sys.restart-dock"),
        QStringLiteral("sys.clear-clipboard"), QStringLiteral("sys.eject"),           QStringLiteral("sys.clear-notifications"),
    };
    return ids;
}

bool RootSearch::isDeliberate(const QString& query, const QString& title, const QStringList& keywords)
{
    const QString lowerTitle = title.toLower();
    if (lowerTitle.startsWith(query))
        return true;
    QString compactTitle = lowerTitle;
    compactTitle.remove(QLatin1Char(' '));
    QString compactQuery = query;
    compactQuery.remove(QLatin1Char(' '));
    if (compactTitle.startsWith(compactQuery))
        return true;
    if (Graphemes::count(query) >= 3) {
        for (const QString& word : lowerTitle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.startsWith(query))
                return true;
        }
    }
    if (query.contains(QLatin1Char(' ')) && lowerTitle.contains(query))
        return true;
    for (const QString& keyword : keywords) {
        const QString lower = keyword.toLower();
        if (lower.startsWith(query) || query.startsWith(lower))
            return true;
    }
    return false;
}

void RootSearch::yieldToSystemSettings(std::vector<ScoredRow>& rows, const QSet<QString>& aliased)
{
    // The system's settings app and its panes, against this app's own settings rows.
    std::optional<double> bestSystem;
    std::optional<double> bestOwn;
    std::vector<ScoredRow*> own;
    for (ScoredRow& pair : rows) {
        const ResultItem& row = pair.item;
        if ((row.usageKey && systemSettingsApps().contains(*row.usageKey))
            || row.id == QLatin1String("builtin:settings-panes") || row.id.startsWith(QLatin1String("builtin:pane."))) {
            bestSystem = std::max(bestSystem.value_or(-kInfinity), pair.score);
        }
        if (!aliased.contains(keyOf(row))
            && (row.id == QLatin1String("builtin:settings") || row.id.startsWith(QLatin1String("builtin:settings."))
                || row.id.startsWith(QLatin1String("builtin:connection.")))) {
            own.push_back(&pair);
            bestOwn = std::max(bestOwn.value_or(-kInfinity), pair.score);
        }
    }
    if (!bestSystem || !bestOwn || *bestSystem > *bestOwn)
        return;
    const double delta = *bestOwn - *bestSystem + 1;
    for (ScoredRow* pair : own)
        pair->score -= delta;
}

ResultItem RootSearch::appItem(const AppEntry& app, const std::vector<int>& highlights, const SearchEnvironment& env)
{
    const SearchEnvironment* environment = &env;
    ResultItem row{
        .id = QStringLiteral("app:") + app.path,
        .title = app.name,
        .icon = ItemIcon::file(app.path),
        .accessory = env.apps().hasActions(app) ? QStringLiteral("App actions · Ctrl+K") : QStringLiteral("Application"),
        .usageKey = app.usageKey(),
        .action = ResultItem::Action::run([environment, app] {
            environment->ui().hidePalette();
            environment->apps().launch(app);
        }),
        .highlights = highlights,
    };
    row.alternateAction = [environment, path = app.path] {
        environment->ui().hidePalette();
        environment->ui().reveal(path);
    };
    row.primaryLabel = Localization::string(QStringLiteral("Open"));
    row.alternateLabel = Localization::string(QStringLiteral("Reveal in Files"));
    row.filePath = app.path;
    return row;
}

ResultItem RootSearch::commandItem(const ScriptCommand& command, const SearchEnvironment& env)
{
    const CommandManifest& manifest = command.manifest;
    const bool list = env.commands().isListCommand(command);
    QString subtitle;
    if (manifest.subtitle && !manifest.subtitle->isEmpty())
        subtitle = *manifest.subtitle;
    else if (manifest.keyword && !manifest.keyword->isEmpty())
        subtitle = QStringLiteral("Command · ") + *manifest.keyword;
    else
        subtitle = QStringLiteral("Command");

    const SearchEnvironment* environment = &env;
    ResultItem row{
        .id = QStringLiteral("cmd:") + command.path,
        .title = manifest.name,
        .subtitle = subtitle,
        .icon = env.commands().icon(command),
        .usageKey = command.usageKey(),
    };
    if (list) {
        row.accessory = QStringLiteral("⏎ to open");
        row.action = ResultItem::Action::enter(PaletteMode::commandFor(command));
    } else {
        row.action = ResultItem::Action::run([environment, command] {
            environment->ui().hidePalette();
            ScriptResults::runAction(command, *environment);
        });
    }
    row.primaryLabel = list ? QStringLiteral("Open") : QStringLiteral("Run");
    row.filePath = command.path;
    return row;
}

ResultItem RootSearch::bookmarkItem(const Bookmark& bookmark, const std::vector<int>& highlights,
                                    const SearchEnvironment& env)
{
    const QString key = QStringLiteral("bookmark:") + bookmark.id;
    const SearchEnvironment* environment = &env;
    QString subtitle = bookmark.browser;
    if (!PrivacyMode::isOn(env.prefs))
        subtitle += QStringLiteral(" · ") + bookmark.host();
    ResultItem row{
        .id = key,
        .title = bookmark.title,
        .subtitle = subtitle,
        .icon = ItemIcon::symbol(QStringLiteral("bookmark")),
        .accessory = QStringLiteral("Bookmark"),
        .usageKey = key,
        .action = ResultItem::Action::run([environment, url = bookmark.url] {
            environment->ui().hidePalette();
            const QUrl target(url, QUrl::StrictMode);
            if (target.isValid() && !target.scheme().isEmpty())
                environment->ui().open(target.toString());
        }),
        .highlights = highlights,
    };
    row.alternateAction = [environment, url = bookmark.url] {
        environment->ui().copyText(url);
        environment->ui().hidePalette();
    };
    row.alternateLabel = Localization::string(QStringLiteral("Copy Link"));
    return row;
}

ResultItem RootSearch::calculatorItem(double value, const std::optional<QString>& subtitle) const
{
    const QString display = Calculator::format(value, true);
    const QString copy = Calculator::format(value, false);
    m_env.memory.setPending(value);
    const SearchEnvironment* environment = &m_env;
    return ResultItem{
        .id = QStringLiteral("calc"),
        .title = QStringLiteral("= ") + display,
        .subtitle = subtitle ? *subtitle : Localization::string(QStringLiteral("Press Return to copy")),
        .icon = ItemIcon::symbol(QStringLiteral("equal.square")),
        .accessory = QStringLiteral("Calculator"),
        .action = ResultItem::Action::run([environment, value, copy] {
            environment->memory.setLast(value);
            environment->ui().copyText(copy);
            environment->ui().hidePalette();
        }),
    };
}

std::vector<ResultItem> RootSearch::recents() const
{
    const SearchSettings settings(m_env.prefs);
    if (settings.emptyField() == SearchSettings::EmptyField::nothing)
        return {};
    // Hidden items stay out of the list the palette offers unasked; their aliases and hotkeys
    // still work, since those are deliberate choices.
    const QSet<QString> hidden = stringSet(m_env.prefs, HiddenItems::kKey);
    std::vector<ResultItem> rows;
    QSet<QString> taken;
    if (m_env.usage) {
        for (const QString& key : m_env.usage->topKeys(kRecentKeys, m_env.clock.now())) {
            if (int(rows.size()) >= kRecentRows)
                break;
            if (hidden.contains(key))
                continue;
            std::optional<ResultItem> row = ItemCatalog::item(key, m_env);
            if (!row || taken.contains(row->id))
                continue;
            taken.insert(row->id);
            rows.push_back(std::move(*row));
        }
    }
    for (const BuiltinCommands::Builtin& builtin : m_env.builtins().all()) {
        if (builtin.id != QLatin1String("clipboard") && builtin.id != QLatin1String("snippets"))
            continue;
        ResultItem row = builtin.item();
        if (taken.contains(row.id))
            continue;
        taken.insert(row.id);
        rows.push_back(std::move(row));
    }
    if (std::optional<ResultItem> tip = m_env.answers().tipRow())
        rows.push_back(std::move(*tip));
    return rows;
}

std::vector<ResultItem> RootSearch::results(const QString& text) const
{
    const QString q = text.trimmed();
    if (q.isEmpty())
        return recents();
    const QString ql = q.toLower();
    const int n = Graphemes::count(q);

    AnswerSource& answers = m_env.answers();
    if (std::optional<ResultItem> row = answers.writingAction(q))
        return {std::move(*row)};
    if (std::optional<ResultItem> row = answers.integrationCommand(q))
        return {std::move(*row)};

    const SearchSettings settings(m_env.prefs);
    const QSet<Feature> disabled = Features(m_env.prefs).disabled();
    const QDateTime now = m_env.clock.now();
    const auto usage = [&](const QString& key) { return m_env.usage ? m_env.usage->bonus(key, now) : 0.0; };
    const Fuzzy::Pattern pattern(q);

    QSet<QString> aliased;
    // The many-candidate sources enter the list as light rows (id, usage key, accessory) and
    // only the rows that are shown are built in full: a one-letter query matches thousands.
    struct Deferred {
        const AppEntry* app = nullptr;
        const Bookmark* bookmark = nullptr;
        const NoteEntry* note = nullptr;
        const Snippet* snippet = nullptr;
        const ScriptCommand* command = nullptr;
        const BuiltinCommands::Builtin* builtin = nullptr;
        std::vector<int> positions{};
        QString alternateName{};
    };
    const auto lightRow = [](QString key) {
        QString id = key;
        return ResultItem{.id = std::move(id), .usageKey = std::move(key)};
    };
    // The candidate lists keep their capacity from keystroke to keystroke, so that typing does
    // not grow and move thousands of rows each time. Taken out while in use: a nested call
    // would get lists of its own.
    thread_local std::vector<ScoredRow> pairPool;
    thread_local std::vector<std::pair<std::size_t, Deferred>> deferredPool;
    std::vector<ScoredRow> pairs = std::move(pairPool);
    pairs.clear();
    std::vector<std::pair<std::size_t, Deferred>> deferred = std::move(deferredPool); // by index in pairs, ascending
    deferred.clear();
    const auto lightApp = [&](const AppEntry& app, const QString& key) {
        return ResultItem{.id = QStringLiteral("app:") + app.path,
                          .accessory = m_env.apps().hasActions(app) ? QStringLiteral("App actions · Ctrl+K")
                                                                    : QStringLiteral("Application"),
                          .usageKey = key};
    };

    const std::vector<CompanionSource::Match> companions = m_env.companions().matches(q);

    // Calculator and the recall of its last answer.
    bool calculated = false;
    if (settings.inlineCalculator()) {
        const QString expression = m_env.memory.substitute(q);
        std::optional<double> degrees;
        if (!expression.isEmpty() && Calculator::usesTrig(expression))
            degrees = Calculator::evaluate(expression, true);
        if (degrees) {
            const std::optional<double> radians = Calculator::evaluate(expression, false);
            const QString r = radians ? Calculator::format(*radians, true) : QStringLiteral("–");
            QString subtitle = Localization::string(QStringLiteral("Angles in degrees · %@ in radians · Return copies"));
            subtitle.replace(QLatin1String("%@"), r);
            pairs.push_back({calculatorItem(*degrees, subtitle), kInfinity});
            calculated = true;
        } else if (const std::optional<double> value =
                       expression.isEmpty() ? std::nullopt : Calculator::evaluate(expression)) {
            pairs.push_back({calculatorItem(*value, std::nullopt), kInfinity});
            calculated = true;
        } else if (!expression.isEmpty() && Calculator::isDivisionByZero(expression)) {
            pairs.push_back({ResultItem{.id = QStringLiteral("calc"),
                                        .title = Localization::string(QStringLiteral("Undefined")),
                                        .subtitle = Localization::string(QStringLiteral("Division by zero")),
                                        .icon = ItemIcon::symbol(QStringLiteral("equal.square")),
                                        .accessory = QStringLiteral("Calculator"),
                                        .action = ResultItem::Action::run([] {})},
                             kInfinity});
            calculated = true;
        }
    }
    if (!calculated && CalculatorMemory::recallWords().contains(QueryLocalization::toEnglish(q).toLower())) {
        if (const std::optional<double> last = m_env.memory.last())
            pairs.push_back({calculatorItem(*last, Localization::string(QStringLiteral(
                                                       "The last answer · use ans in a new sum"))),
                             kInfinity});
    }

    // Aliases: an aliased item is listed once, in its alias row.
    if (m_env.customizations) {
        if (const std::optional<QString> key = m_env.customizations->itemKeyForAlias(ql)) {
            if (std::optional<ResultItem> row = ItemCatalog::item(*key, m_env)) {
                row->accessory = QStringLiteral("Alias");
                pairs.push_back({std::move(*row), 1000});
                aliased.insert(*key);
            }
        }
        for (const Customizations::Alias& alias : m_env.customizations->aliasesWithPrefix(ql)) {
            if (aliased.contains(alias.itemKey))
                continue;
            if (std::optional<ResultItem> row = ItemCatalog::item(alias.itemKey, m_env)) {
                row->accessory = QStringLiteral("Alias · ") + alias.alias;
                pairs.push_back({std::move(*row), usage(alias.itemKey) + 80});
                aliased.insert(alias.itemKey);
            }
        }
    }

    QSet<QString> companionApps;
    for (const CompanionSource::Match& match : companions) {
        companionApps.insert(match.desktopId);
        if (aliased.contains(keyOf(match.item)))
            continue;
        pairs.push_back({match.item, 35});
    }

    const QSet<QString> hiddenApps = stringSet(m_env.prefs, "hiddenApps");
    const QSet<QString> pinnedApps = stringSet(m_env.prefs, "pinnedApps");
    const std::vector<AppEntry>& apps = m_env.apps().apps();
    if (settings.searchApps()) {
        for (const AppEntry& app : apps) {
            // The key is made only for a match: most apps do not match and need none.
            std::optional<FuzzyMatch> match = pattern.match(app.name);
            const QString* alternateName = nullptr;
            for (qsizetype i = 0; !match && i < app.alternateNames.size(); ++i) {
                match = pattern.match(app.alternateNames.at(i));
                alternateName = &app.alternateNames.at(i);
            }
            if (!match || hiddenApps.contains(app.path) || (!app.desktopId.isEmpty() && companionApps.contains(app.desktopId)))
                continue;
            const QString key = app.usageKey();
            if (aliased.contains(key))
                continue;
            const double pin = pinnedApps.contains(app.path) ? 40 : 0;
            if (alternateName)
                deferred.emplace_back(pairs.size(), Deferred{.app = &app, .alternateName = *alternateName});
            else
                deferred.emplace_back(pairs.size(), Deferred{.app = &app, .positions = std::move(match->positions)});
            pairs.push_back({lightApp(app, key), pin + match->score + usage(key)});
        }
    }

    if (settings.searchShortcuts()) {
        ShortcutSource& shortcuts = m_env.shortcuts();
        for (const UserShortcut& shortcut : shortcuts.shortcuts()) {
            const QString key = QStringLiteral("shortcut:") + shortcut.id;
            if (aliased.contains(key))
                continue;
            if (const std::optional<FuzzyMatch> match = pattern.tightMatch(shortcut.name))
                pairs.push_back({shortcuts.item(shortcut, match->positions), match->score - 1 + usage(key)});
        }
    }

    if (settings.searchBookmarks() && n >= 2) {
        const std::vector<Bookmark>& bookmarks = m_env.bookmarks().bookmarks();
        const std::size_t count = std::min<std::size_t>(bookmarks.size(), kBookmarkLimit);
        for (std::size_t i = 0; i < count; ++i) {
            const Bookmark& bookmark = bookmarks[i];
            if (const std::optional<FuzzyMatch> match = pattern.tightMatch(bookmark.title)) {
                const QString key = QStringLiteral("bookmark:") + bookmark.id;
                deferred.emplace_back(pairs.size(), Deferred{.bookmark = &bookmark, .positions = match->positions});
                pairs.push_back({ResultItem{.id = key, .accessory = QStringLiteral("Bookmark"), .usageKey = key},
                                 match->score - 6 + usage(key)});
            }
        }
    }

    if (settings.searchNotes() && !disabled.contains(Feature::notes)) {
        NoteSource& source = m_env.notes();
        const std::vector<NoteEntry>& notes = source.notes();
        const std::size_t count = std::min<std::size_t>(notes.size(), kNoteLimit);
        for (std::size_t i = 0; i < count; ++i) {
            const NoteEntry& note = notes[i];
            if (std::optional<FuzzyMatch> match = pattern.tightMatch(note.title)) {
                QString key = QStringLiteral("note:") + note.id;
                const double score = match->score - 4 + usage(key);
                deferred.emplace_back(pairs.size(), Deferred{.note = &note, .positions = std::move(match->positions)});
                pairs.push_back({lightRow(std::move(key)), score});
            }
        }
    }

    for (ScoredRow& pair : m_env.apps().actionRows(q))
        pairs.push_back(std::move(pair));

    if (settings.searchAppShortcuts()) {
        AppShortcutSource& source = m_env.appShortcuts();
        // "<app> <title>" is put together in one buffer that keeps its capacity, so a title that
        // does not match alone costs no allocation.
        QString appAndTitle;
        for (const AppShortcutEntry& entry : source.entries()) {
            if (aliased.contains(entry.key) || hiddenApps.contains(entry.appPath))
                continue;
            std::optional<FuzzyMatch> match = pattern.tightMatch(entry.title);
            if (!match) {
                appAndTitle.resize(0);
                appAndTitle.append(entry.appName).append(QLatin1Char(' ')).append(entry.title);
                match = pattern.tightMatch(appAndTitle);
                if (match)
                    match->positions.clear();
            }
            if (match)
                pairs.push_back({source.item(entry, match->positions), match->score - 3 + usage(entry.key)});
        }
    }

    const std::vector<BuiltinCommands::Builtin>& builtins = m_env.builtins().all();
    // Built lazily: only a script command that matches needs it.
    std::optional<QSet<QString>> builtinTitles;
    const auto isBuiltinTitle = [&](const QString& title) {
        if (!builtinTitles) {
            builtinTitles.emplace();
            builtinTitles->reserve(qsizetype(builtins.size()));
            for (const BuiltinCommands::Builtin& builtin : builtins)
                builtinTitles->insert(builtin.title.toLower());
        }
        return builtinTitles->contains(title.toLower());
    };

    if (settings.searchSnippets() && !disabled.contains(Feature::snippets)) {
        for (const Snippet& snippet : m_env.snippets().snippets()) {
            std::optional<FuzzyMatch> match = pattern.tightMatch(snippet.name);
            std::optional<double> score;
            if (match)
                score = match->score;
            if (snippet.keyword && snippet.keyword->startsWith(ql, Qt::CaseInsensitive))
                score = std::max(score.value_or(0), 2.0 * n + 40);
            if (!score)
                continue;
            QString key = QStringLiteral("snippet:") + snippet.name;
            if (aliased.contains(key))
                continue;
            const double total = *score - 3 + usage(key);
            deferred.emplace_back(pairs.size(), Deferred{.snippet = &snippet, .positions = match ? std::move(match->positions) : std::vector<int>{}});
            pairs.push_back({lightRow(std::move(key)), total});
        }
    }

    if (settings.searchEmoji() && !disabled.contains(Feature::emoji) && n >= 2 && !q.contains(QLatin1Char(' '))) {
        const QSet<QString> pins = stringSet(m_env.prefs, "emojiPins");
        for (EmojiSource::Hit& hit : m_env.emoji().search(q, 2)) {
            const QString key = QStringLiteral("emoji:") + hit.character;
            if (aliased.contains(key))
                continue;
            const double base = pins.contains(hit.character) ? 26 : 6;
            pairs.push_back({std::move(hit.item), base + usage(key)});
        }
    }

    if (settings.searchCommands() && m_env.sources.commands) {
        const QSet<QString> hidden = stringSet(m_env.prefs, HiddenItems::kKey);
        const bool developerOff = disabled.contains(Feature::developer);
        for (const ScriptCommand& command : m_env.commands().commands()) {
            const CommandManifest& manifest = command.manifest;
            std::optional<FuzzyMatch> match = pattern.tightMatch(manifest.name);
            std::optional<double> keywordScore;
            if (manifest.keyword && !manifest.keyword->isEmpty()) {
                if (manifest.keyword->compare(ql, Qt::CaseInsensitive) == 0)
                    keywordScore = 120;
                else if (manifest.keyword->startsWith(ql, Qt::CaseInsensitive))
                    keywordScore = 2.0 * n + 45;
            }
            double score;
            if (keywordScore)
                score = std::max(*keywordScore, match ? match->score : 0.0);
            else if (match)
                score = match->score;
            else
                continue;
            const QString key = command.usageKey();
            if (hidden.contains(key) || aliased.contains(key))
                continue;
            if (developerOff && Features::scriptFeature(command.fileName()))
                continue;
            if (isBuiltinTitle(manifest.name))
                continue;
            ResultItem light = lightRow(key);
            light.id = QStringLiteral("cmd:") + command.path;
            deferred.emplace_back(pairs.size(), Deferred{.command = &command, .positions = match ? std::move(match->positions) : std::vector<int>{}});
            pairs.push_back({std::move(light), score + usage(key)});
        }
    }

    if (settings.searchBuiltins()) {
        const std::optional<QString> topic = answers.connectionTopic(q);
        const QString topicId = topic ? QStringLiteral("connection.") + *topic : QString();
        const auto aliasedBuiltin = [&](const BuiltinCommands::Builtin& builtin) {
            return !aliased.isEmpty() && aliased.contains(QStringLiteral("builtin:") + builtin.id);
        };
        for (const BuiltinCommands::Builtin& builtin : builtins) {
            // The list identifies rows by id, so an aliased card is not listed a second time.
            if (topic && builtin.id == topicId) {
                if (!aliasedBuiltin(builtin))
                    pairs.push_back({builtin.item(), 200});
                continue;
            }
            std::optional<FuzzyMatch> match = pattern.tightMatch(builtin.title);
            std::optional<double> score;
            if (match)
                score = match->score;
            bool exactKeyword = false;
            bool exactPhrase = false;
            for (const QString& keyword : builtin.keywords) {
                if (keyword.compare(ql, Qt::CaseInsensitive) == 0) {
                    score = std::max(score.value_or(0), 120.0);
                    exactKeyword = true;
                    exactPhrase = exactPhrase || keyword.contains(QLatin1Char(' '));
                } else if (keyword.startsWith(ql, Qt::CaseInsensitive)) {
                    score = std::max(score.value_or(0), double(n) + 30);
                }
            }
            if (!score || aliasedBuiltin(builtin))
                continue;
            if (exactPhrase)
                score = 260;
            // Synonyms are among the keywords, so only an exact keyword can be one.
            if (exactKeyword && m_env.synonyms) {
                const auto isSynonym = [&](const QString& id) {
                    for (const QString& word : m_env.synonyms(id)) {
                        if (word.toLower() == ql)
                            return true;
                    }
                    return false;
                };
                if (isSynonym(builtin.id) || isSynonym(QStringLiteral("mode.") + builtin.id))
                    score = std::max(*score, 300.0);
            }
            if (destructiveBuiltins().contains(builtin.id) && !isDeliberate(ql, builtin.title, builtin.keywords))
                continue;
            QString key = QStringLiteral("builtin:") + builtin.id;
            const double total = *score - 2 + usage(key);
            deferred.emplace_back(pairs.size(), Deferred{.builtin = &builtin, .positions = match ? std::move(match->positions) : std::vector<int>{}});
            pairs.push_back({lightRow(std::move(key)), total});
        }
        if (std::optional<ResultItem> suggestion = answers.extensionSuggestion(q))
            pairs.push_back({std::move(*suggestion), 50});
    }

    yieldToSystemSettings(pairs, aliased);

    if (m_env.learning) {
        const std::vector<QueryLearning::Choice> choices = m_env.learning->choices(q);
        if (!choices.empty()) {
            QSet<QString> learned;
            for (const QueryLearning::Choice& choice : choices)
                learned.insert(choice.key);
            for (ScoredRow& pair : pairs) {
                if (!pair.item.usageKey || !learned.contains(*pair.item.usageKey))
                    continue;
                markLearned(pair.item);
                pair.score += m_env.learning->bonus(*pair.item.usageKey, q);
            }
        }
    }

    // Rows are heavy to move, so the order is found on indices; the index breaks the last ties,
    // which keeps the sort stable while only the shown rows are ordered.
    std::vector<std::size_t> order(pairs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const std::size_t limit = std::min<std::size_t>(pairs.size(), std::size_t(settings.maximumResults()));
    std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(limit), order.end(),
                      [&pairs](std::size_t a, std::size_t b) {
                          if (pairs[a].score != pairs[b].score)
                              return pairs[a].score > pairs[b].score;
                          if (pairs[a].item.id != pairs[b].item.id)
                              return pairs[a].item.id < pairs[b].item.id;
                          return a < b;
                      });
    std::vector<ResultItem> rows;
    rows.reserve(limit);
    for (std::size_t i = 0; i < limit; ++i) {
        ScoredRow& pair = pairs[order[i]];
        const auto light = std::lower_bound(deferred.begin(), deferred.end(), order[i],
                                            [](const auto& entry, std::size_t index) { return entry.first < index; });
        if (light == deferred.end() || light->first != order[i]) {
            rows.push_back(std::move(pair.item));
            continue;
        }
        Deferred& source = light->second;
        if (source.app || source.bookmark) {
            ResultItem row = source.app ? appItem(*source.app, source.positions, m_env)
                                        : bookmarkItem(*source.bookmark, source.positions, m_env);
            if (!source.alternateName.isEmpty()) {
                QString subtitle = Localization::string(QStringLiteral("Also known as %@"));
                row.subtitle = subtitle.replace(QLatin1String("%@"), source.alternateName);
            }
            row.accessory = pair.item.accessory; // carries the "Learned" mark
            rows.push_back(std::move(row));
            continue;
        }
        ResultItem row;
        if (source.note) {
            row = m_env.notes().item(*source.note, source.positions);
        } else {
            row = source.snippet   ? SnippetResults::item(*source.snippet, m_env)
                  : source.command ? commandItem(*source.command, m_env)
                                   : source.builtin->item();
            row.highlights = std::move(source.positions);
        }
        if (pair.item.accessory)
            markLearned(row);
        rows.push_back(std::move(row));
    }
    pairs.clear();
    pairPool = std::move(pairs);
    deferred.clear();
    deferredPool = std::move(deferred);
    return rows;
}

} // namespace pelko
