<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Disable Commands</source>
        <translation>Désactiver les commandes</translation>
    </message>
    <message>
        <source>Moves it to the Trash</source>
        <translation>Le place dans la corbeille</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Aucune commande ne correspond.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Réglages</translation>
    </message>
    <message>
        <source>Remove Script</source>
        <translation>Supprimer le script</translation>
    </message>
    <message>
        <source>Remove from the palette</source>
        <translation>Retirer de la palette</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Voir la source</translation>
    </message>
</context>
</TS>
