<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Add a “keyword: ;sig” line under a snippet heading. Typing the keyword in any app replaces it with the snippet. Needs an X11 session.</source>
        <translation>Ajoutez une ligne « keyword: ;sig » sous le titre d’un extrait. Taper le mot-clé dans n’importe quelle app le remplace par l’extrait. Nécessite une session X11.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>;sig (optional)</source>
        <translation>;sig (facultatif)</translation>
    </message>
    <message>
        <source>The body, with placeholders filled in.</source>
        <translation>Le texte, avec les espaces réservés remplis.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. A keyword expands the snippet when typed in any app.</source>
        <translation>Espaces réservés : {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. Un mot-clé développe l’extrait lorsqu’il est tapé dans n’importe quelle app.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Add Quicklink</source>
        <translation>Ajouter un lien rapide</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Open with a test query</source>
        <translation>Ouvrir avec une requête de test</translation>
    </message>
    <message>
        <source>Type the keyword, a space and a query: g swift concurrency. {query} in the URL is replaced with what you typed; a URL without it opens as is.</source>
        <translation>Tapez le mot-clé, une espace et une requête : g swift concurrency. {query} dans l’URL est remplacé par ce que vous avez tapé ; une URL sans lui s’ouvre telle quelle.</translation>
    </message>
</context>
</TS>
