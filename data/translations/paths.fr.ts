<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Reading folder…</source>
        <translation>Lecture du dossier…</translation>
    </message>
    <message>
        <source>This folder · the rows below are inside it</source>
        <translation>Ce dossier · les lignes ci-dessous sont dedans</translation>
    </message>
    <message>
        <source>Gone, or its name cannot be read · Return opens its folder</source>
        <translation>Disparu, ou son nom est illisible · Entrée ouvre son dossier</translation>
    </message>
    <message>
        <source>%1 of %2 · type a longer path to narrow</source>
        <translation>%1 sur %2 · tapez un chemin plus long pour affiner</translation>
    </message>
    <message>
        <source>Show More Files</source>
        <translation>Afficher plus de fichiers</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Masquer les fichiers cachés</translation>
    </message>
    <message>
        <source>Include Hidden Files</source>
        <translation>Inclure les fichiers cachés</translation>
    </message>
    <message>
        <source>This folder cannot be read. Check its permissions.</source>
        <translation>Impossible de lire ce dossier. Vérifiez ses autorisations.</translation>
    </message>
    <message>
        <source>Nothing exists at this path.</source>
        <translation>Rien n’existe à cet emplacement.</translation>
    </message>
    <message>
        <source>First 2,000 entries; type a longer path to narrow</source>
        <translation>2 000 premières entrées ; tapez un chemin plus long pour affiner</translation>
    </message>
    <message>
        <source>Refresh Folder</source>
        <translation>Actualiser le dossier</translation>
    </message>
    <message>
        <source>The file index has no recently used files in your search folders. Check Settings › Search.</source>
        <translation>L’index des fichiers ne contient aucun fichier récemment utilisé dans vos dossiers de recherche. Vérifiez Réglages › Recherche.</translation>
    </message>
    <message>
        <source>No recent file matches.</source>
        <translation>Aucun fichier récent ne correspond.</translation>
    </message>
</context>
</TS>
