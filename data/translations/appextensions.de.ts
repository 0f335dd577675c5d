<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ did not become active. Open it and try again.</source>
        <translation>%@ wurde nicht aktiv. Öffne die App und versuche es erneut.</translation>
    </message>
    <message>
        <source>Could not open %@.</source>
        <translation>%@ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not send %@’s navigation shortcut.</source>
        <translation>Der Navigationskurzbefehl von %@ konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Install the %@ desktop app first.</source>
        <translation>Installiere zuerst die Desktop-App von %@.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be opened in a browser.</source>
        <translation>Nur http- und https-Adressen können in einem Browser geöffnet werden.</translation>
    </message>
    <message>
        <source>Type a web address, such as localhost:3000.</source>
        <translation>Gib eine Webadresse ein, etwa localhost:3000.</translation>
    </message>
</context>
</TS>
