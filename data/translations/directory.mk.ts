<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Disable Commands</source>
        <translation>Оневозможи ги командите</translation>
    </message>
    <message>
        <source>Moves it to the Trash</source>
        <translation>Ја преместува во ѓубрето</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Ниедна команда не одговара.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Отвори Поставки</translation>
    </message>
    <message>
        <source>Remove Script</source>
        <translation>Отстрани ја скриптата</translation>
    </message>
    <message>
        <source>Remove from the palette</source>
        <translation>Отстрани од палетата</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Види го изворот</translation>
    </message>
</context>
</TS>
