<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Storage reconnected. Temporary history was saved in a recovery backup beside your data.</source>
        <translation>Almacenamiento reconectado. El historial temporal se guardó en una copia de seguridad de recuperación junto a tus datos.</translation>
    </message>
    <message>
        <source>Storage is still unavailable. Export a backup before quitting.</source>
        <translation>El almacenamiento sigue sin estar disponible. Exporta una copia de seguridad antes de salir.</translation>
    </message>
    <message>
        <source>Choose a new backup name.</source>
        <translation>Elige un nombre nuevo para la copia de seguridad.</translation>
    </message>
</context>
</TS>
