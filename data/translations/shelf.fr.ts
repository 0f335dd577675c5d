<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Open in Preferred Editor</source>
        <translation>Ouvrir dans l’éditeur préféré</translation>
    </message>
    <message>
        <source>Choose an editor in Project Workspace</source>
        <translation>Choisissez un éditeur dans l’espace de travail du projet</translation>
    </message>
    <message>
        <source>Use as Command Folder</source>
        <translation>Utiliser comme dossier de commandes</translation>
    </message>
    <message>
        <source>Unpin Project</source>
        <translation>Désépingler le projet</translation>
    </message>
    <message>
        <source>Pin Project</source>
        <translation>Épingler le projet</translation>
    </message>
    <message>
        <source>Search Files in Project</source>
        <translation>Rechercher des fichiers dans le projet</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Ouvrir un terminal ici</translation>
    </message>
    <message>
        <source>Command folder</source>
        <translation>Dossier de commandes</translation>
    </message>
    <message>
        <source>Shell jobs use this explicitly chosen folder. New jobs show it before running; existing jobs keep their original folder. Context resets to Home when Pelko quits.</source>
        <translation>Les tâches shell utilisent ce dossier choisi explicitement. Les nouvelles tâches l’affichent avant de s’exécuter ; les tâches existantes gardent leur dossier d’origine. Le contexte revient au dossier personnel quand Pelko quitte.</translation>
    </message>
    <message>
        <source>Choose Project…</source>
        <translation>Choisir un projet…</translation>
    </message>
    <message>
        <source>Use Home</source>
        <translation>Utiliser le dossier personnel</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Outils préférés</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Developer preset</source>
        <translation>Préréglage développeur</translation>
    </message>
    <message>
        <source>Pinned projects</source>
        <translation>Projets épinglés</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide Shelf</source>
        <translation>Masquer l’étagère</translation>
    </message>
    <message>
        <source>This file is no longer there.</source>
        <translation>Ce fichier n’existe plus.</translation>
    </message>
    <message>
        <source>The files on the shelf are no longer there.</source>
        <translation>Les fichiers de l’étagère n’existent plus.</translation>
    </message>
    <message>
        <source>“%1” was not added: its name is not valid text.</source>
        <translation>« %1 » n’a pas été ajouté : son nom n’est pas un texte valide.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is on another computer.</source>
        <translation>« %1 » n’a pas été ajouté : il se trouve sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>“%1” was not added: it no longer exists.</source>
        <translation>« %1 » n’a pas été ajouté : il n’existe plus.</translation>
    </message>
</context>
</TS>
