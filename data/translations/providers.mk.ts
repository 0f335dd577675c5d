<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Inspect</source>
        <translation>Прегледај</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Направи пауза сега</translation>
    </message>
    <message>
        <source>Breaks are not available on this system yet.</source>
        <translation>Паузите сè уште не се достапни на овој систем.</translation>
    </message>
    <message>
        <source>No settings app was found. Settings panels open from here with GNOME Settings or KDE System Settings.</source>
        <translation>Не е пронајдена апликација за поставки. Панелите со поставки се отвораат од тука со GNOME Settings или KDE System Settings.</translation>
    </message>
    <message>
        <source>Processes cannot be listed on this system.</source>
        <translation>Процесите не може да се прикажат на овој систем.</translation>
    </message>
    <message>
        <source>Settings panels cannot be opened on this system.</source>
        <translation>Панелите со поставки не може да се отворат на овој систем.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Додај „%@“</translation>
    </message>
    <message>
        <source>!area sets an area, !! flags it, !high sets priority, a weekday sets a due date, // adds a note</source>
        <translation>!област поставува област, !! ја означува, !high поставува приоритет, ден од седмицата поставува рок, // додава белешка</translation>
    </message>
    <message>
        <source>Priority: %@</source>
        <translation>Приоритет: %@</translation>
    </message>
    <message>
        <source>Cycles none, low, medium, high</source>
        <translation>Кружи низ нема, низок, среден, висок</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Избриши задача</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Архивирани</translation>
    </message>
    <message>
        <source>Undo Last Task Change</source>
        <translation>Поништи ја последната промена на задача</translation>
    </message>
    <message>
        <source>Restore completed or deleted tasks · last 20 changes this session</source>
        <translation>Врати завршени или избришани задачи · последните 20 промени во оваа сесија</translation>
    </message>
    <message>
        <source>This task changed afterward. Undo left your current tasks untouched.</source>
        <translation>Оваа задача е променета потоа. Поништувањето не ги допре вашите тековни задачи.</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Исчисти ги завршените</translation>
    </message>
    <message>
        <source>completed tasks · Undo available</source>
        <translation>завршени задачи · Може да се поништи</translation>
    </message>
    <message>
        <source>Delete Completed Tasks</source>
        <translation>Избриши ги завршените задачи</translation>
    </message>
</context>
</TS>
