<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <translation>Exécuter le raccourci</translation>
    </message>
    <message>
        <source>Open in Shortcuts</source>
        <translation>Ouvrir dans Raccourcis</translation>
    </message>
    <message>
        <source>Shortcuts are not available on this system.</source>
        <translation>Les raccourcis ne sont pas disponibles sur ce système.</translation>
    </message>
</context>
</TS>
