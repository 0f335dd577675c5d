<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 could not be moved to the trash: %2</source>
        <translation>No se pudo mover %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>%1 is on a volume without a trash folder that can be used. Nothing was moved.</source>
        <translation>%1 está en un volumen sin una papelera que se pueda usar. No se ha movido nada.</translation>
    </message>
    <message>
        <source>No file was given to move to the trash.</source>
        <translation>No se ha indicado ningún archivo para mover a la papelera.</translation>
    </message>
    <message>
        <source>The top folder of the file system cannot be moved to the trash.</source>
        <translation>La carpeta raíz del sistema de archivos no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ya no está disponible.</translation>
    </message>
    <message>
        <source>%1 holds the trash folder, so it cannot be moved to the trash.</source>
        <translation>%1 contiene la papelera, así que no se puede mover a la papelera.</translation>
    </message>
    <message>
        <source>%1 is already in the trash.</source>
        <translation>%1 ya está en la papelera.</translation>
    </message>
    <message>
        <source>%1 is on another volume than its trash folder. Nothing was moved.</source>
        <translation>%1 está en un volumen distinto al de su papelera. No se ha movido nada.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 ya no está en la papelera.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists. Nothing was moved.</source>
        <translation>La carpeta %1 ya no existe. No se ha movido nada.</translation>
    </message>
    <message>
        <source>%1 already exists. Nothing was replaced.</source>
        <translation>%1 ya existe. No se ha reemplazado nada.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2</source>
        <translation>No se pudo devolver %1 a su sitio: %2</translation>
    </message>
</context>
</TS>
