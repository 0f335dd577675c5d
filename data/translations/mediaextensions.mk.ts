<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Controls the Spotify app on this computer</source>
        <translation>Ја управува апликацијата Spotify на овој компјутер</translation>
    </message>
    <message>
        <source>Could not control Spotify. %1</source>
        <translation>Spotify не можеше да се управува. %1</translation>
    </message>
    <message>
        <source>Could not open Spotify.</source>
        <translation>Spotify не можеше да се отвори.</translation>
    </message>
    <message>
        <source>Enter something to search for in Spotify.</source>
        <translation>Внесете нешто за пребарување во Spotify.</translation>
    </message>
    <message>
        <source>Generated QR code</source>
        <translation>Генериран QR-код</translation>
    </message>
    <message>
        <source>Install the Spotify desktop app first.</source>
        <translation>Прво инсталирајте ја апликацијата Spotify за работна површина.</translation>
    </message>
    <message>
        <source>Now Playing Controls</source>
        <translation>Контроли за репродукција</translation>
    </message>
    <message>
        <source>Open Spotify first, then try again.</source>
        <translation>Прво отворете го Spotify, па обидете се повторно.</translation>
    </message>
    <message>
        <source>Open Spotify first.</source>
        <translation>Прво отворете го Spotify.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Зачувај PNG…</translation>
    </message>
    <message>
        <source>Spotify Commands</source>
        <translation>Команди за Spotify</translation>
    </message>
    <message>
        <source>Spotify did not answer</source>
        <translation>Spotify не одговори</translation>
    </message>
</context>
</TS>
