<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose a duration between 1 minute and 24 hours.</source>
        <translation>Choisissez une durée comprise entre 1 minute et 24 heures.</translation>
    </message>
    <message>
        <source>Keeping the computer awake is not available on this system.</source>
        <translation>Garder l’ordinateur éveillé n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>This %@ command is no longer available. Refresh the command list.</source>
        <translation>Cette commande de %@ n’est plus disponible. Actualisez la liste des commandes.</translation>
    </message>
</context>
</TS>
