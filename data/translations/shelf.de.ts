<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Open in Preferred Editor</source>
        <translation>Im bevorzugten Editor öffnen</translation>
    </message>
    <message>
        <source>Choose an editor in Project Workspace</source>
        <translation>Wähle einen Editor im Projektarbeitsbereich</translation>
    </message>
    <message>
        <source>Use as Command Folder</source>
        <translation>Als Befehlsordner verwenden</translation>
    </message>
    <message>
        <source>Unpin Project</source>
        <translation>Projekt lösen</translation>
    </message>
    <message>
        <source>Pin Project</source>
        <translation>Projekt anheften</translation>
    </message>
    <message>
        <source>Search Files in Project</source>
        <translation>Dateien im Projekt suchen</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Command folder</source>
        <translation>Befehlsordner</translation>
    </message>
    <message>
        <source>Shell jobs use this explicitly chosen folder. New jobs show it before running; existing jobs keep their original folder. Context resets to Home when Pelko quits.</source>
        <translation>Shell-Aufträge verwenden diesen ausdrücklich gewählten Ordner. Neue Aufträge zeigen ihn vor dem Start an; laufende Aufträge behalten ihren ursprünglichen Ordner. Beim Beenden von Pelko wird wieder der Benutzerordner verwendet.</translation>
    </message>
    <message>
        <source>Choose Project…</source>
        <translation>Projekt wählen …</translation>
    </message>
    <message>
        <source>Use Home</source>
        <translation>Benutzerordner verwenden</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Bevorzugte Werkzeuge</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Code-Editor</translation>
    </message>
    <message>
        <source>Developer preset</source>
        <translation>Entwickler-Voreinstellung</translation>
    </message>
    <message>
        <source>Pinned projects</source>
        <translation>Angeheftete Projekte</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Hide Shelf</source>
        <translation>Ablage ausblenden</translation>
    </message>
    <message>
        <source>This file is no longer there.</source>
        <translation>Diese Datei ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The files on the shelf are no longer there.</source>
        <translation>Die Dateien in der Ablage sind nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>“%1” was not added: its name is not valid text.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Sein Name ist kein gültiger Text.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is on another computer.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Die Datei liegt auf einem anderen Computer.</translation>
    </message>
    <message>
        <source>“%1” was not added: it no longer exists.</source>
        <translation>„%1“ wurde nicht hinzugefügt: Die Datei existiert nicht mehr.</translation>
    </message>
</context>
</TS>
