<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ is up</source>
        <translation>%@ ha terminado</translation>
    </message>
    <message>
        <source>%@ with Return</source>
        <translation>%@ con Intro</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>%d reminders due</source>
        <translation>%d recordatorios pendientes</translation>
    </message>
    <message>
        <source>%d running timers</source>
        <translation>%d temporizadores en marcha</translation>
    </message>
    <message>
        <source>%d tasks today</source>
        <translation>%d tareas para hoy</translation>
    </message>
    <message>
        <source>All dashboard activities</source>
        <translation>Todas las actividades del panel</translation>
    </message>
    <message>
        <source>Answer hidden in Privacy Mode</source>
        <translation>Respuesta oculta en el modo privado</translation>
    </message>
    <message>
        <source>Coffee On</source>
        <translation>Coffee activado</translation>
    </message>
    <message>
        <source>Coffee is running. Stop keeping awake.</source>
        <translation>Coffee está activo. Dejar de mantener despierto.</translation>
    </message>
    <message>
        <source>Due reminders</source>
        <translation>Recordatorios pendientes</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Keeping your computer awake until %@. Click to stop.</source>
        <translation>El ordenador se mantiene despierto hasta las %@. Haz clic para detenerlo.</translation>
    </message>
    <message>
        <source>Keeping your computer awake until you stop it. Click to stop.</source>
        <translation>El ordenador se mantiene despierto hasta que lo detengas. Haz clic para detenerlo.</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>Quick Look is hidden in Privacy Mode.</source>
        <translation>La vista rápida está oculta en el modo privado.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Return activates</source>
        <translation>Intro activa</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>Running timer</source>
        <translation>Temporizador en marcha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Today's tasks</source>
        <translation>Tareas de hoy</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Próximo evento</translation>
    </message>
    <message>
        <source>reminders due</source>
        <translation>recordatorios pendientes</translation>
    </message>
    <message>
        <source>tasks today</source>
        <translation>tareas para hoy</translation>
    </message>
    <message>
        <source>Select a process</source>
        <translation>Selecciona un proceso</translation>
    </message>
    <message>
        <source>That process has gone</source>
        <translation>Ese proceso ya no existe</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Últimos 14 días</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Refresh 1Password items</source>
        <translation>Actualizar los elementos de 1Password</translation>
    </message>
    <message>
        <source>Disconnect 1Password</source>
        <translation>Desconectar 1Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Keep typing to search alongside this card</source>
        <translation>Sigue escribiendo para buscar junto a esta tarjeta</translation>
    </message>
    <message>
        <source>Unknown app</source>
        <translation>App desconocida</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>una app</translation>
    </message>
    <message>
        <source>Clipboard entry from %1, %2</source>
        <translation>Entrada del portapapeles de %1, %2</translation>
    </message>
    <message>
        <source>Text hidden in Privacy Mode</source>
        <translation>Texto oculto en el modo privado</translation>
    </message>
    <message>
        <source>Image hidden in Privacy Mode</source>
        <translation>Imagen oculta en el modo privado</translation>
    </message>
    <message>
        <source>The image is no longer available.</source>
        <translation>La imagen ya no está disponible.</translation>
    </message>
    <message>
        <source>%1 characters · %2 lines</source>
        <translation>%1 caracteres · %2 líneas</translation>
    </message>
    <message>
        <source>Edit Before Pasting</source>
        <translation>Editar antes de pegar</translation>
    </message>
    <message>
        <source>Copy Edited</source>
        <translation>Copiar lo editado</translation>
    </message>
</context>
</TS>
