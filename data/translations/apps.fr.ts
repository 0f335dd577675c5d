<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>The app could not open. Check that it is still installed, then try again.</source>
        <translation>Impossible d’ouvrir l’app. Vérifiez qu’elle est toujours installée, puis réessayez.</translation>
    </message>
    <message>
        <source>flatpak removes the app %1.</source>
        <translation>flatpak supprime l’app %1.</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Ces éléments vont dans la corbeille :</translation>
    </message>
    <message>
        <source>Nothing outside your home folder is moved.</source>
        <translation>Rien n’est déplacé en dehors de votre dossier personnel.</translation>
    </message>
    <message>
        <source>%1 is a snap. Pelko does not remove packages; use the snap command.</source>
        <translation>%1 est un snap. Pelko ne supprime pas de paquets ; utilisez la commande snap.</translation>
    </message>
    <message>
        <source>%1 comes from a Debian package. Pelko does not remove packages; use the package manager.</source>
        <translation>%1 provient d’un paquet Debian. Pelko ne supprime pas de paquets ; utilisez le gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>flatpak could not remove %1.</source>
        <translation>flatpak n’a pas pu supprimer %1.</translation>
    </message>
    <message>
        <source>Some items could not be moved</source>
        <translation>Certains éléments n’ont pas pu être déplacés</translation>
    </message>
    <message>
        <source>%1 did not quit, so it was not restarted. Its unsaved work stays open.</source>
        <translation>%1 ne s’est pas fermée, elle n’a donc pas été redémarrée. Son travail non enregistré reste ouvert.</translation>
    </message>
</context>
</TS>
