<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 не е достапно на овој систем.</translation>
    </message>
    <message>
        <source>Live information and controls in search</source>
        <translation>Информации во живо и контроли во пребарувањето</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Поставки за %1</translation>
    </message>
    <message>
        <source>Open %1 in Settings</source>
        <translation>Отвори %1 во Поставки</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Состојба на батеријата</translation>
    </message>
    <message>
        <source>Check charge, charging state and estimated time remaining</source>
        <translation>Провери го полнењето, состојбата на полнење и проценетото преостанато време</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Состојба на системот</translation>
    </message>
    <message>
        <source>Battery charge, power, disk space, memory and uptime</source>
        <translation>Полнење на батеријата, напојување, простор на дискот, меморија и време на работа</translation>
    </message>
    <message>
        <source>Internet Speed Test</source>
        <translation>Тест на брзината на интернетот</translation>
    </message>
    <message>
        <source>Check download, upload and latency · speedtest</source>
        <translation>Провери преземање, испраќање и доцнење · speedtest</translation>
    </message>
    <message>
        <source>Search Places</source>
        <translation>Пребарај места</translation>
    </message>
    <message>
        <source>Map previews, addresses and directions · map</source>
        <translation>Прегледи на карта, адреси и насоки · map</translation>
    </message>
    <message>
        <source>Search 1Password</source>
        <translation>Пребарај во 1Password</translation>
    </message>
    <message>
        <source>Find items and open them in 1Password · 1p</source>
        <translation>Најди ставки и отвори ги во 1Password · 1p</translation>
    </message>
    <message>
        <source>Create Note</source>
        <translation>Создај белешка</translation>
    </message>
    <message>
        <source>Title and details · newnote</source>
        <translation>Наслов и детали · newnote</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Создај потсетник</translation>
    </message>
    <message>
        <source>Choose a list and due date · newreminder</source>
        <translation>Избери список и рок · newreminder</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Создај настан во календарот</translation>
    </message>
    <message>
        <source>Choose a calendar, time and duration · newevent</source>
        <translation>Избери календар, време и траење · newevent</translation>
    </message>
    <message>
        <source>Choose a Starting Preset</source>
        <translation>Избери почетна поставка</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer · reversible</source>
        <translation>Прегледај Секојдневно, Пишување, Учење или Развој · повратно</translation>
    </message>
    <message>
        <source>Text Size and Appearance</source>
        <translation>Големина на текстот и изглед</translation>
    </message>
    <message>
        <source>Adjust Pelko’s text size, contrast and appearance</source>
        <translation>Прилагоди ја големината на текстот, контрастот и изгледот на Pelko</translation>
    </message>
    <message>
        <source>Project Workspace</source>
        <translation>Работен простор на проектот</translation>
    </message>
    <message>
        <source>Choose the folder, editor and terminal for developer commands</source>
        <translation>Избери папка, уредувач и терминал за развојните команди</translation>
    </message>
    <message>
        <source>Shell Jobs</source>
        <translation>Задачи во школката</translation>
    </message>
    <message>
        <source>Streaming output, exit status and cancellation</source>
        <translation>Излез во живо, излезен статус и откажување</translation>
    </message>
    <message>
        <source>Command Diagnostics</source>
        <translation>Дијагностика на командите</translation>
    </message>
    <message>
        <source>Inspect script outcomes and setup failures in this session</source>
        <translation>Прегледај ги исходите на скриптите и неуспесите при поставување во оваа сесија</translation>
    </message>
    <message>
        <source>Pelko Energy Usage</source>
        <translation>Потрошувачка на енергија на Pelko</translation>
    </message>
    <message>
        <source>Pelko CPU activity, idle wakeups and memory · Settings › Usage</source>
        <translation>Активност на процесорот, будења и меморија на Pelko · Поставки › Користење</translation>
    </message>
    <message>
        <source>Usage Statistics</source>
        <translation>Статистика на користење</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows and learned queries, in Settings › Usage</source>
        <translation>Дејства по ден, најкористени редови и научени барања, во Поставки › Користење</translation>
    </message>
    <message>
        <source>Browser History</source>
        <translation>Историја на прелистувачот</translation>
    </message>
    <message>
        <source>Pages you visited in Chrome, Brave, Edge, Vivaldi and Firefox · hist</source>
        <translation>Страници што сте ги посетиле во Chrome, Brave, Edge, Vivaldi и Firefox · hist</translation>
    </message>
    <message>
        <source>New Script Command</source>
        <translation>Нова скрипта-команда</translation>
    </message>
    <message>
        <source>A template with a manifest in the commands folder, opened in your editor</source>
        <translation>Шаблон со манифест во папката за команди, отворен во вашиот уредувач</translation>
    </message>
    <message>
        <source>Rescan Apps</source>
        <translation>Повторно скенирај апликации</translation>
    </message>
    <message>
        <source>Pick up an app installed a moment ago</source>
        <translation>Пронајди апликација инсталирана пред малку</translation>
    </message>
    <message>
        <source>Rescanning…</source>
        <translation>Повторно скенирање…</translation>
    </message>
    <message>
        <source>%1 apps indexed</source>
        <translation>Индексирани апликации: %1</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Затвори ги другите јазичиња</translation>
    </message>
    <message>
        <source>Every tab but the current one, in the front browser window</source>
        <translation>Сите јазичиња освен тековното, во предниот прозорец на прелистувачот</translation>
    </message>
    <message>
        <source>Duplicate Tab</source>
        <translation>Удвои го јазичето</translation>
    </message>
    <message>
        <source>Open the current page again in a new tab</source>
        <translation>Отвори ја тековната страница повторно во ново јазиче</translation>
    </message>
    <message>
        <source>New Private Window</source>
        <translation>Нов приватен прозорец</translation>
    </message>
    <message>
        <source>Incognito in Chrome and friends, Private in Firefox</source>
        <translation>Инкогнито во Chrome и сродните, приватен во Firefox</translation>
    </message>
    <message>
        <source>Command Guide</source>
        <translation>Водич за команди</translation>
    </message>
    <message>
        <source>Examples and setup help · type help</source>
        <translation>Примери и помош за поставување · напишете help</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Апликации</translation>
    </message>
    <message>
        <source>Browse apps by category or show all · apps</source>
        <translation>Прелистај апликации по категорија или прикажи ги сите · apps</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Историја на таблата со исечоци</translation>
    </message>
    <message>
        <source>Search everything you copied</source>
        <translation>Пребарај сè што сте копирале</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Исечоци од текст</translation>
    </message>
    <message>
        <source>Paste a saved block of text</source>
        <translation>Залепи зачуван блок текст</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Емоџи</translation>
    </message>
    <message>
        <source>Search by name, or type : and a name anywhere</source>
        <translation>Пребарај по име или напишете : и име каде било</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Преведи</translation>
    </message>
    <message>
        <source>On-device, any language the translator on this system supports · tr</source>
        <translation>На уредот, секој јазик што го поддржува преведувачот на овој систем · tr</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Кратенки</translation>
    </message>
    <message>
        <source>Run anything in your Shortcuts library · sc</source>
        <translation>Изврши што било од вашата библиотека со кратенки · sc</translation>
    </message>
    <message>
        <source>Search Menu Items</source>
        <translation>Пребарај ставки од менито</translation>
    </message>
    <message>
        <source>Run any menu command of the front app · menu</source>
        <translation>Изврши која било команда од менито на предната апликација · menu</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Екран за добредојде</translation>
    </message>
    <message>
        <source>Permissions and what needs them</source>
        <translation>Дозволи и што ги бара</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Агенда</translation>
    </message>
    <message>
        <source>Calendar events for the next 7 days, with Join for meetings · cal</source>
        <translation>Настани во календарот за следните 7 дена, со Приклучи се за состаноци · cal</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Потсетници</translation>
    </message>
    <message>
        <source>Complete or add reminders · rem</source>
        <translation>Заврши или додај потсетници · rem</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Email, call, message · ct, or “message ruvi”</source>
        <translation>Е-пошта, повик, порака · ct или „message ruvi“</translation>
    </message>
    <message>
        <source>Message a Contact</source>
        <translation>Испрати порака на контакт</translation>
    </message>
    <message>
        <source>Open a conversation with someone · message ruvi</source>
        <translation>Отвори разговор со некого · message ruvi</translation>
    </message>
    <message>
        <source>Call a Contact</source>
        <translation>Повикај контакт</translation>
    </message>
    <message>
        <source>Dial through your phone app · call ruvi</source>
        <translation>Бирај преку апликацијата за телефон · call ruvi</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Земи боја од екранот</translation>
    </message>
    <message>
        <source>A loupe, then hex, RGB and HSL</source>
        <translation>Лупа, потоа hex, RGB и HSL</translation>
    </message>
    <message>
        <source>Copy Text from Screen</source>
        <translation>Копирај текст од екранот</translation>
    </message>
    <message>
        <source>Drag a region, the text lands on your clipboard</source>
        <translation>Означете област, текстот оди на таблата со исечоци</translation>
    </message>
    <message>
        <source>Install Command from URL</source>
        <translation>Инсталирај команда од URL</translation>
    </message>
    <message>
        <source>Drop a script into your commands folder</source>
        <translation>Стави скрипта во папката за команди</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Белешки</translation>
    </message>
    <message>
        <source>Search your notes by title · notes</source>
        <translation>Пребарај ги белешките по наслов · notes</translation>
    </message>
    <message>
        <source>Command Store</source>
        <translation>Продавница за команди</translation>
    </message>
    <message>
        <source>Integrations and community scripts, one keystroke to switch on · store</source>
        <translation>Интеграции и скрипти од заедницата, едно копче за вклучување · store</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Распореди на прозорци</translation>
    </message>
    <message>
        <source>Save and restore every window's position · layout</source>
        <translation>Зачувај ја и врати ја положбата на секој прозорец · layout</translation>
    </message>
    <message>
        <source>Import Raycast Snippets…</source>
        <translation>Увези исечоци од Raycast…</translation>
    </message>
    <message>
        <source>From a Raycast snippet export (JSON)</source>
        <translation>Од извоз на исечоци од Raycast (JSON)</translation>
    </message>
    <message>
        <source>Browser Bookmarks</source>
        <translation>Обележувачи во прелистувачот</translation>
    </message>
    <message>
        <source>Chrome, Brave, Edge, Vivaldi and Firefox · bm</source>
        <translation>Chrome, Brave, Edge, Vivaldi и Firefox · bm</translation>
    </message>
    <message>
        <source>Timers and Alarms</source>
        <translation>Тајмери и аларми</translation>
    </message>
    <message>
        <source>Start a timer or set an alarm that rings on top of everything · timer</source>
        <translation>Вклучи тајмер или постави аларм што ѕвони над сè · timer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>A local to-do list, no account · task</source>
        <translation>Локален список со задачи, без сметка · task</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Време пред екран</translation>
    </message>
    <message>
        <source>Which apps had your day, and a break when you want one · usage</source>
        <translation>Кои апликации ви го зафатија денот и пауза кога сакате · usage</translation>
    </message>
    <message>
        <source>Switch Window</source>
        <translation>Смени прозорец</translation>
    </message>
    <message>
        <source>Every open window by title or app · w</source>
        <translation>Секој отворен прозорец по наслов или апликација · w</translation>
    </message>
    <message>
        <source>Open Inbox</source>
        <translation>Отвори го приемното сандаче</translation>
    </message>
    <message>
        <source>Lines captured with note: · %1</source>
        <translation>Редови запишани со note: · %1</translation>
    </message>
    <message>
        <source>Browser Tabs</source>
        <translation>Јазичиња во прелистувачот</translation>
    </message>
    <message>
        <source>Switch to any open tab in Firefox, Chrome and friends · tab</source>
        <translation>Префрли се на кое било отворено јазиче во Firefox, Chrome и сродните · tab</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Неодамнешни датотеки</translation>
    </message>
    <message>
        <source>What you opened lately, newest first · recent</source>
        <translation>Што сте отвориле неодамна, најновото прво · recent</translation>
    </message>
    <message>
        <source>Process Monitor</source>
        <translation>Монитор на процеси</translation>
    </message>
    <message>
        <source>What is using the CPU, and quit it from here · top</source>
        <translation>Што го користи процесорот, и затворете го од тука · top</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Jump to any pane, including the permission ones · sys</source>
        <translation>Скокни до кој било панел, вклучувајќи ги оние за дозволи · sys</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Сите апликации</translation>
    </message>
    <message>
        <source>A grid of every app, with pinning and filtering</source>
        <translation>Мрежа со сите апликации, со закачување и филтрирање</translation>
    </message>
    <message>
        <source>Show or hide the shelf without removing files</source>
        <translation>Прикажи ја или скриј ја полицата без да се отстранат датотеки</translation>
    </message>
    <message>
        <source>Park files here while you find where they go</source>
        <translation>Оставете ги датотеките тука додека не најдете каде одат</translation>
    </message>
    <message>
        <source>A floating window of the webcam, for checking framing</source>
        <translation>Лебдечки прозорец од веб-камерата, за проверка на кадарот</translation>
    </message>
    <message>
        <source>Hides personal content on screen · recording has separate settings</source>
        <translation>Ја крие личната содржина на екранот · снимањето има посебни поставки</translation>
    </message>
    <message>
        <source>Run in the palette</source>
        <translation>Изврши во палетата</translation>
    </message>
    <message>
        <source>Simplify This Text</source>
        <translation>Поедностави го текстот</translation>
    </message>
    <message>
        <source>Improve Writing</source>
        <translation>Подобри го пишувањето</translation>
    </message>
    <message>
        <source>Fix Grammar</source>
        <translation>Поправи ја граматиката</translation>
    </message>
    <message>
        <source>Make Text Shorter</source>
        <translation>Скрати го текстот</translation>
    </message>
    <message>
        <source>Make Text Professional</source>
        <translation>Направи го текстот професионален</translation>
    </message>
    <message>
        <source>Make Text Friendlier</source>
        <translation>Направи го текстот попријателски</translation>
    </message>
    <message>
        <source>Preview selected or pasted text</source>
        <translation>Преглед на означениот или залепениот текст</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Прашај ја ВИ</translation>
    </message>
    <message>
        <source>Runs %1 · ask</source>
        <translation>Работи %1 · ask</translation>
    </message>
    <message>
        <source>The clipboard has no text to work on.</source>
        <translation>На таблата со исечоци нема текст за обработка.</translation>
    </message>
    <message>
        <source>Translate Clipboard</source>
        <translation>Преведи ја таблата со исечоци</translation>
    </message>
    <message>
        <source>Into your default language</source>
        <translation>На вашиот стандарден јазик</translation>
    </message>
    <message>
        <source>The clipboard has no text to translate.</source>
        <translation>На таблата со исечоци нема текст за превод.</translation>
    </message>
    <message>
        <source>The clipboard has no text.</source>
        <translation>На таблата со исечоци нема текст.</translation>
    </message>
    <message>
        <source>The clipboard text is not valid for %1.</source>
        <translation>Текстот на таблата со исечоци не е валиден за %1.</translation>
    </message>
    <message>
        <source>Next Keyboard Layout</source>
        <translation>Следен распоред на тастатурата</translation>
    </message>
    <message>
        <source>The input source could not be selected.</source>
        <translation>Изворот за внес не можеше да се избере.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Префрли на %1</translation>
    </message>
    <message>
        <source>%1 could not be selected. Check Keyboard settings › Input Sources.</source>
        <translation>%1 не можеше да се избере. Проверете Поставки за тастатура › Извори за внес.</translation>
    </message>
    <message>
        <source>SSH to %1</source>
        <translation>SSH до %1</translation>
    </message>
    <message>
        <source>No terminal emulator was found.</source>
        <translation>Не е пронајден емулатор на терминал.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Прозорец</translation>
    </message>
    <message>
        <source>Pelko Settings</source>
        <translation>Поставки на Pelko</translation>
    </message>
    <message>
        <source>Hotkeys, launch at login, commands</source>
        <translation>Кратенки, стартување при најава, команди</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Отвори ја папката за команди</translation>
    </message>
    <message>
        <source>Edit Snippets File</source>
        <translation>Уреди ја датотеката со исечоци</translation>
    </message>
    <message>
        <source>Edit Quicklinks</source>
        <translation>Уреди брзи врски</translation>
    </message>
    <message>
        <source>Keyword web searches · %1</source>
        <translation>Веб-пребарувања со клучен збор · %1</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Повторно вчитај команди</translation>
    </message>
    <message>
        <source>Re-read the commands folder, snippets and quicklinks</source>
        <translation>Повторно прочитај ги папката за команди, исечоците и брзите врски</translation>
    </message>
    <message>
        <source>Grant Accessibility Access</source>
        <translation>Дозволи пристап до пристапноста</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Поставки › %1</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Упатство за корисници</translation>
    </message>
    <message>
        <source>%1 · every feature with an example</source>
        <translation>%1 · секоја функција со пример</translation>
    </message>
    <message>
        <source>What's New in Pelko</source>
        <translation>Што е ново во Pelko</translation>
    </message>
    <message>
        <source>Changes in %1, with Try buttons</source>
        <translation>Промени во %1, со копчиња Пробај</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Пријави проблем</translation>
    </message>
    <message>
        <source>A report form with the version and system details filled in</source>
        <translation>Формулар за пријава со веќе пополнета верзија и детали за системот</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Копирај дијагностика</translation>
    </message>
    <message>
        <source>Version, system details, permissions and the last log lines, for a bug report</source>
        <translation>Верзија, детали за системот, дозволи и последните редови од дневникот, за пријава на грешка</translation>
    </message>
    <message>
        <source>Send Crash Report</source>
        <translation>Испрати извештај за паѓање</translation>
    </message>
    <message>
        <source>No crash reports found in %1.</source>
        <translation>Во %1 не се пронајдени извештаи за паѓање.</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Воведна тура</translation>
    </message>
    <message>
        <source>Choose a habit, set your shortcut and try one action</source>
        <translation>Изберете навика, поставете кратенка и пробајте едно дејство</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Затвори го Pelko</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Провери за ажурирања</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Верзија %1</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Следен состанок</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Приклучи се на %1</translation>
    </message>
    <message>
        <source>%1 · opens the meeting link</source>
        <translation>%1 · ја отвора врската за состанокот</translation>
    </message>
    <message>
        <source>%1 · no link, opens your calendar</source>
        <translation>%1 · нема врска, го отвора вашиот календар</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message>
        <source>ask, the clipboard presets and the Ask row under unanswered questions.</source>
        <translation>ask, поставките за таблата со исечоци и редот Прашај под неодговорените прашања.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message>
        <source>tr and Translate Clipboard.</source>
        <translation>tr и Преведи ја таблата со исечоци.</translation>
    </message>
    <message>
        <source>Timers and alarms</source>
        <translation>Тајмери и аларми</translation>
    </message>
    <message>
        <source>timer, alarms, and durations typed on their own.</source>
        <translation>timer, алармите и траењата напишани самостојно.</translation>
    </message>
    <message>
        <source>task and the dashboard's to-do card.</source>
        <translation>task и картичката со задачи на таблата.</translation>
    </message>
    <message>
        <source>Screen time and breaks</source>
        <translation>Време пред екран и паузи</translation>
    </message>
    <message>
        <source>usage, break reminders and the dashboard card.</source>
        <translation>usage, потсетниците за пауза и картичката на таблата.</translation>
    </message>
    <message>
        <source>Now playing and media keys</source>
        <translation>Сега се пушта и медиумски копчиња</translation>
    </message>
    <message>
        <source>now playing, Play / Pause, Next, Brightness and volume 30.</source>
        <translation>now playing, Пушти/Пауза, Следно, Осветленост и volume 30.</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Алатки за развој</translation>
    </message>
    <message>
        <source>JSON, JWT, cron, regex and HTTP answers; ports, simulators, Docker, SSH and git actions; &gt; shell lines.</source>
        <translation>Одговори за JSON, JWT, cron, regex и HTTP; дејства за порти, симулатори, Docker, SSH и git; &gt; редови за школката.</translation>
    </message>
    <message>
        <source>Window switcher and layouts</source>
        <translation>Менувач на прозорци и распореди</translation>
    </message>
    <message>
        <source>w to switch windows, and layout to save and restore them. Snapping stays.</source>
        <translation>w за менување прозорци и layout за нивно зачувување и враќање. Прилепувањето останува.</translation>
    </message>
    <message>
        <source>Calendar, Reminders and Contacts</source>
        <translation>Календар, потсетници и контакти</translation>
    </message>
    <message>
        <source>cal, rem, ct, message and call by name, event and reminder creation.</source>
        <translation>cal, rem, ct, message и call по име, создавање настани и потсетници.</translation>
    </message>
    <message>
        <source>notes search and newnote.</source>
        <translation>пребарување белешки и newnote.</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Јазичиња во прелистувачот</translation>
    </message>
    <message>
        <source>tab and the current page in the context card.</source>
        <translation>tab и тековната страница во картичката за контекст.</translation>
    </message>
    <message>
        <source>Recent files, shell and paths</source>
        <translation>Неодамнешни датотеки, школка и патеки</translation>
    </message>
    <message>
        <source>recent, ~/path browsing and the file-search check.</source>
        <translation>recent, прелистување ~/патеки и проверката на пребарувањето датотеки.</translation>
    </message>
    <message>
        <source>File shelf</source>
        <translation>Полица за датотеки</translation>
    </message>
    <message>
        <source>The notch at the screen edge and its commands.</source>
        <translation>Јазичето на работ од екранот и неговите команди.</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Преглед од камерата</translation>
    </message>
    <message>
        <source>The floating webcam window.</source>
        <translation>Лебдечкиот прозорец од веб-камерата.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Диктирање</translation>
    </message>
    <message>
        <source>The hold-to-talk hotkey and Dictate command.</source>
        <translation>Кратенката држи-за-зборување и командата Диктирај.</translation>
    </message>
    <message>
        <source>Places and maps</source>
        <translation>Места и карти</translation>
    </message>
    <message>
        <source>map and the Places search.</source>
        <translation>map и пребарувањето места.</translation>
    </message>
    <message>
        <source>1p and the 1Password integration.</source>
        <translation>1p и интеграцијата со 1Password.</translation>
    </message>
    <message>
        <source>The snippet list and keyword expansion; the file stays.</source>
        <translation>Списокот со исечоци и проширувањето со клучен збор; датотеката останува.</translation>
    </message>
    <message>
        <source>The emoji mode and : lookups.</source>
        <translation>Режимот за емоџи и пребарувањата со :.</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Menu items</source>
        <translation>Ставки од менито</translation>
    </message>
    <message>
        <source>Window layouts</source>
        <translation>Распореди на прозорци</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Обележувачи</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Тајмери</translation>
    </message>
    <message>
        <source>Screen time</source>
        <translation>Време пред екран</translation>
    </message>
    <message>
        <source>Browser history</source>
        <translation>Историја на прелистувачот</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Неодамнешни датотеки</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Менувач на прозорци</translation>
    </message>
</context>
</TS>
