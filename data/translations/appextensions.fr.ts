<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ did not become active. Open it and try again.</source>
        <translation>%@ n’est pas passé au premier plan. Ouvrez l’app et réessayez.</translation>
    </message>
    <message>
        <source>Could not open %@.</source>
        <translation>Impossible d’ouvrir %@.</translation>
    </message>
    <message>
        <source>Could not send %@’s navigation shortcut.</source>
        <translation>Impossible d’envoyer le raccourci de navigation de %@.</translation>
    </message>
    <message>
        <source>Install the %@ desktop app first.</source>
        <translation>Installez d’abord l’application de bureau %@.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be opened in a browser.</source>
        <translation>Seules les adresses http et https peuvent être ouvertes dans un navigateur.</translation>
    </message>
    <message>
        <source>Type a web address, such as localhost:3000.</source>
        <translation>Saisissez une adresse web, par exemple localhost:3000.</translation>
    </message>
</context>
</TS>
