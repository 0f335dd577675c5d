<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Controls the Spotify app on this computer</source>
        <translation>Contrôle l’app Spotify sur cet ordinateur</translation>
    </message>
    <message>
        <source>Could not control Spotify. %1</source>
        <translation>Impossible de contrôler Spotify. %1</translation>
    </message>
    <message>
        <source>Could not open Spotify.</source>
        <translation>Impossible d’ouvrir Spotify.</translation>
    </message>
    <message>
        <source>Enter something to search for in Spotify.</source>
        <translation>Saisissez quelque chose à rechercher dans Spotify.</translation>
    </message>
    <message>
        <source>Generated QR code</source>
        <translation>Code QR généré</translation>
    </message>
    <message>
        <source>Install the Spotify desktop app first.</source>
        <translation>Installez d’abord l’app de bureau Spotify.</translation>
    </message>
    <message>
        <source>Now Playing Controls</source>
        <translation>Commandes de lecture</translation>
    </message>
    <message>
        <source>Open Spotify first, then try again.</source>
        <translation>Ouvrez d’abord Spotify, puis réessayez.</translation>
    </message>
    <message>
        <source>Open Spotify first.</source>
        <translation>Ouvrez d’abord Spotify.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Enregistrer en PNG…</translation>
    </message>
    <message>
        <source>Spotify Commands</source>
        <translation>Commandes Spotify</translation>
    </message>
    <message>
        <source>Spotify did not answer</source>
        <translation>Spotify n’a pas répondu</translation>
    </message>
</context>
</TS>
