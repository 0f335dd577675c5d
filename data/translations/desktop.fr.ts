<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>This needs an X11 session.</source>
        <translation>Cela nécessite une session X11.</translation>
    </message>
    <message>
        <source>No session bus is running.</source>
        <translation>Aucun bus de session n’est en cours d’exécution.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>La connexion au serveur X a été perdue.</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>L’aperçu n’est pas disponible.</translation>
    </message>
    <message>
        <source>No app index to open “%1” with.</source>
        <translation>Aucun index d’apps pour ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask “%1”</source>
        <translation>Non effectué : le mode ligne de commande ne peut pas demander « %1 »</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask for the fields of “%1”</source>
        <translation>Non effectué : le mode ligne de commande ne peut pas demander les champs de « %1 »</translation>
    </message>
    <message>
        <source>Script commands are not available, so “%1” did not run.</source>
        <translation>Les commandes de script ne sont pas disponibles, donc « %1 » n’a pas été exécuté.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Fill in the fields to expand this snippet.</source>
        <translation>Remplissez les champs pour développer cet extrait.</translation>
    </message>
</context>
</TS>
