<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Reset Look</source>
        <translation>Ресетирај го изгледот</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Стилови</translation>
    </message>
    <message>
        <source>Tint strength</source>
        <translation>Јачина на нијансата</translation>
    </message>
    <message>
        <source>Custom accent</source>
        <translation>Сопствена нагласна боја</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Агли</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Избран ред</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Фонт</translation>
    </message>
    <message>
        <source>Show Ctrl+1–Ctrl+9 keycaps on rows</source>
        <translation>Прикажи ги копчињата Ctrl+1–Ctrl+9 на редовите</translation>
    </message>
    <message>
        <source>Show the footer under the results</source>
        <translation>Прикажи го подножјето под резултатите</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Проширување</translation>
    </message>
    <message>
        <source>Search the selected text</source>
        <translation>Пребарај го избраниот текст</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Складирање</translation>
    </message>
    <message>
        <source>Clipboard images</source>
        <translation>Слики од таблата со исечоци</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База на податоци</translation>
    </message>
    <message>
        <source>Downloaded models</source>
        <translation>Преземени модели</translation>
    </message>
    <message>
        <source>Keyword, for example ;sig (optional)</source>
        <translation>Клучен збор, на пример ;sig (незадолжително)</translation>
    </message>
    <message>
        <source>Quicklinks</source>
        <translation>Брзи врски</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Врати ги стандардните</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Стартување</translation>
    </message>
    <message>
        <source>Launch Pelko at login</source>
        <translation>Стартувај го Pelko при најава</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Пристапност</translation>
    </message>
    <message>
        <source>Expand snippet keywords while typing</source>
        <translation>Прошири ги клучните зборови на фрагментите при пишување</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Избриши ја историјата</translation>
    </message>
    <message>
        <source>Keep at most</source>
        <translation>Чувај најмногу</translation>
    </message>
    <message>
        <source>Forget items after</source>
        <translation>Заборави ставки по</translation>
    </message>
    <message>
        <source>Read text in copied images so screenshots are searchable</source>
        <translation>Читај текст во копираните слики за снимките од екранот да може да се пребаруваат</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Никогаш не снимај од</translation>
    </message>
    <message>
        <source>Exclude Installed Terminals</source>
        <translation>Исклучи ги инсталираните терминали</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Системска лента</translation>
    </message>
    <message>
        <source>Show the tray icon</source>
        <translation>Прикажи ја иконата во системската лента</translation>
    </message>
    <message>
        <source>Answers come from</source>
        <translation>Одговорите доаѓаат од</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Преведи на</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палета</translation>
    </message>
    <message>
        <source>Toggle Pelko</source>
        <translation>Прикажи или скриј го Pelko</translation>
    </message>
    <message>
        <source>Dictate (hold)</source>
        <translation>Диктирај (држи)</translation>
    </message>
    <message>
        <source>Next window of the front app</source>
        <translation>Следен прозорец на апликацијата во преден план</translation>
    </message>
    <message>
        <source>Item hotkeys</source>
        <translation>Кратенки за ставки</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Алијаси</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Конфликти</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Update Bundled Commands</source>
        <translation>Ажурирај ги вградените команди</translation>
    </message>
    <message>
        <source>Search engine</source>
        <translation>Пребарувач</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL за пребарување</translation>
    </message>
    <message>
        <source>API provider</source>
        <translation>Давател на API</translation>
    </message>
    <message>
        <source>Chat completions URL</source>
        <translation>URL за довршување разговори</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID на моделот</translation>
    </message>
    <message>
        <source>Save API Settings</source>
        <translation>Зачувај ги поставките за API</translation>
    </message>
    <message>
        <source>Remove API Key</source>
        <translation>Отстрани го клучот за API</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Полица за датотеки</translation>
    </message>
    <message>
        <source>Show File Shelf</source>
        <translation>Прикажи ја полицата за датотеки</translation>
    </message>
    <message>
        <source>Expand on hover</source>
        <translation>Прошири при лебдење</translation>
    </message>
    <message>
        <source>Open File Shelf</source>
        <translation>Отвори ја полицата за датотеки</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Контролна табла</translation>
    </message>
    <message>
        <source>Cards above the results when the field is empty</source>
        <translation>Картички над резултатите кога полето е празно</translation>
    </message>
    <message>
        <source>Pressing the same snap again cycles the width</source>
        <translation>Повторно притискање на истата положба ја менува ширината</translation>
    </message>
    <message>
        <source>After dictating</source>
        <translation>По диктирањето</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Тастатура</translation>
    </message>
    <message>
        <source>Caps Lock acts as Hyper</source>
        <translation>Caps Lock дејствува како Hyper</translation>
    </message>
    <message>
        <source>Typing sounds</source>
        <translation>Звуци при пишување</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Mirror the image</source>
        <translation>Пресликај ја сликата</translation>
    </message>
    <message>
        <source>Float above other windows</source>
        <translation>Лебди над другите прозорци</translation>
    </message>
    <message>
        <source>Track which apps have my time</source>
        <translation>Следи кои апликации ми го земаат времето</translation>
    </message>
    <message>
        <source>Forget Screen Time</source>
        <translation>Заборави го времето пред екран</translation>
    </message>
    <message>
        <source>Remind me to take breaks</source>
        <translation>Потсети ме да правам паузи</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Слики</translation>
    </message>
    <message>
        <source>Show the next calendar event</source>
        <translation>Прикажи го следниот настан од календарот</translation>
    </message>
    <message>
        <source>Show a running timer's countdown</source>
        <translation>Прикажи го одбројувањето на тајмерот што тече</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Приватен режим</translation>
    </message>
    <message>
        <source>Hide paths, clipboard text and note titles</source>
        <translation>Скриј патеки, текст од таблата со исечоци и наслови на белешки</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Скриени апликации</translation>
    </message>
    <message>
        <source>Use Pelko instead of the desktop's search</source>
        <translation>Користи го Pelko наместо пребарувањето на работната површина</translation>
    </message>
    <message>
        <source>Hidden rows</source>
        <translation>Скриени редови</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активност</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Најкористени</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Зачувано на овој компјутер</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
    <message>
        <source>Learn from what you open</source>
        <translation>Учи од тоа што го отвораш</translation>
    </message>
    <message>
        <source>Forget Usage History</source>
        <translation>Заборави ја историјата на користење</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Веб-пребарување</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Извори</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Апликации</translation>
    </message>
    <message>
        <source>Browser bookmarks</source>
        <translation>Обележувачи од прелистувачот</translation>
    </message>
    <message>
        <source>App actions</source>
        <translation>Дејства на апликации</translation>
    </message>
    <message>
        <source>Script commands</source>
        <translation>Скрипт-команди</translation>
    </message>
    <message>
        <source>Built-in commands</source>
        <translation>Вградени команди</translation>
    </message>
    <message>
        <source>Answer sums as you type</source>
        <translation>Одговарај на пресметки додека пишуваш</translation>
    </message>
    <message>
        <source>Empty field</source>
        <translation>Празно поле</translation>
    </message>
    <message>
        <source>Before you type, show</source>
        <translation>Пред да пишуваш, прикажи</translation>
    </message>
    <message>
        <source>Show a tip under the recent items</source>
        <translation>Прикажи совет под неодамнешните ставки</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Рангирање</translation>
    </message>
    <message>
        <source>Results shown</source>
        <translation>Прикажани резултати</translation>
    </message>
    <message>
        <source>Offer “Ask” when nothing else matches</source>
        <translation>Понуди „Прашај“ кога ништо друго не одговара</translation>
    </message>
    <message>
        <source>One result per app</source>
        <translation>Еден резултат по апликација</translation>
    </message>
    <message>
        <source>Hide the desktop's helper apps</source>
        <translation>Скриј ги помошните апликации на работната површина</translation>
    </message>
    <message>
        <source>Restore the default list</source>
        <translation>Врати ја стандардната листа</translation>
    </message>
    <message>
        <source>Search after</source>
        <translation>Пребарувај по</translation>
    </message>
    <message>
        <source>Files at most</source>
        <translation>Најмногу датотеки</translation>
    </message>
    <message>
        <source>Group files under a heading</source>
        <translation>Групирај ги датотеките под наслов</translation>
    </message>
    <message>
        <source>Ignored folders</source>
        <translation>Игнорирани папки</translation>
    </message>
    <message>
        <source>Reset Every Search Setting</source>
        <translation>Ресетирај ги сите поставки за пребарување</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Клучни зборови</translation>
    </message>
    <message>
        <source>Palette theme</source>
        <translation>Тема на палетата</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Нагласок</translation>
    </message>
    <message>
        <source>Animate palette transitions</source>
        <translation>Анимирај ги премините на палетата</translation>
    </message>
    <message>
        <source>Text and row size</source>
        <translation>Големина на текстот и редовите</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Отвори на</translation>
    </message>
    <message>
        <source>Local backup</source>
        <translation>Локална резервна копија</translation>
    </message>
    <message>
        <source>Restore scheduled</source>
        <translation>Закажано враќање</translation>
    </message>
    <message>
        <source>Cancel Scheduled Restore</source>
        <translation>Откажи го закажаното враќање</translation>
    </message>
    <message>
        <source>Move from another launcher</source>
        <translation>Премини од друг стартер</translation>
    </message>
    <message>
        <source>Scripts folder</source>
        <translation>Папка за скрипти</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Нова скрипта</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Општо</translation>
    </message>
    <message>
        <source>Launch at login, language, clipboard limits, about</source>
        <translation>Стартување при најава, јазик, ограничувања на таблата со исечоци, за</translation>
    </message>
    <message>
        <source>Theme, size, position, which display</source>
        <translation>Тема, големина, положба, кој екран</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пребарување</translation>
    </message>
    <message>
        <source>Sources, ranking, folders, keywords, tips</source>
        <translation>Извори, рангирање, папки, клучни зборови, совети</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Кратенки</translation>
    </message>
    <message>
        <source>Palette, item and window hotkeys, conflicts</source>
        <translation>Кратенки за палетата, ставките и прозорците, конфликти</translation>
    </message>
    <message>
        <source>Switch areas off, bring hidden rows back</source>
        <translation>Исклучи области, врати ги скриените редови</translation>
    </message>
    <message>
        <source>Assistant &amp; Translation</source>
        <translation>Асистент и превод</translation>
    </message>
    <message>
        <source>Built-in, local or API model; translation</source>
        <translation>Вграден, локален или API модел; превод</translation>
    </message>
    <message>
        <source>History, expiry, excluded apps, export</source>
        <translation>Историја, истекување, исклучени апликации, извоз</translation>
    </message>
    <message>
        <source>Edit snippets and quicklinks with a preview</source>
        <translation>Уреди фрагменти и брзи врски со преглед</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Дополнително</translation>
    </message>
    <message>
        <source>File shelf, camera, hyper key, typing sounds</source>
        <translation>Полица за датотеки, камера, Hyper-копче, звуци при пишување</translation>
    </message>
    <message>
        <source>What each permission is for, and its state</source>
        <translation>За што служи секоја дозвола и нејзината состојба</translation>
    </message>
    <message>
        <source>A store of integrations and scripts to switch on</source>
        <translation>Продавница со интеграции и скрипти за вклучување</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Користење</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows, learned queries, store sizes</source>
        <translation>Дејства по ден, најкористени редови, научени барања, големини на складиштата</translation>
    </message>
    <message>
        <source>Data &amp; Backups</source>
        <translation>Податоци и резервни копии</translation>
    </message>
    <message>
        <source>Backups, restore</source>
        <translation>Резервни копии, враќање</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Управување</translation>
    </message>
    <message>
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Пребарај ги поставките</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Ниту една поставка не одговара</translation>
    </message>
    <message>
        <source>Clear highlight</source>
        <translation>Отстрани го истакнувањето</translation>
    </message>
</context>
</TS>
