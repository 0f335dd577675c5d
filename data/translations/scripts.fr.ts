<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Details…</source>
        <translation>Détails…</translation>
    </message>
    <message>
        <source>Inspect this command’s outcome</source>
        <translation>Examiner le résultat de cette commande</translation>
    </message>
    <message>
        <source>No matching results. Try a different query.</source>
        <translation>Aucun résultat correspondant. Essayez une autre recherche.</translation>
    </message>
    <message>
        <source>Command completed</source>
        <translation>Commande terminée</translation>
    </message>
</context>
</TS>
