<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose a duration between 1 minute and 24 hours.</source>
        <translation>Elige una duración entre 1 minuto y 24 horas.</translation>
    </message>
    <message>
        <source>Keeping the computer awake is not available on this system.</source>
        <translation>Mantener el ordenador despierto no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>This %@ command is no longer available. Refresh the command list.</source>
        <translation>Este comando de %@ ya no está disponible. Actualiza la lista de comandos.</translation>
    </message>
</context>
</TS>
