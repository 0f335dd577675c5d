<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ did not become active. Open it and try again.</source>
        <translation>%@ не стана активна. Отвори ја и обиди се повторно.</translation>
    </message>
    <message>
        <source>Could not open %@.</source>
        <translation>%@ не можеше да се отвори.</translation>
    </message>
    <message>
        <source>Could not send %@’s navigation shortcut.</source>
        <translation>Кратенката за навигација на %@ не можеше да се испрати.</translation>
    </message>
    <message>
        <source>Install the %@ desktop app first.</source>
        <translation>Прво инсталирај ја десктоп апликацијата %@.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be opened in a browser.</source>
        <translation>Само http и https адреси може да се отворат во прелистувач.</translation>
    </message>
    <message>
        <source>Type a web address, such as localhost:3000.</source>
        <translation>Внеси веб-адреса, на пример localhost:3000.</translation>
    </message>
</context>
</TS>
