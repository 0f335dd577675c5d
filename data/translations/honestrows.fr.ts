<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>No bookmarks found. Pelko reads %1.</source>
        <translation>Aucun signet trouvé. Pelko lit %1.</translation>
    </message>
    <message>
        <source>No bookmark matches.</source>
        <translation>Aucun signet ne correspond.</translation>
    </message>
    <message>
        <source>No installed app opens this file.</source>
        <translation>Aucune app installée n’ouvre ce fichier.</translation>
    </message>
</context>
</TS>
