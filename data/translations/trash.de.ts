<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>%1 is on a volume without a trash folder that can be used. Nothing was moved.</source>
        <translation>%1 liegt auf einem Datenträger ohne nutzbaren Papierkorb. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>No file was given to move to the trash.</source>
        <translation>Es wurde keine Datei zum Verschieben in den Papierkorb angegeben.</translation>
    </message>
    <message>
        <source>The top folder of the file system cannot be moved to the trash.</source>
        <translation>Der oberste Ordner des Dateisystems kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>%1 holds the trash folder, so it cannot be moved to the trash.</source>
        <translation>%1 enthält den Papierkorb und kann deshalb nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>%1 is already in the trash.</source>
        <translation>%1 ist bereits im Papierkorb.</translation>
    </message>
    <message>
        <source>%1 is on another volume than its trash folder. Nothing was moved.</source>
        <translation>%1 liegt auf einem anderen Datenträger als sein Papierkorb. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 ist nicht mehr im Papierkorb.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists. Nothing was moved.</source>
        <translation>Der Ordner %1 existiert nicht mehr. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>%1 already exists. Nothing was replaced.</source>
        <translation>%1 existiert bereits. Es wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2</source>
        <translation>%1 konnte nicht zurückgelegt werden: %2</translation>
    </message>
</context>
</TS>
