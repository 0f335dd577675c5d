<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Details hidden in Privacy Mode</source>
        <translation>Деталите се скриени во приватниот режим</translation>
    </message>
    <message>
        <source>Private result</source>
        <translation>Приватен резултат</translation>
    </message>
    <message>
        <source>Details hidden while Privacy Mode is on</source>
        <translation>Деталите се скриени додека е вклучен приватниот режим</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Избери</translation>
    </message>
    <message>
        <source>This feature is off. Turn it on in Settings → Features.</source>
        <translation>Оваа функција е исклучена. Вклучете ја во Поставки → Функции.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Копирано</translation>
    </message>
    <message>
        <source>Could not delete this entry. Your clipboard history has been kept.</source>
        <translation>Овој запис не можеше да се избрише. Историјата на таблата со исечоци е зачувана.</translation>
    </message>
    <message>
        <source>No guide entry matches. Try help translation or help currency.</source>
        <translation>Ниеден запис од водичот не одговара. Пробајте help translation или help currency.</translation>
    </message>
    <message>
        <source>No emoji named like that</source>
        <translation>Нема емоџи со такво име</translation>
    </message>
    <message>
        <source>No saved layouts. Type a name and press Return to save the current windows.</source>
        <translation>Нема зачувани распореди. Напишете име и притиснете Enter за да ги зачувате сегашните прозорци.</translation>
    </message>
    <message>
        <source>Type a duration like 25m, or a time like 7:30am.</source>
        <translation>Напишете времетраење како 25m или час како 7:30am.</translation>
    </message>
    <message>
        <source>Type a task and press Return. Add !work for an area, !! to flag it.</source>
        <translation>Напишете задача и притиснете Enter. Додајте !work за област, !! за да ја означите.</translation>
    </message>
    <message>
        <source>No process matches.</source>
        <translation>Ниеден процес не одговара.</translation>
    </message>
    <message>
        <source>No settings pane matches.</source>
        <translation>Ниеден панел со поставки не одговара.</translation>
    </message>
    <message>
        <source>Turn off Privacy Mode to search 1Password.</source>
        <translation>Исклучете го приватниот режим за да пребарувате во 1Password.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Залепи</translation>
    </message>
    <message>
        <source>Into the app you came from</source>
        <translation>Во апликацијата од која дојдовте</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Translating to %@</source>
        <translation>Превод на %@</translation>
    </message>
    <message>
        <source>Add “to french” after the text, or change the default in Settings</source>
        <translation>Додајте „to french“ по текстот или сменете го стандардниот јазик во Поставки</translation>
    </message>
    <message>
        <source>Status details hidden in Privacy Mode.</source>
        <translation>Деталите за статусот се скриени во приватниот режим.</translation>
    </message>
    <message>
        <source>No results. Try a different name or keyword.</source>
        <translation>Нема резултати. Пробајте друго име или клучен збор.</translation>
    </message>
    <message>
        <source>Actions for %@…</source>
        <translation>Дејства за %@…</translation>
    </message>
    <message>
        <source>Type an alias for %@, then press Return</source>
        <translation>Напишете алијас за %@, потоа притиснете Enter</translation>
    </message>
    <message>
        <source>Choose an app…</source>
        <translation>Изберете апликација…</translation>
    </message>
    <message>
        <source>Return pastes, Ctrl+⏎ copies</source>
        <translation>Enter залепува, Ctrl+⏎ копира</translation>
    </message>
    <message>
        <source>Search or enter details…</source>
        <translation>Пребарајте или внесете детали…</translation>
    </message>
    <message>
        <source>Choose a command…</source>
        <translation>Изберете команда…</translation>
    </message>
    <message>
        <source>Search, or type ? for examples…</source>
        <translation>Пребарајте или напишете ? за примери…</translation>
    </message>
    <message>
        <source>Filter apps…</source>
        <translation>Филтрирај апликации…</translation>
    </message>
    <message>
        <source>Places, addresses, businesses…</source>
        <translation>Места, адреси, бизниси…</translation>
    </message>
    <message>
        <source>Press Return to start an internet speed test</source>
        <translation>Притиснете Enter за да започнете тест на брзината на интернетот</translation>
    </message>
    <message>
        <source>Search 1Password titles or vaults…</source>
        <translation>Пребарај наслови или сефови во 1Password…</translation>
    </message>
    <message>
        <source>Search clipboard history…</source>
        <translation>Пребарај ја историјата на таблата со исечоци…</translation>
    </message>
    <message>
        <source>Search snippets…</source>
        <translation>Пребарај фрагменти…</translation>
    </message>
    <message>
        <source>Search emoji…</source>
        <translation>Пребарај емоџи…</translation>
    </message>
    <message>
        <source>Type text to translate, add “to spanish” to choose a language…</source>
        <translation>Напишете текст за превод, додајте „to spanish“ за да изберете јазик…</translation>
    </message>
    <message>
        <source>Search your Shortcuts…</source>
        <translation>Пребарајте ги вашите кратенки…</translation>
    </message>
    <message>
        <source>Search the next 7 days…</source>
        <translation>Пребарај ги следните 7 дена…</translation>
    </message>
    <message>
        <source>Search reminders, or type a new one and press Return…</source>
        <translation>Пребарајте потсетници или напишете нов и притиснете Enter…</translation>
    </message>
    <message>
        <source>Paste the URL of a command script, then press Return</source>
        <translation>Залепете ја адресата на скрипта за команда, потоа притиснете Enter</translation>
    </message>
    <message>
        <source>Pick a layout to restore, or type a name to save the current windows…</source>
        <translation>Изберете распоред за враќање или напишете име за да ги зачувате сегашните прозорци…</translation>
    </message>
    <message>
        <source>Search your notes…</source>
        <translation>Пребарајте ги вашите белешки…</translation>
    </message>
    <message>
        <source>Search the store…</source>
        <translation>Пребарај во продавницата…</translation>
    </message>
    <message>
        <source>Search browser bookmarks…</source>
        <translation>Пребарај обележувачи од прелистувачот…</translation>
    </message>
    <message>
        <source>Type a duration like 10m, or a time like 7:30, then press Return…</source>
        <translation>Напишете времетраење како 10m или час како 7:30, потоа притиснете Enter…</translation>
    </message>
    <message>
        <source>Search tasks, or type a new one and press Return…</source>
        <translation>Пребарајте задачи или напишете нова и притиснете Enter…</translation>
    </message>
    <message>
        <source>Search running processes…</source>
        <translation>Пребарај процеси што работат…</translation>
    </message>
    <message>
        <source>Search Settings…</source>
        <translation>Пребарај во Поставки…</translation>
    </message>
    <message>
        <source>Search open browser tabs…</source>
        <translation>Пребарај отворени јазичиња во прелистувачот…</translation>
    </message>
    <message>
        <source>Filter files you used recently…</source>
        <translation>Филтрирај неодамна користени датотеки…</translation>
    </message>
    <message>
        <source>Search open windows by title or app…</source>
        <translation>Пребарај отворени прозорци по наслов или апликација…</translation>
    </message>
    <message>
        <source>Search pages you visited…</source>
        <translation>Пребарај страници што сте ги посетиле…</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Прашај ја ВИ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеки</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дејства</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Алијас</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Отвори со</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Апликации</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Карти</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Тест на брзина</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Табла со исечоци</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Фрагменти</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Емоџи</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Преведи</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Кратенки</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Мени</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Агенда</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Потсетници</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Инсталирај</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Распореди</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Белешки</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Продавница</translation>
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
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Activity Monitor</source>
        <translation>Монитор на активности</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Screen time</source>
        <translation>Време пред екран</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Јазичиња</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Неодамнешни</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Прозорци</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>Undo clipboard deletion</source>
        <translation>Врати го избришаното од таблата со исечоци</translation>
    </message>
    <message>
        <source>Ctrl+Z in the empty field · available for 30 seconds · restores images and pins</source>
        <translation>Ctrl+Z во празното поле · достапно 30 секунди · ги враќа сликите и закачувањата</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>Историјата на таблата со исечоци не можеше да се прочита.</translation>
    </message>
    <message>
        <source>Installed “%@”. Type its name to run it.</source>
        <translation>„%@“ е инсталирана. Внесете го нејзиното име за да ја извршите.</translation>
    </message>
</context>
</TS>
