<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>The app could not open. Check that it is still installed, then try again.</source>
        <translation>Die App konnte nicht geöffnet werden. Prüfe, ob sie noch installiert ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>flatpak removes the app %1.</source>
        <translation>flatpak entfernt die App %1.</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Diese Objekte kommen in den Papierkorb:</translation>
    </message>
    <message>
        <source>Nothing outside your home folder is moved.</source>
        <translation>Außerhalb deines persönlichen Ordners wird nichts verschoben.</translation>
    </message>
    <message>
        <source>%1 is a snap. Pelko does not remove packages; use the snap command.</source>
        <translation>%1 ist ein Snap. Pelko entfernt keine Pakete; verwende den Befehl snap.</translation>
    </message>
    <message>
        <source>%1 comes from a Debian package. Pelko does not remove packages; use the package manager.</source>
        <translation>%1 stammt aus einem Debian-Paket. Pelko entfernt keine Pakete; verwende die Paketverwaltung.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>flatpak could not remove %1.</source>
        <translation>flatpak konnte %1 nicht entfernen.</translation>
    </message>
    <message>
        <source>Some items could not be moved</source>
        <translation>Einige Objekte konnten nicht verschoben werden</translation>
    </message>
    <message>
        <source>%1 did not quit, so it was not restarted. Its unsaved work stays open.</source>
        <translation>%1 wurde nicht beendet und deshalb nicht neu gestartet. Ungesicherte Arbeit bleibt offen.</translation>
    </message>
</context>
</TS>
