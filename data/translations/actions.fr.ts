<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Ask it to close</source>
        <translation>Lui demander de se fermer</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Could not move to Trash: %@</source>
        <translation>Impossible de placer dans la corbeille : %@</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Masquer %@</translation>
    </message>
    <message>
        <source>Hide from Results</source>
        <translation>Masquer des résultats</translation>
    </message>
    <message>
        <source>Move the app and its leftovers to the Trash</source>
        <translation>Placer l’app et ses restes dans la corbeille</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Moved %@ to Trash</source>
        <translation>%@ placé dans la corbeille</translation>
    </message>
    <message>
        <source>Never show %@ in search again</source>
        <translation>Ne plus jamais afficher %@ dans la recherche</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message>
        <source>Pick an app</source>
        <translation>Choisir une app</translation>
    </message>
    <message>
        <source>Press it anywhere to run %@</source>
        <translation>Appuyez-y n’importe où pour lancer %@</translation>
    </message>
    <message>
        <source>Put the file itself on the clipboard</source>
        <translation>Mettre le fichier lui-même dans le presse-papiers</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Coup d’œil</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Quitter %@</translation>
    </message>
    <message>
        <source>Remove Alias “%@”</source>
        <translation>Supprimer l’alias « %@ »</translation>
    </message>
    <message>
        <source>Remove alias “%@”</source>
        <translation>Supprimer l’alias « %@ »</translation>
    </message>
    <message>
        <source>Send it behind everything</source>
        <translation>La placer derrière tout le reste</translation>
    </message>
    <message>
        <source>Settings › Features brings it back</source>
        <translation>Réglages › Fonctionnalités le fait revenir</translation>
    </message>
    <message>
        <source>This needs a trash folder, and none is set up.</source>
        <translation>Il faut pour cela une corbeille, et aucune n’est configurée.</translation>
    </message>
    <message>
        <source>Undo available during this session</source>
        <translation>Annulation possible pendant cette session</translation>
    </message>
    <message>
        <source>Uninstall %@…</source>
        <translation>Désinstaller %@…</translation>
    </message>
</context>
</TS>
