<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>The app could not open. Check that it is still installed, then try again.</source>
        <translation>No se pudo abrir la app. Comprueba que sigue instalada y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>flatpak removes the app %1.</source>
        <translation>flatpak elimina la app %1.</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Estos elementos van a la papelera:</translation>
    </message>
    <message>
        <source>Nothing outside your home folder is moved.</source>
        <translation>No se mueve nada fuera de tu carpeta personal.</translation>
    </message>
    <message>
        <source>%1 is a snap. Pelko does not remove packages; use the snap command.</source>
        <translation>%1 es un snap. Pelko no elimina paquetes; usa el comando snap.</translation>
    </message>
    <message>
        <source>%1 comes from a Debian package. Pelko does not remove packages; use the package manager.</source>
        <translation>%1 procede de un paquete de Debian. Pelko no elimina paquetes; usa el gestor de paquetes.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>flatpak could not remove %1.</source>
        <translation>flatpak no pudo eliminar %1.</translation>
    </message>
    <message>
        <source>Some items could not be moved</source>
        <translation>No se pudieron mover algunos elementos</translation>
    </message>
    <message>
        <source>%1 did not quit, so it was not restarted. Its unsaved work stays open.</source>
        <translation>%1 no se cerró, así que no se reinició. Su trabajo sin guardar sigue abierto.</translation>
    </message>
</context>
</TS>
