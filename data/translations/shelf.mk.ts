<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Open in Preferred Editor</source>
        <translation>Отвори во претпочитаниот уредувач</translation>
    </message>
    <message>
        <source>Choose an editor in Project Workspace</source>
        <translation>Изберете уредувач во работниот простор на проектот</translation>
    </message>
    <message>
        <source>Use as Command Folder</source>
        <translation>Користи како папка за команди</translation>
    </message>
    <message>
        <source>Unpin Project</source>
        <translation>Откачи го проектот</translation>
    </message>
    <message>
        <source>Pin Project</source>
        <translation>Закачи го проектот</translation>
    </message>
    <message>
        <source>Search Files in Project</source>
        <translation>Барај датотеки во проектот</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Отвори терминал тука</translation>
    </message>
    <message>
        <source>Command folder</source>
        <translation>Папка за команди</translation>
    </message>
    <message>
        <source>Shell jobs use this explicitly chosen folder. New jobs show it before running; existing jobs keep their original folder. Context resets to Home when Pelko quits.</source>
        <translation>Задачите на школката ја користат оваа изрично избрана папка. Новите задачи ја прикажуваат пред да се извршат; постојните ја задржуваат својата првобитна папка. Кога Pelko ќе се затвори, контекстот се враќа на домашната папка.</translation>
    </message>
    <message>
        <source>Choose Project…</source>
        <translation>Избери проект…</translation>
    </message>
    <message>
        <source>Use Home</source>
        <translation>Користи ја домашната папка</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Претпочитани алатки</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Уредувач</translation>
    </message>
    <message>
        <source>Developer preset</source>
        <translation>Поставка за програмери</translation>
    </message>
    <message>
        <source>Pinned projects</source>
        <translation>Закачени проекти</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Откачи</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандардно</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Избери…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетирај</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>Hide Shelf</source>
        <translation>Скриј ја полицата</translation>
    </message>
    <message>
        <source>This file is no longer there.</source>
        <translation>Оваа датотека веќе ја нема.</translation>
    </message>
    <message>
        <source>The files on the shelf are no longer there.</source>
        <translation>Датотеките на полицата веќе ги нема.</translation>
    </message>
    <message>
        <source>“%1” was not added: its name is not valid text.</source>
        <translation>„%1“ не е додадена: нејзиното име не е валиден текст.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is on another computer.</source>
        <translation>„%1“ не е додадена: се наоѓа на друг компјутер.</translation>
    </message>
    <message>
        <source>“%1” was not added: it no longer exists.</source>
        <translation>„%1“ не е додадена: веќе не постои.</translation>
    </message>
</context>
</TS>
