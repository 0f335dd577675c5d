<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Live information and controls in search</source>
        <translation>Información en directo y controles en la búsqueda</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Ajustes de %1</translation>
    </message>
    <message>
        <source>Open %1 in Settings</source>
        <translation>Abrir %1 en Ajustes</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Check charge, charging state and estimated time remaining</source>
        <translation>Consulta la carga, el estado de carga y el tiempo restante estimado</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>Battery charge, power, disk space, memory and uptime</source>
        <translation>Carga de la batería, alimentación, espacio en disco, memoria y tiempo activo</translation>
    </message>
    <message>
        <source>Internet Speed Test</source>
        <translation>Prueba de velocidad de Internet</translation>
    </message>
    <message>
        <source>Check download, upload and latency · speedtest</source>
        <translation>Comprueba la descarga, la subida y la latencia · speedtest</translation>
    </message>
    <message>
        <source>Search Places</source>
        <translation>Buscar lugares</translation>
    </message>
    <message>
        <source>Map previews, addresses and directions · map</source>
        <translation>Vistas previas de mapas, direcciones y rutas · map</translation>
    </message>
    <message>
        <source>Search 1Password</source>
        <translation>Buscar en 1Password</translation>
    </message>
    <message>
        <source>Find items and open them in 1Password · 1p</source>
        <translation>Busca elementos y ábrelos en 1Password · 1p</translation>
    </message>
    <message>
        <source>Create Note</source>
        <translation>Crear nota</translation>
    </message>
    <message>
        <source>Title and details · newnote</source>
        <translation>Título y detalles · newnote</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Crear recordatorio</translation>
    </message>
    <message>
        <source>Choose a list and due date · newreminder</source>
        <translation>Elige una lista y una fecha de vencimiento · newreminder</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Crear evento de calendario</translation>
    </message>
    <message>
        <source>Choose a calendar, time and duration · newevent</source>
        <translation>Elige un calendario, una hora y una duración · newevent</translation>
    </message>
    <message>
        <source>Choose a Starting Preset</source>
        <translation>Elegir un ajuste inicial</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer · reversible</source>
        <translation>Previsualiza Diario, Escritura, Estudio o Desarrollo · reversible</translation>
    </message>
    <message>
        <source>Text Size and Appearance</source>
        <translation>Tamaño del texto y apariencia</translation>
    </message>
    <message>
        <source>Adjust Pelko’s text size, contrast and appearance</source>
        <translation>Ajusta el tamaño del texto, el contraste y la apariencia de Pelko</translation>
    </message>
    <message>
        <source>Project Workspace</source>
        <translation>Espacio de trabajo del proyecto</translation>
    </message>
    <message>
        <source>Choose the folder, editor and terminal for developer commands</source>
        <translation>Elige la carpeta, el editor y el terminal para los comandos de desarrollo</translation>
    </message>
    <message>
        <source>Shell Jobs</source>
        <translation>Tareas de shell</translation>
    </message>
    <message>
        <source>Streaming output, exit status and cancellation</source>
        <translation>Salida en directo, estado de salida y cancelación</translation>
    </message>
    <message>
        <source>Command Diagnostics</source>
        <translation>Diagnóstico de comandos</translation>
    </message>
    <message>
        <source>Inspect script outcomes and setup failures in this session</source>
        <translation>Revisa los resultados de los scripts y los fallos de configuración de esta sesión</translation>
    </message>
    <message>
        <source>Pelko Energy Usage</source>
        <translation>Consumo de energía de Pelko</translation>
    </message>
    <message>
        <source>Pelko CPU activity, idle wakeups and memory · Settings › Usage</source>
        <translation>Actividad de CPU, activaciones en reposo y memoria de Pelko · Ajustes › Uso</translation>
    </message>
    <message>
        <source>Usage Statistics</source>
        <translation>Estadísticas de uso</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows and learned queries, in Settings › Usage</source>
        <translation>Acciones por día, filas más usadas y búsquedas aprendidas, en Ajustes › Uso</translation>
    </message>
    <message>
        <source>Browser History</source>
        <translation>Historial del navegador</translation>
    </message>
    <message>
        <source>Pages you visited in Chrome, Brave, Edge, Vivaldi and Firefox · hist</source>
        <translation>Páginas que visitaste en Chrome, Brave, Edge, Vivaldi y Firefox · hist</translation>
    </message>
    <message>
        <source>New Script Command</source>
        <translation>Nuevo comando de script</translation>
    </message>
    <message>
        <source>A template with a manifest in the commands folder, opened in your editor</source>
        <translation>Una plantilla con manifiesto en la carpeta de comandos, abierta en tu editor</translation>
    </message>
    <message>
        <source>Rescan Apps</source>
        <translation>Volver a buscar apps</translation>
    </message>
    <message>
        <source>Pick up an app installed a moment ago</source>
        <translation>Detecta una app instalada hace un momento</translation>
    </message>
    <message>
        <source>Rescanning…</source>
        <translation>Buscando de nuevo…</translation>
    </message>
    <message>
        <source>%1 apps indexed</source>
        <translation>%1 apps indexadas</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Cerrar las demás pestañas</translation>
    </message>
    <message>
        <source>Every tab but the current one, in the front browser window</source>
        <translation>Todas las pestañas salvo la actual, en la ventana del navegador en primer plano</translation>
    </message>
    <message>
        <source>Duplicate Tab</source>
        <translation>Duplicar pestaña</translation>
    </message>
    <message>
        <source>Open the current page again in a new tab</source>
        <translation>Abre de nuevo la página actual en una pestaña nueva</translation>
    </message>
    <message>
        <source>New Private Window</source>
        <translation>Nueva ventana privada</translation>
    </message>
    <message>
        <source>Incognito in Chrome and friends, Private in Firefox</source>
        <translation>Incógnito en Chrome y similares, privada en Firefox</translation>
    </message>
    <message>
        <source>Command Guide</source>
        <translation>Guía de comandos</translation>
    </message>
    <message>
        <source>Examples and setup help · type help</source>
        <translation>Ejemplos y ayuda de configuración · escribe help</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Browse apps by category or show all · apps</source>
        <translation>Explora las apps por categoría o muéstralas todas · apps</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Search everything you copied</source>
        <translation>Busca todo lo que has copiado</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Paste a saved block of text</source>
        <translation>Pega un bloque de texto guardado</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Search by name, or type : and a name anywhere</source>
        <translation>Busca por nombre, o escribe : y un nombre en cualquier sitio</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>On-device, any language the translator on this system supports · tr</source>
        <translation>En el dispositivo, cualquier idioma que admita el traductor de este sistema · tr</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Run anything in your Shortcuts library · sc</source>
        <translation>Ejecuta lo que quieras de tu biblioteca de atajos · sc</translation>
    </message>
    <message>
        <source>Search Menu Items</source>
        <translation>Buscar elementos de menú</translation>
    </message>
    <message>
        <source>Run any menu command of the front app · menu</source>
        <translation>Ejecuta cualquier comando de menú de la app en primer plano · menu</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Permissions and what needs them</source>
        <translation>Permisos y qué los necesita</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Calendar events for the next 7 days, with Join for meetings · cal</source>
        <translation>Eventos del calendario de los próximos 7 días, con Unirse para reuniones · cal</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Complete or add reminders · rem</source>
        <translation>Completa o añade recordatorios · rem</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Email, call, message · ct, or “message ruvi”</source>
        <translation>Correo, llamada, mensaje · ct, o «message ruvi»</translation>
    </message>
    <message>
        <source>Message a Contact</source>
        <translation>Enviar un mensaje a un contacto</translation>
    </message>
    <message>
        <source>Open a conversation with someone · message ruvi</source>
        <translation>Abre una conversación con alguien · message ruvi</translation>
    </message>
    <message>
        <source>Call a Contact</source>
        <translation>Llamar a un contacto</translation>
    </message>
    <message>
        <source>Dial through your phone app · call ruvi</source>
        <translation>Marca con tu app de teléfono · call ruvi</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>A loupe, then hex, RGB and HSL</source>
        <translation>Una lupa, luego hex, RGB y HSL</translation>
    </message>
    <message>
        <source>Copy Text from Screen</source>
        <translation>Copiar texto de la pantalla</translation>
    </message>
    <message>
        <source>Drag a region, the text lands on your clipboard</source>
        <translation>Arrastra una zona y el texto irá a tu portapapeles</translation>
    </message>
    <message>
        <source>Install Command from URL</source>
        <translation>Instalar comando desde una URL</translation>
    </message>
    <message>
        <source>Drop a script into your commands folder</source>
        <translation>Deja un script en tu carpeta de comandos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Search your notes by title · notes</source>
        <translation>Busca tus notas por título · notes</translation>
    </message>
    <message>
        <source>Command Store</source>
        <translation>Tienda de comandos</translation>
    </message>
    <message>
        <source>Integrations and community scripts, one keystroke to switch on · store</source>
        <translation>Integraciones y scripts de la comunidad, una pulsación para activarlos · store</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Disposiciones de ventanas</translation>
    </message>
    <message>
        <source>Save and restore every window's position · layout</source>
        <translation>Guarda y restaura la posición de cada ventana · layout</translation>
    </message>
    <message>
        <source>Import Raycast Snippets…</source>
        <translation>Importar fragmentos de Raycast…</translation>
    </message>
    <message>
        <source>From a Raycast snippet export (JSON)</source>
        <translation>Desde una exportación de fragmentos de Raycast (JSON)</translation>
    </message>
    <message>
        <source>Browser Bookmarks</source>
        <translation>Marcadores del navegador</translation>
    </message>
    <message>
        <source>Chrome, Brave, Edge, Vivaldi and Firefox · bm</source>
        <translation>Chrome, Brave, Edge, Vivaldi y Firefox · bm</translation>
    </message>
    <message>
        <source>Timers and Alarms</source>
        <translation>Temporizadores y alarmas</translation>
    </message>
    <message>
        <source>Start a timer or set an alarm that rings on top of everything · timer</source>
        <translation>Inicia un temporizador o pon una alarma que suene por encima de todo · timer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>A local to-do list, no account · task</source>
        <translation>Una lista de tareas local, sin cuenta · task</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Tiempo de pantalla</translation>
    </message>
    <message>
        <source>Which apps had your day, and a break when you want one · usage</source>
        <translation>Qué apps ocuparon tu día, y un descanso cuando quieras · usage</translation>
    </message>
    <message>
        <source>Switch Window</source>
        <translation>Cambiar de ventana</translation>
    </message>
    <message>
        <source>Every open window by title or app · w</source>
        <translation>Todas las ventanas abiertas por título o app · w</translation>
    </message>
    <message>
        <source>Open Inbox</source>
        <translation>Abrir la bandeja de entrada</translation>
    </message>
    <message>
        <source>Lines captured with note: · %1</source>
        <translation>Líneas capturadas con note: · %1</translation>
    </message>
    <message>
        <source>Browser Tabs</source>
        <translation>Pestañas del navegador</translation>
    </message>
    <message>
        <source>Switch to any open tab in Firefox, Chrome and friends · tab</source>
        <translation>Cambia a cualquier pestaña abierta en Firefox, Chrome y similares · tab</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>What you opened lately, newest first · recent</source>
        <translation>Lo que abriste últimamente, lo más nuevo primero · recent</translation>
    </message>
    <message>
        <source>Process Monitor</source>
        <translation>Monitor de procesos</translation>
    </message>
    <message>
        <source>What is using the CPU, and quit it from here · top</source>
        <translation>Qué está usando la CPU, y ciérralo desde aquí · top</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Jump to any pane, including the permission ones · sys</source>
        <translation>Ve a cualquier panel, también los de permisos · sys</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>A grid of every app, with pinning and filtering</source>
        <translation>Una cuadrícula con todas las apps, con fijado y filtros</translation>
    </message>
    <message>
        <source>Show or hide the shelf without removing files</source>
        <translation>Muestra u oculta la bandeja sin quitar archivos</translation>
    </message>
    <message>
        <source>Park files here while you find where they go</source>
        <translation>Deja aquí los archivos mientras decides dónde van</translation>
    </message>
    <message>
        <source>A floating window of the webcam, for checking framing</source>
        <translation>Una ventana flotante de la cámara web, para comprobar el encuadre</translation>
    </message>
    <message>
        <source>Hides personal content on screen · recording has separate settings</source>
        <translation>Oculta el contenido personal en pantalla · la grabación tiene sus propios ajustes</translation>
    </message>
    <message>
        <source>Run in the palette</source>
        <translation>Ejecutar en la paleta</translation>
    </message>
    <message>
        <source>Simplify This Text</source>
        <translation>Simplificar este texto</translation>
    </message>
    <message>
        <source>Improve Writing</source>
        <translation>Mejorar la redacción</translation>
    </message>
    <message>
        <source>Fix Grammar</source>
        <translation>Corregir la gramática</translation>
    </message>
    <message>
        <source>Make Text Shorter</source>
        <translation>Acortar el texto</translation>
    </message>
    <message>
        <source>Make Text Professional</source>
        <translation>Dar un tono profesional al texto</translation>
    </message>
    <message>
        <source>Make Text Friendlier</source>
        <translation>Hacer el texto más cordial</translation>
    </message>
    <message>
        <source>Preview selected or pasted text</source>
        <translation>Previsualiza el texto seleccionado o pegado</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Preguntar a la IA</translation>
    </message>
    <message>
        <source>Runs %1 · ask</source>
        <translation>Se ejecuta %1 · ask</translation>
    </message>
    <message>
        <source>The clipboard has no text to work on.</source>
        <translation>El portapapeles no tiene texto con el que trabajar.</translation>
    </message>
    <message>
        <source>Translate Clipboard</source>
        <translation>Traducir el portapapeles</translation>
    </message>
    <message>
        <source>Into your default language</source>
        <translation>A tu idioma predeterminado</translation>
    </message>
    <message>
        <source>The clipboard has no text to translate.</source>
        <translation>El portapapeles no tiene texto que traducir.</translation>
    </message>
    <message>
        <source>The clipboard has no text.</source>
        <translation>El portapapeles no tiene texto.</translation>
    </message>
    <message>
        <source>The clipboard text is not valid for %1.</source>
        <translation>El texto del portapapeles no es válido para %1.</translation>
    </message>
    <message>
        <source>Next Keyboard Layout</source>
        <translation>Siguiente distribución de teclado</translation>
    </message>
    <message>
        <source>The input source could not be selected.</source>
        <translation>No se ha podido seleccionar la fuente de entrada.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Cambiar a %1</translation>
    </message>
    <message>
        <source>%1 could not be selected. Check Keyboard settings › Input Sources.</source>
        <translation>No se ha podido seleccionar %1. Revisa Ajustes de teclado › Fuentes de entrada.</translation>
    </message>
    <message>
        <source>SSH to %1</source>
        <translation>SSH a %1</translation>
    </message>
    <message>
        <source>No terminal emulator was found.</source>
        <translation>No se ha encontrado ningún emulador de terminal.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Pelko Settings</source>
        <translation>Ajustes de Pelko</translation>
    </message>
    <message>
        <source>Hotkeys, launch at login, commands</source>
        <translation>Atajos de teclado, abrir al iniciar sesión, comandos</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Abrir la carpeta de comandos</translation>
    </message>
    <message>
        <source>Edit Snippets File</source>
        <translation>Editar el archivo de fragmentos</translation>
    </message>
    <message>
        <source>Edit Quicklinks</source>
        <translation>Editar enlaces rápidos</translation>
    </message>
    <message>
        <source>Keyword web searches · %1</source>
        <translation>Búsquedas web por palabra clave · %1</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Recargar comandos</translation>
    </message>
    <message>
        <source>Re-read the commands folder, snippets and quicklinks</source>
        <translation>Vuelve a leer la carpeta de comandos, los fragmentos y los enlaces rápidos</translation>
    </message>
    <message>
        <source>Grant Accessibility Access</source>
        <translation>Conceder acceso de accesibilidad</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Ajustes › %1</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>%1 · every feature with an example</source>
        <translation>%1 · cada función con un ejemplo</translation>
    </message>
    <message>
        <source>What's New in Pelko</source>
        <translation>Novedades de Pelko</translation>
    </message>
    <message>
        <source>Changes in %1, with Try buttons</source>
        <translation>Cambios en %1, con botones para probarlos</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>A report form with the version and system details filled in</source>
        <translation>Un formulario con la versión y los datos del sistema ya rellenados</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Version, system details, permissions and the last log lines, for a bug report</source>
        <translation>Versión, datos del sistema, permisos y las últimas líneas del registro, para un informe de error</translation>
    </message>
    <message>
        <source>Send Crash Report</source>
        <translation>Enviar informe de fallo</translation>
    </message>
    <message>
        <source>No crash reports found in %1.</source>
        <translation>No se han encontrado informes de fallo en %1.</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Recorrido de bienvenida</translation>
    </message>
    <message>
        <source>Choose a habit, set your shortcut and try one action</source>
        <translation>Elige un hábito, define tu atajo y prueba una acción</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Salir de Pelko</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Próxima reunión</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Unirse a %1</translation>
    </message>
    <message>
        <source>%1 · opens the meeting link</source>
        <translation>%1 · abre el enlace de la reunión</translation>
    </message>
    <message>
        <source>%1 · no link, opens your calendar</source>
        <translation>%1 · sin enlace, abre tu calendario</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>ask, the clipboard presets and the Ask row under unanswered questions.</source>
        <translation>ask, los ajustes del portapapeles y la fila Preguntar bajo las preguntas sin respuesta.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>tr and Translate Clipboard.</source>
        <translation>tr y Traducir el portapapeles.</translation>
    </message>
    <message>
        <source>Timers and alarms</source>
        <translation>Temporizadores y alarmas</translation>
    </message>
    <message>
        <source>timer, alarms, and durations typed on their own.</source>
        <translation>timer, las alarmas y las duraciones escritas solas.</translation>
    </message>
    <message>
        <source>task and the dashboard's to-do card.</source>
        <translation>task y la tarjeta de tareas del panel.</translation>
    </message>
    <message>
        <source>Screen time and breaks</source>
        <translation>Tiempo de pantalla y descansos</translation>
    </message>
    <message>
        <source>usage, break reminders and the dashboard card.</source>
        <translation>usage, los recordatorios de descanso y la tarjeta del panel.</translation>
    </message>
    <message>
        <source>Now playing and media keys</source>
        <translation>Reproducción actual y teclas multimedia</translation>
    </message>
    <message>
        <source>now playing, Play / Pause, Next, Brightness and volume 30.</source>
        <translation>now playing, Reproducir/Pausa, Siguiente, Brillo y volume 30.</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>JSON, JWT, cron, regex and HTTP answers; ports, simulators, Docker, SSH and git actions; &gt; shell lines.</source>
        <translation>Respuestas de JSON, JWT, cron, regex y HTTP; acciones de puertos, simuladores, Docker, SSH y git; líneas de shell con &gt;.</translation>
    </message>
    <message>
        <source>Window switcher and layouts</source>
        <translation>Selector de ventanas y disposiciones</translation>
    </message>
    <message>
        <source>w to switch windows, and layout to save and restore them. Snapping stays.</source>
        <translation>w para cambiar de ventana y layout para guardarlas y restaurarlas. El ajuste a los bordes se mantiene.</translation>
    </message>
    <message>
        <source>Calendar, Reminders and Contacts</source>
        <translation>Calendario, recordatorios y contactos</translation>
    </message>
    <message>
        <source>cal, rem, ct, message and call by name, event and reminder creation.</source>
        <translation>cal, rem, ct, message y call por nombre, y la creación de eventos y recordatorios.</translation>
    </message>
    <message>
        <source>notes search and newnote.</source>
        <translation>la búsqueda de notas y newnote.</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Pestañas del navegador</translation>
    </message>
    <message>
        <source>tab and the current page in the context card.</source>
        <translation>tab y la página actual en la tarjeta de contexto.</translation>
    </message>
    <message>
        <source>Recent files, shell and paths</source>
        <translation>Archivos recientes, shell y rutas</translation>
    </message>
    <message>
        <source>recent, ~/path browsing and the file-search check.</source>
        <translation>recent, la navegación por ~/rutas y la comprobación de la búsqueda de archivos.</translation>
    </message>
    <message>
        <source>File shelf</source>
        <translation>Bandeja de archivos</translation>
    </message>
    <message>
        <source>The notch at the screen edge and its commands.</source>
        <translation>La pestaña del borde de la pantalla y sus comandos.</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Vista previa de la cámara</translation>
    </message>
    <message>
        <source>The floating webcam window.</source>
        <translation>La ventana flotante de la cámara web.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>The hold-to-talk hotkey and Dictate command.</source>
        <translation>El atajo de mantener para hablar y el comando Dictar.</translation>
    </message>
    <message>
        <source>Places and maps</source>
        <translation>Lugares y mapas</translation>
    </message>
    <message>
        <source>map and the Places search.</source>
        <translation>map y la búsqueda de lugares.</translation>
    </message>
    <message>
        <source>1p and the 1Password integration.</source>
        <translation>1p y la integración con 1Password.</translation>
    </message>
    <message>
        <source>The snippet list and keyword expansion; the file stays.</source>
        <translation>La lista de fragmentos y la expansión por palabra clave; el archivo se mantiene.</translation>
    </message>
    <message>
        <source>The emoji mode and : lookups.</source>
        <translation>El modo de emojis y las búsquedas con :.</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Menu items</source>
        <translation>Elementos de menú</translation>
    </message>
    <message>
        <source>Window layouts</source>
        <translation>Disposiciones de ventanas</translation>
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
        <source>Screen time</source>
        <translation>Tiempo de pantalla</translation>
    </message>
    <message>
        <source>Browser history</source>
        <translation>Historial del navegador</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Selector de ventanas</translation>
    </message>
</context>
</TS>
