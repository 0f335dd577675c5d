<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Clear search</source>
        <translation>Исчисти го пребарувањето</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Исклучи</translation>
    </message>
    <message>
        <source>Disable %@</source>
        <translation>Исклучи %@</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вклучи</translation>
    </message>
    <message>
        <source>Enable %@</source>
        <translation>Вклучи %@</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Сè</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Инсталирано</translation>
    </message>
    <message>
        <source>Needs %@</source>
        <translation>Потребно: %@</translation>
    </message>
    <message>
        <source>No description.</source>
        <translation>Нема опис.</translation>
    </message>
    <message>
        <source>Nothing on this shelf yet.</source>
        <translation>Сè уште нема ништо на оваа полица.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Отстрани</translation>
    </message>
    <message>
        <source>Search the store</source>
        <translation>Пребарај во продавницата</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Поставување</translation>
    </message>
</context>
</TS>
