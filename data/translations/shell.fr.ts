<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Another program uses this shortcut.</source>
        <translation>Un autre programme utilise ce raccourci.</translation>
    </message>
    <message>
        <source>This key is not on the keyboard.</source>
        <translation>Cette touche n’existe pas sur le clavier.</translation>
    </message>
    <message>
        <source>The X server refused this shortcut.</source>
        <translation>Le serveur X a refusé ce raccourci.</translation>
    </message>
    <message>
        <source>Pelko could not open its data</source>
        <translation>Pelko n’a pas pu ouvrir ses données</translation>
    </message>
    <message>
        <source>Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.</source>
        <translation>Vos fichiers existants ont été conservés. Libérez de l’espace disque ou restaurez une sauvegarde, puis rouvrez Pelko.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>%1 est terminé</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>Command Store…</source>
        <translation>Catalogue de commandes…</translation>
    </message>
    <message>
        <source>Open Pelko</source>
        <translation>Ouvrir Pelko</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Nothing run yet</source>
        <translation>Rien n’a encore été lancé</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>What's New…</source>
        <translation>Nouveautés…</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>Signaler un problème…</translation>
    </message>
    <message>
        <source>Send Crash Report…</source>
        <translation>Envoyer le rapport de plantage…</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Ouvrir le dossier des commandes</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Recharger les commandes</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Quitter Pelko</translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation>Plus rien aujourd’hui</translation>
    </message>
    <message>
        <source>The keyboard map could not be changed.</source>
        <translation>La disposition du clavier n’a pas pu être modifiée.</translation>
    </message>
    <message>
        <source>This keyboard has no Caps Lock key.</source>
        <translation>Ce clavier n’a pas de touche Verr. Maj.</translation>
    </message>
    <message>
        <source>Open Pelko with %1 at any time.</source>
        <translation>Ouvrez Pelko à tout moment avec %1.</translation>
    </message>
    <message>
        <source>Another program uses %1. To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Un autre programme utilise %1. Pour ouvrir Pelko, associez un raccourci du bureau à la commande « pelko ».</translation>
    </message>
    <message>
        <source>To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Pour ouvrir Pelko, associez un raccourci du bureau à la commande « pelko ».</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Type a shortcut…</source>
        <translation>Tapez un raccourci…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Also used for %1.</source>
        <translation>Également utilisé pour %1.</translation>
    </message>
</context>
</TS>
