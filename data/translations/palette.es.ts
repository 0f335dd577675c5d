<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Details hidden in Privacy Mode</source>
        <translation>Detalles ocultos en el modo privado</translation>
    </message>
    <message>
        <source>Private result</source>
        <translation>Resultado privado</translation>
    </message>
    <message>
        <source>Details hidden while Privacy Mode is on</source>
        <translation>Detalles ocultos mientras el modo privado está activado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>This feature is off. Turn it on in Settings → Features.</source>
        <translation>Esta función está desactivada. Actívala en Ajustes → Funciones.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Could not delete this entry. Your clipboard history has been kept.</source>
        <translation>No se pudo eliminar esta entrada. Se ha conservado tu historial del portapapeles.</translation>
    </message>
    <message>
        <source>No guide entry matches. Try help translation or help currency.</source>
        <translation>Ninguna entrada de la guía coincide. Prueba help translation o help currency.</translation>
    </message>
    <message>
        <source>No emoji named like that</source>
        <translation>Ningún emoji se llama así</translation>
    </message>
    <message>
        <source>No saved layouts. Type a name and press Return to save the current windows.</source>
        <translation>No hay disposiciones guardadas. Escribe un nombre y pulsa Intro para guardar las ventanas actuales.</translation>
    </message>
    <message>
        <source>Type a duration like 25m, or a time like 7:30am.</source>
        <translation>Escribe una duración como 25m o una hora como 7:30am.</translation>
    </message>
    <message>
        <source>Type a task and press Return. Add !work for an area, !! to flag it.</source>
        <translation>Escribe una tarea y pulsa Intro. Añade !work para un área, !! para marcarla.</translation>
    </message>
    <message>
        <source>No process matches.</source>
        <translation>Ningún proceso coincide.</translation>
    </message>
    <message>
        <source>No settings pane matches.</source>
        <translation>Ningún panel de ajustes coincide.</translation>
    </message>
    <message>
        <source>Turn off Privacy Mode to search 1Password.</source>
        <translation>Desactiva el modo privado para buscar en 1Password.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Into the app you came from</source>
        <translation>En la app de la que vienes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Translating to %@</source>
        <translation>Traduciendo a: %@</translation>
    </message>
    <message>
        <source>Add “to french” after the text, or change the default in Settings</source>
        <translation>Añade “to french” tras el texto o cambia el idioma predeterminado en Ajustes</translation>
    </message>
    <message>
        <source>Status details hidden in Privacy Mode.</source>
        <translation>Detalles del estado ocultos en el modo privado.</translation>
    </message>
    <message>
        <source>No results. Try a different name or keyword.</source>
        <translation>No hay resultados. Prueba con otro nombre o palabra clave.</translation>
    </message>
    <message>
        <source>Actions for %@…</source>
        <translation>Acciones para %@…</translation>
    </message>
    <message>
        <source>Type an alias for %@, then press Return</source>
        <translation>Escribe un alias para %@ y pulsa Intro</translation>
    </message>
    <message>
        <source>Choose an app…</source>
        <translation>Elige una app…</translation>
    </message>
    <message>
        <source>Return pastes, Ctrl+⏎ copies</source>
        <translation>Intro pega, Ctrl+⏎ copia</translation>
    </message>
    <message>
        <source>Search or enter details…</source>
        <translation>Busca o introduce los detalles…</translation>
    </message>
    <message>
        <source>Choose a command…</source>
        <translation>Elige un comando…</translation>
    </message>
    <message>
        <source>Search, or type ? for examples…</source>
        <translation>Busca, o escribe ? para ver ejemplos…</translation>
    </message>
    <message>
        <source>Filter apps…</source>
        <translation>Filtrar apps…</translation>
    </message>
    <message>
        <source>Places, addresses, businesses…</source>
        <translation>Lugares, direcciones, negocios…</translation>
    </message>
    <message>
        <source>Press Return to start an internet speed test</source>
        <translation>Pulsa Intro para iniciar una prueba de velocidad de internet</translation>
    </message>
    <message>
        <source>Search 1Password titles or vaults…</source>
        <translation>Buscar títulos o cajas fuertes de 1Password…</translation>
    </message>
    <message>
        <source>Search clipboard history…</source>
        <translation>Buscar en el historial del portapapeles…</translation>
    </message>
    <message>
        <source>Search snippets…</source>
        <translation>Buscar fragmentos…</translation>
    </message>
    <message>
        <source>Search emoji…</source>
        <translation>Buscar emoji…</translation>
    </message>
    <message>
        <source>Type text to translate, add “to spanish” to choose a language…</source>
        <translation>Escribe el texto que traducir; añade “to spanish” para elegir un idioma…</translation>
    </message>
    <message>
        <source>Search your Shortcuts…</source>
        <translation>Buscar en tus atajos…</translation>
    </message>
    <message>
        <source>Search the next 7 days…</source>
        <translation>Buscar en los próximos 7 días…</translation>
    </message>
    <message>
        <source>Search reminders, or type a new one and press Return…</source>
        <translation>Busca recordatorios o escribe uno nuevo y pulsa Intro…</translation>
    </message>
    <message>
        <source>Paste the URL of a command script, then press Return</source>
        <translation>Pega la URL de un script de comando y pulsa Intro</translation>
    </message>
    <message>
        <source>Pick a layout to restore, or type a name to save the current windows…</source>
        <translation>Elige una disposición que restaurar o escribe un nombre para guardar las ventanas actuales…</translation>
    </message>
    <message>
        <source>Search your notes…</source>
        <translation>Buscar en tus notas…</translation>
    </message>
    <message>
        <source>Search the store…</source>
        <translation>Buscar en la tienda…</translation>
    </message>
    <message>
        <source>Search browser bookmarks…</source>
        <translation>Buscar marcadores del navegador…</translation>
    </message>
    <message>
        <source>Type a duration like 10m, or a time like 7:30, then press Return…</source>
        <translation>Escribe una duración como 10m o una hora como 7:30 y pulsa Intro…</translation>
    </message>
    <message>
        <source>Search tasks, or type a new one and press Return…</source>
        <translation>Busca tareas o escribe una nueva y pulsa Intro…</translation>
    </message>
    <message>
        <source>Search running processes…</source>
        <translation>Buscar procesos en ejecución…</translation>
    </message>
    <message>
        <source>Search Settings…</source>
        <translation>Buscar en Ajustes…</translation>
    </message>
    <message>
        <source>Search open browser tabs…</source>
        <translation>Buscar pestañas abiertas del navegador…</translation>
    </message>
    <message>
        <source>Filter files you used recently…</source>
        <translation>Filtrar archivos usados recientemente…</translation>
    </message>
    <message>
        <source>Search open windows by title or app…</source>
        <translation>Buscar ventanas abiertas por título o app…</translation>
    </message>
    <message>
        <source>Search pages you visited…</source>
        <translation>Buscar páginas que has visitado…</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Preguntar a la IA</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Prueba de velocidad</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Disposiciones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Activity Monitor</source>
        <translation>Monitor de actividad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Screen time</source>
        <translation>Tiempo de pantalla</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Undo clipboard deletion</source>
        <translation>Deshacer la eliminación del portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+Z in the empty field · available for 30 seconds · restores images and pins</source>
        <translation>Ctrl+Z en el campo vacío · disponible durante 30 segundos · restaura imágenes y fijaciones</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>No se pudo leer el historial del portapapeles.</translation>
    </message>
    <message>
        <source>Installed “%@”. Type its name to run it.</source>
        <translation>Se instaló «%@». Escribe su nombre para ejecutarlo.</translation>
    </message>
</context>
</TS>
