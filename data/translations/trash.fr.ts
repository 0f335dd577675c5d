<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Impossible de placer %1 dans la corbeille : %2</translation>
    </message>
    <message>
        <source>%1 is on a volume without a trash folder that can be used. Nothing was moved.</source>
        <translation>%1 se trouve sur un volume sans corbeille utilisable. Rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>No file was given to move to the trash.</source>
        <translation>Aucun fichier à placer dans la corbeille n’a été indiqué.</translation>
    </message>
    <message>
        <source>The top folder of the file system cannot be moved to the trash.</source>
        <translation>Le dossier racine du système de fichiers ne peut pas être placé dans la corbeille.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 n’est plus disponible.</translation>
    </message>
    <message>
        <source>%1 holds the trash folder, so it cannot be moved to the trash.</source>
        <translation>%1 contient la corbeille et ne peut donc pas y être placé.</translation>
    </message>
    <message>
        <source>%1 is already in the trash.</source>
        <translation>%1 est déjà dans la corbeille.</translation>
    </message>
    <message>
        <source>%1 is on another volume than its trash folder. Nothing was moved.</source>
        <translation>%1 se trouve sur un autre volume que sa corbeille. Rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 n’est plus dans la corbeille.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists. Nothing was moved.</source>
        <translation>Le dossier %1 n’existe plus. Rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>%1 already exists. Nothing was replaced.</source>
        <translation>%1 existe déjà. Rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2</source>
        <translation>Impossible de remettre %1 en place : %2</translation>
    </message>
</context>
</TS>
