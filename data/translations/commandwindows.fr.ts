<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Setup required</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Values are stored locally in the commands folder and included in backups.</source>
        <translation>Les valeurs sont enregistrées localement dans le dossier des commandes et incluses dans les sauvegardes.</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Reveal Script</source>
        <translation>Afficher le script</translation>
    </message>
    <message>
        <source>Set Aside Configuration File</source>
        <translation>Mettre de côté le fichier de configuration</translation>
    </message>
    <message>
        <source>%1 is no longer in the commands folder.</source>
        <translation>%1 n’est plus dans le dossier des commandes.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Le fichier illisible a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Choose an app’s desktop entry or a program.</source>
        <translation>Choisissez l’entrée de bureau d’une app ou un programme.</translation>
    </message>
</context>
</TS>
