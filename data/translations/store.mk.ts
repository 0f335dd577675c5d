<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Заедница</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Дизајн</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Развој</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Вклучени</translation>
    </message>
    <message>
        <source>In your commands folder</source>
        <translation>Во вашата папка со команди</translation>
    </message>
    <message>
        <source>Included with Pelko</source>
        <translation>Вклучено во Pelko</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиуми</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash.</source>
        <translation>„%@“ е преместено во корпата.</translation>
    </message>
    <message>
        <source>Not enabled</source>
        <translation>Невклучени</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Скрипти</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Алатки</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
</context>
</TS>
