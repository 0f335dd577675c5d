<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Storage reconnected. Temporary history was saved in a recovery backup beside your data.</source>
        <translation>Stockage reconnecté. L’historique temporaire a été enregistré dans une sauvegarde de récupération à côté de vos données.</translation>
    </message>
    <message>
        <source>Storage is still unavailable. Export a backup before quitting.</source>
        <translation>Le stockage est toujours indisponible. Exportez une sauvegarde avant de quitter.</translation>
    </message>
    <message>
        <source>Choose a new backup name.</source>
        <translation>Choisissez un nouveau nom pour la sauvegarde.</translation>
    </message>
</context>
</TS>
