<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Everyday phrases</source>
        <translation>Секојдневни изрази</translation>
    </message>
    <message>
        <source>Find actions using phrases such as make text bigger or keep my computer awake. Return chooses the result; typing never runs it.</source>
        <translation>Пронајдете дејства со изрази како „зголеми го текстот“ или „држи го компјутерот буден“. Enter го избира резултатот; пишувањето никогаш не го извршува.</translation>
    </message>
    <message>
        <source>Starting presets</source>
        <translation>Почетни поставки</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer in Settings → Features. Restore previous preferences before switching presets.</source>
        <translation>Прегледајте Секојдневно, Пишување, Учење или Развој во Поставки → Функции. Вратете ги претходните поставки пред да ја смените почетната поставка.</translation>
    </message>
    <message>
        <source>Task Undo</source>
        <translation>Поништување задачи</translation>
    </message>
    <message>
        <source>Undo completion or deletion from the task list. Last 20 changes in this session; later edits are checked before restoring.</source>
        <translation>Поништете завршување или бришење од списокот задачи. Последните 20 промени во оваа сесија; подоцнежните измени се проверуваат пред враќањето.</translation>
    </message>
    <message>
        <source>Choose a session command folder, editor and terminal. Project rows have Git actions and pinning under Ctrl+K.</source>
        <translation>Изберете папка со наредби за сесијата, уредувач и терминал. Редовите на проектите имаат Git-дејства и закачување под Ctrl+K.</translation>
    </message>
    <message>
        <source>Stream command output, inspect exit status and cancel work. Closing this window cancels unfinished jobs.</source>
        <translation>Следете го излезот од наредбите, проверете го излезниот статус и откажете ја работата. Затворањето на овој прозорец ги откажува недовршените задачи.</translation>
    </message>
    <message>
        <source>Inspect recent script outcomes and setup failures. Raw output is hidden until explicitly revealed.</source>
        <translation>Прегледајте ги скорешните исходи од скриптите и неуспесите при поставување. Сировиот излез е скриен додека не се прикаже изречно.</translation>
    </message>
    <message>
        <source>Project file search</source>
        <translation>Пребарување датотеки во проектот</translation>
    </message>
    <message>
        <source>Search filenames in the selected project, explicitly including hidden files. No file contents are read.</source>
        <translation>Пребарувајте имиња на датотеки во избраниот проект, изречно вклучувајќи ги скриените датотеки. Содржината на датотеките не се чита.</translation>
    </message>
    <message>
        <source>Audio &amp; microphone</source>
        <translation>Звук и микрофон</translation>
    </message>
    <message>
        <source>Choose input/output devices and change supported volume or mute controls inline.</source>
        <translation>Изберете влезни и излезни уреди и менувајте ги на место поддржаните контроли за јачина и исклучување на звукот.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мрежа</translation>
    </message>
    <message>
        <source>Wi-Fi state, local addresses, VPN services and a speed-test action.</source>
        <translation>Состојба на Wi-Fi, локални адреси, VPN-услуги и тест на брзината.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Блутут</translation>
    </message>
    <message>
        <source>Paired devices, supported connection actions and reported accessory battery levels. Filter with bluetooth followed by a device name.</source>
        <translation>Спарени уреди, поддржани дејства за поврзување и пријавени нивоа на батерија на додатоците. Филтрирајте со bluetooth и име на уред.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Екрани</translation>
    </message>
    <message>
        <source>Connected screens and available display modes. Previews revert after 15 seconds unless kept.</source>
        <translation>Поврзани екрани и достапни режими на приказ. Прегледите се враќаат по 15 секунди ако не ги задржите.</translation>
    </message>
    <message>
        <source>CPU temperature</source>
        <translation>Температура на процесорот</translation>
    </message>
    <message>
        <source>Average and hottest CPU sensor readings, plus thermal state.</source>
        <translation>Просечни и највисоки читања од сензорите на процесорот, заедно со топлинската состојба.</translation>
    </message>
    <message>
        <source>System health</source>
        <translation>Здравје на системот</translation>
    </message>
    <message>
        <source>CPU sample, memory pressure, thermal state and processes to inspect.</source>
        <translation>Примерок од процесорот, притисок врз меморијата, топлинска состојба и процеси за преглед.</translation>
    </message>
    <message>
        <source>Files selection</source>
        <translation>Избор во Датотеки</translation>
    </message>
    <message>
        <source>Rename, move, tag, compress, share or download selected files.</source>
        <translation>Преименувајте, преместете, означете, компресирајте, споделете или преземете ги избраните датотеки.</translation>
    </message>
    <message>
        <source>Mounted drives</source>
        <translation>Монтирани дискови</translation>
    </message>
    <message>
        <source>Free space, open and per-drive eject actions. Add searchable folders in Settings → Search.</source>
        <translation>Слободен простор и дејства за отворање и исфрлање за секој диск. Додајте папки за пребарување во Поставки → Пребарување.</translation>
    </message>
    <message>
        <source>Every open window by title or app. Return switches to it, Ctrl+↵ minimises, Ctrl+K closes. Needs an X11 session.</source>
        <translation>Секој отворен прозорец по наслов или апликација. Enter префрла на него, Ctrl+↵ го спушта, Ctrl+K го затвора. Потребна е X11-сесија.</translation>
    </message>
    <message>
        <source>Search operators</source>
        <translation>Оператори за пребарување</translation>
    </message>
    <message>
        <source>kind:pdf, kind:image or an extension; content: or in: for words inside files; -word to exclude.</source>
        <translation>kind:pdf, kind:image или наставка; content: или in: за зборови во датотеките; -збор за исклучување.</translation>
    </message>
    <message>
        <source>Quick capture</source>
        <translation>Брзо запишување</translation>
    </message>
    <message>
        <source>Appends a dated line to ~/.config/pelko/inbox.md. Ctrl+↵ opens the inbox.</source>
        <translation>Додава датиран ред во ~/.config/pelko/inbox.md. Ctrl+↵ го отвора сандачето.</translation>
    </message>
    <message>
        <source>Current app context</source>
        <translation>Контекст на тековната апликација</translation>
    </message>
    <message>
        <source>Selected text, menu actions and supported browser pages. Secure fields and password managers are excluded.</source>
        <translation>Избран текст, дејства од менито и поддржани страници во прелистувачот. Безбедните полиња и управувачите со лозинки се исклучени.</translation>
    </message>
    <message>
        <source>Integration health</source>
        <translation>Состојба на интеграциите</translation>
    </message>
    <message>
        <source>Check permissions and dependency setup. Unqueryable permissions are clearly marked.</source>
        <translation>Проверете ги дозволите и поставувањето на зависностите. Дозволите што не можат да се проверат се јасно означени.</translation>
    </message>
    <message>
        <source>See charge, charging state and available time estimates directly in search. Updates the moment power changes.</source>
        <translation>Видете го полнењето, состојбата на полнење и проценките за времето директно во пребарувањето. Се ажурира штом се промени напојувањето.</translation>
    </message>
    <message>
        <source>Live battery, disk space, memory and uptime cards appear as you type.</source>
        <translation>Додека пишувате се појавуваат живи картички за батеријата, просторот на дискот, меморијата и времето на работа.</translation>
    </message>
    <message>
        <source>Sent to Pelko</source>
        <translation>Испратено до Pelko</translation>
    </message>
    <message>
        <source>Select text or files in any app, then send, translate, rewrite, rename, compress or share them through Pelko's Send call.</source>
        <translation>Изберете текст или датотеки во која било апликација, па испратете ги, преведете ги, преработете ги, преименувајте ги, компресирајте ги или споделете ги преку повикот Испрати на Pelko.</translation>
    </message>
    <message>
        <source>File activity</source>
        <translation>Активност на датотеките</translation>
    </message>
    <message>
        <source>Progress and outcome of renames, moves, tags, archives and Trash, with Undo for this session.</source>
        <translation>Напредок и исход од преименувања, преместувања, ознаки, архиви и Ѓубре, со Поништи за оваа сесија.</translation>
    </message>
    <message>
        <source>Cloud drive transfers</source>
        <translation>Преноси од облачниот диск</translation>
    </message>
    <message>
        <source>Live progress of cloud drive downloads started from Pelko or already in flight.</source>
        <translation>Жив напредок на преземањата од облачниот диск започнати од Pelko или веќе во тек.</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Проверка на пребарувањето датотеки</translation>
    </message>
    <message>
        <source>Why a file is not found: search folders, the file index, protected folders, or a check of one specific file.</source>
        <translation>Зошто датотеката не се наоѓа: папки за пребарување, индексот на датотеки, заштитени папки или проверка на една одредена датотека.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Сега свири</translation>
    </message>
    <message>
        <source>Current track in your music player with play, pause and skip; media keys, volume and brightness for anything else.</source>
        <translation>Тековната песна во вашиот музички плеер со пушти, паузирај и прескокни; медиумски копчиња, јачина и осветленост за сè друго.</translation>
    </message>
    <message>
        <source>Every open tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium and Opera. Return switches to it.</source>
        <translation>Секое отворено јазиче во Firefox, Chrome, Brave, Edge, Vivaldi, Chromium и Opera. Enter префрла на него.</translation>
    </message>
    <message>
        <source>Files you opened in the last 30 days, newest first, from your search folders.</source>
        <translation>Датотеки од вашите папки за пребарување што сте ги отвориле во последните 30 дена, најновите прво.</translation>
    </message>
    <message>
        <source>Shell command</source>
        <translation>Наредба во школката</translation>
    </message>
    <message>
        <source>Run a line in your login shell and read the output here. Ctrl+↵ runs it in the terminal instead.</source>
        <translation>Извршете ред во вашата школка за најава и прочитајте го излезот тука. Ctrl+↵ го извршува во терминалот.</translation>
    </message>
    <message>
        <source>Browse a path</source>
        <translation>Прелистување патека</translation>
    </message>
    <message>
        <source>Type a path to list a folder, or part of a name to complete it. Every row has the file actions.</source>
        <translation>Внесете патека за да ја прикажете папката или дел од име за да го довршите. Секој ред ги има дејствата за датотеки.</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Распоред на тастатурата</translation>
    </message>
    <message>
        <source>Switch input sources by name, or Next Keyboard Layout to cycle. Assign it a hotkey from Ctrl+K.</source>
        <translation>Менувајте извори на внес по име или со Следен распоред кружно. Доделете му кратенка од Ctrl+K.</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Поставување јачина</translation>
    </message>
    <message>
        <source>Sets the output volume to a percentage. Play / Pause, Next Track and Brightness are commands too.</source>
        <translation>Ја поставува излезната јачина на процент. Пушти/Паузирај, Следна песна и Осветленост се исто така наредби.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Палета на бои</translation>
    </message>
    <message>
        <source>Seven harmonies from one colour: analogous, complementary, triadic, tints and shades, pastel. Return copies the hex list; Ctrl+K has CSS, SwiftUI and JSON.</source>
        <translation>Седум хармонии од една боја: аналогна, комплементарна, тријадна, нијанси и сенки, пастелна. Enter ја копира хексадецималната листа; Ctrl+K нуди CSS, SwiftUI и JSON.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Draws a QR code for any text. Return copies the image.</source>
        <translation>Црта QR-код за кој било текст. Enter ја копира сликата.</translation>
    </message>
    <message>
        <source>About this computer</source>
        <translation>За овој компјутер</translation>
    </message>
    <message>
        <source>Model, processor, memory, system version and serial number, with battery health on laptops.</source>
        <translation>Модел, процесор, меморија, верзија на системот и сериски број, со здравјето на батеријата кај лаптопите.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Слики од екранот</translation>
    </message>
    <message>
        <source>Screenshot to Clipboard, to File, or the whole screen. Space in the picker switches to a window.</source>
        <translation>Слика од екранот во таблата со исечоци, во датотека или од целиот екран. Празното место во избирачот префрла на прозорец.</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Paste JSON into the field for a pretty and a minified copy. jwt and a token decodes its payload and expiry.</source>
        <translation>Залепете JSON во полето за уредна и збиена копија. jwt и токен ги декодира неговата содржина и истекувањето.</translation>
    </message>
    <message>
        <source>Cron</source>
        <translation>Cron</translation>
    </message>
    <message>
        <source>Explains a five-field cron line in plain words.</source>
        <translation>Објаснува со едноставни зборови cron-ред со пет полиња.</translation>
    </message>
    <message>
        <source>HTTP status</source>
        <translation>HTTP-статус</translation>
    </message>
    <message>
        <source>Name and meaning of a status code. Also status 503 or 418 status.</source>
        <translation>Име и значење на статусен код. Исто така status 503 или 418 status.</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Регуларен израз</translation>
    </message>
    <message>
        <source>Pattern before ::, text after. Rows show each match and its groups.</source>
        <translation>Шаблон пред ::, текст по него. Редовите го прикажуваат секое совпаѓање и неговите групи.</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порти</translation>
    </message>
    <message>
        <source>What is listening on which port. Return stops it, gently first.</source>
        <translation>Што слуша на која порта. Enter го запира, прво нежно.</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>Containers with image and ports. Return stops a running one or starts a stopped one.</source>
        <translation>Контејнери со слика и порти. Enter запира контејнер што работи или стартува запрен.</translation>
    </message>
    <message>
        <source>SSH</source>
        <translation>SSH</translation>
    </message>
    <message>
        <source>Hosts from ~/.ssh/config, each opening a terminal. Folders that are git repositories get Open on GitHub under Ctrl+K.</source>
        <translation>Домаќини од ~/.ssh/config, секој отвора терминал. Папките што се git-складишта добиваат Отвори на GitHub под Ctrl+K.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>A random password of that length; a second row without symbols. Return copies it.</source>
        <translation>Случајна лозинка со таа должина; втор ред без симболи. Enter ја копира.</translation>
    </message>
    <message>
        <source>Search any settings panel directly: Wi-Fi, sound, displays, power, privacy and more.</source>
        <translation>Пребарувајте го директно секој панел со поставки: Wi-Fi, звук, екрани, напојување, приватност и друго.</translation>
    </message>
    <message>
        <source>Test download, upload and latency inside the palette. Return starts the test.</source>
        <translation>Тестирајте преземање, прикачување и доцнење во палетата. Enter го започнува тестот.</translation>
    </message>
    <message>
        <source>Return opens map search with a selectable preview and directions.</source>
        <translation>Enter го отвора пребарувањето на картата со преглед за избор и насоки.</translation>
    </message>
    <message>
        <source>Connect with 1Password CLI. Search titles and open items in 1Password.</source>
        <translation>Поврзете се со 1Password CLI. Пребарувајте наслови и отворајте ставки во 1Password.</translation>
    </message>
    <message>
        <source>Local action totals, daily charts and most-used commands.</source>
        <translation>Локални збирови на дејства, дневни графикони и најкористени наредби.</translation>
    </message>
    <message>
        <source>Review a title and details, then save it to your notes.</source>
        <translation>Прегледајте го насловот и деталите, па зачувајте ја во вашите белешки.</translation>
    </message>
    <message>
        <source>Choose a reminder list and optional due date before saving.</source>
        <translation>Пред зачувување изберете листа со потсетници и по желба рок.</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Создај настан</translation>
    </message>
    <message>
        <source>Choose a calendar, start time and duration before saving.</source>
        <translation>Пред зачувување изберете календар, почетно време и траење.</translation>
    </message>
    <message>
        <source>Choose Auto or a source language. Language downloads may be needed.</source>
        <translation>Изберете Автоматски или изворен јазик. Можеби ќе треба да се преземат јазици.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валута</translation>
    </message>
    <message>
        <source>Daily reference rates. Internet required. Return copies the amount.</source>
        <translation>Дневни референтни курсеви. Потребен е интернет. Enter го копира износот.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калкулатор</translation>
    </message>
    <message>
        <source>Type an expression; Return copies the answer. ans is the last answer.</source>
        <translation>Внесете израз; Enter го копира резултатот. ans е последниот резултат.</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Историја на таблата со исечоци</translation>
    </message>
    <message>
        <source>Everything you copied, searchable, images included. Return pastes it into the app you came from.</source>
        <translation>Сè што сте копирале, со пребарување, вклучително и слики. Enter го залепува во апликацијата од која доаѓате.</translation>
    </message>
    <message>
        <source>Text you paste often, with a keyword that expands anywhere. Return pastes.</source>
        <translation>Текст што често го залепувате, со клучен збор што се проширува насекаде. Enter залепува.</translation>
    </message>
    <message>
        <source>Shorten a link</source>
        <translation>Скратување врска</translation>
    </message>
    <message>
        <source>A short is.gd link, copied and ready to paste.</source>
        <translation>Кратка is.gd-врска, копирана и подготвена за залепување.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случајно</translation>
    </message>
    <message>
        <source>A random number in a range, 2d6, flip a coin.</source>
        <translation>Случаен број во опсег, 2d6, фрлање паричка.</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Претворање единици</translation>
    </message>
    <message>
        <source>Length, weight, temperature, volume and data units.</source>
        <translation>Должина, тежина, температура, волумен и единици за податоци.</translation>
    </message>
    <message>
        <source>Return adds a task; !work sets an area and !! flags it.</source>
        <translation>Enter додава задача; !работа поставува област, а !! ја означува.</translation>
    </message>
    <message>
        <source>Choose an available provider in Settings › Assistant &amp; Translation.</source>
        <translation>Изберете достапен давател во Поставки › Асистент и превод.</translation>
    </message>
    <message>
        <source>Menu search</source>
        <translation>Пребарување во менија</translation>
    </message>
    <message>
        <source>Search the app you came from. Needs the desktop's accessibility support.</source>
        <translation>Пребарувајте во апликацијата од која доаѓате. Потребна е поддршката за пристапност на работната површина.</translation>
    </message>
    <message>
        <source>Search your notes by title.</source>
        <translation>Пребарувајте ги вашите белешки по наслов.</translation>
    </message>
    <message>
        <source>Message someone</source>
        <translation>Порака до некого</translation>
    </message>
    <message>
        <source>Return opens a conversation with them. Also call, email and facetime followed by a name.</source>
        <translation>Enter отвора разговор со лицето. Исто така call, email и facetime проследени со име.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Calendar access required. Shows the next seven days.</source>
        <translation>Потребен е пристап до календарот. Ги прикажува следните седум дена.</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Процеси</translation>
    </message>
    <message>
        <source>Inspect running apps and their processes.</source>
        <translation>Прегледајте ги апликациите што работат и нивните процеси.</translation>
    </message>
    <message>
        <source>Search emoji by name. Return pastes; actions offer more options.</source>
        <translation>Пребарувајте емоџи по име. Enter залепува; дејствата нудат повеќе можности.</translation>
    </message>
    <message>
        <source>Try example</source>
        <translation>Пробај пример</translation>
    </message>
    <message>
        <source>Pelko answers as you type</source>
        <translation>Pelko одговара додека пишувате</translation>
    </message>
    <message>
        <source>Apps, files, sums, units, currencies, timers, tasks, clipboard and more. Type help and a word to filter this list; the full guide is at %1.</source>
        <translation>Апликации, датотеки, пресметки, единици, валути, тајмери, задачи, табла со исечоци и друго. Внесете help и збор за да ја филтрирате листата; целиот водич е на %1.</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Отвори го водичот</translation>
    </message>
</context>
</TS>
