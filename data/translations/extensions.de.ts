<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ · Return switches it on and runs “%@”</source>
        <translation>%@ · Eingabe schaltet es ein und führt „%@“ aus</translation>
    </message>
    <message>
        <source>Could not open this link.</source>
        <translation>Dieser Link konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Enable %@ commands</source>
        <translation>%@-Befehle aktivieren</translation>
    </message>
    <message>
        <source>Invalid service URL.</source>
        <translation>Ungültige Dienstadresse.</translation>
    </message>
    <message>
        <source>Required app or command is missing. Install it, then refresh this extension.</source>
        <translation>Eine benötigte App oder ein Befehl fehlt. Installiere sie und aktualisiere dann diese Erweiterung.</translation>
    </message>
    <message>
        <source>Unsupported link type.</source>
        <translation>Nicht unterstützte Linkart.</translation>
    </message>
    <message>
        <source>Use a valid HTTPS service URL.</source>
        <translation>Verwende eine gültige HTTPS-Dienstadresse.</translation>
    </message>
    <message>
        <source>runs at once</source>
        <translation>wird sofort ausgeführt</translation>
    </message>
</context>
</TS>
