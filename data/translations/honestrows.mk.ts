<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>No bookmarks found. Pelko reads %1.</source>
        <translation>Не се пронајдени обележувачи. Pelko чита %1.</translation>
    </message>
    <message>
        <source>No bookmark matches.</source>
        <translation>Ниеден обележувач не одговара.</translation>
    </message>
    <message>
        <source>No installed app opens this file.</source>
        <translation>Ниедна инсталирана апликација не ја отвора оваа датотека.</translation>
    </message>
</context>
</TS>
