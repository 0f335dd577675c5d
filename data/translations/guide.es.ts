<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Everyday phrases</source>
        <translation>Frases cotidianas</translation>
    </message>
    <message>
        <source>Find actions using phrases such as make text bigger or keep my computer awake. Return chooses the result; typing never runs it.</source>
        <translation>Encuentra acciones con frases como «agrandar el texto» o «mantener el ordenador despierto». Intro elige el resultado; escribir nunca lo ejecuta.</translation>
    </message>
    <message>
        <source>Starting presets</source>
        <translation>Ajustes iniciales</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer in Settings → Features. Restore previous preferences before switching presets.</source>
        <translation>Previsualiza Cotidiano, Escritura, Estudio o Desarrollo en Ajustes → Funciones. Restaura las preferencias anteriores antes de cambiar de ajuste.</translation>
    </message>
    <message>
        <source>Task Undo</source>
        <translation>Deshacer tareas</translation>
    </message>
    <message>
        <source>Undo completion or deletion from the task list. Last 20 changes in this session; later edits are checked before restoring.</source>
        <translation>Deshaz la finalización o eliminación de la lista de tareas. Últimos 20 cambios de esta sesión; las ediciones posteriores se comprueban antes de restaurar.</translation>
    </message>
    <message>
        <source>Choose a session command folder, editor and terminal. Project rows have Git actions and pinning under Ctrl+K.</source>
        <translation>Elige una carpeta de comandos de sesión, un editor y una terminal. Las filas de proyecto tienen acciones de Git y fijado en Ctrl+K.</translation>
    </message>
    <message>
        <source>Stream command output, inspect exit status and cancel work. Closing this window cancels unfinished jobs.</source>
        <translation>Sigue la salida de los comandos, revisa el estado de salida y cancela el trabajo. Cerrar esta ventana cancela los trabajos sin terminar.</translation>
    </message>
    <message>
        <source>Inspect recent script outcomes and setup failures. Raw output is hidden until explicitly revealed.</source>
        <translation>Revisa los resultados recientes de scripts y los fallos de configuración. La salida sin procesar queda oculta hasta que se muestre expresamente.</translation>
    </message>
    <message>
        <source>Project file search</source>
        <translation>Búsqueda de archivos del proyecto</translation>
    </message>
    <message>
        <source>Search filenames in the selected project, explicitly including hidden files. No file contents are read.</source>
        <translation>Busca nombres de archivo en el proyecto elegido, incluidos expresamente los archivos ocultos. No se lee el contenido de ningún archivo.</translation>
    </message>
    <message>
        <source>Audio &amp; microphone</source>
        <translation>Audio y micrófono</translation>
    </message>
    <message>
        <source>Choose input/output devices and change supported volume or mute controls inline.</source>
        <translation>Elige dispositivos de entrada y salida y cambia ahí mismo los controles de volumen o silencio compatibles.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Wi-Fi state, local addresses, VPN services and a speed-test action.</source>
        <translation>Estado del wifi, direcciones locales, servicios VPN y una prueba de velocidad.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Paired devices, supported connection actions and reported accessory battery levels. Filter with bluetooth followed by a device name.</source>
        <translation>Dispositivos emparejados, acciones de conexión compatibles y niveles de batería de los accesorios. Filtra con bluetooth seguido del nombre de un dispositivo.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Connected screens and available display modes. Previews revert after 15 seconds unless kept.</source>
        <translation>Pantallas conectadas y modos de visualización disponibles. Las vistas previas se revierten a los 15 segundos si no se conservan.</translation>
    </message>
    <message>
        <source>CPU temperature</source>
        <translation>Temperatura de la CPU</translation>
    </message>
    <message>
        <source>Average and hottest CPU sensor readings, plus thermal state.</source>
        <translation>Lecturas media y máxima de los sensores de la CPU, además del estado térmico.</translation>
    </message>
    <message>
        <source>System health</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>CPU sample, memory pressure, thermal state and processes to inspect.</source>
        <translation>Muestra de CPU, presión de memoria, estado térmico y procesos que revisar.</translation>
    </message>
    <message>
        <source>Files selection</source>
        <translation>Selección en Archivos</translation>
    </message>
    <message>
        <source>Rename, move, tag, compress, share or download selected files.</source>
        <translation>Renombra, mueve, etiqueta, comprime, comparte o descarga los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Mounted drives</source>
        <translation>Unidades montadas</translation>
    </message>
    <message>
        <source>Free space, open and per-drive eject actions. Add searchable folders in Settings → Search.</source>
        <translation>Espacio libre y acciones para abrir y expulsar cada unidad. Añade carpetas de búsqueda en Ajustes → Búsqueda.</translation>
    </message>
    <message>
        <source>Every open window by title or app. Return switches to it, Ctrl+↵ minimises, Ctrl+K closes. Needs an X11 session.</source>
        <translation>Todas las ventanas abiertas por título o aplicación. Intro cambia a ella, Ctrl+↵ la minimiza, Ctrl+K la cierra. Requiere una sesión X11.</translation>
    </message>
    <message>
        <source>Search operators</source>
        <translation>Operadores de búsqueda</translation>
    </message>
    <message>
        <source>kind:pdf, kind:image or an extension; content: or in: for words inside files; -word to exclude.</source>
        <translation>kind:pdf, kind:image o una extensión; content: o in: para palabras dentro de archivos; -palabra para excluir.</translation>
    </message>
    <message>
        <source>Quick capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Appends a dated line to ~/.config/pelko/inbox.md. Ctrl+↵ opens the inbox.</source>
        <translation>Añade una línea con fecha a ~/.config/pelko/inbox.md. Ctrl+↵ abre la bandeja.</translation>
    </message>
    <message>
        <source>Current app context</source>
        <translation>Contexto de la aplicación actual</translation>
    </message>
    <message>
        <source>Selected text, menu actions and supported browser pages. Secure fields and password managers are excluded.</source>
        <translation>Texto seleccionado, acciones de menú y páginas de navegador compatibles. Se excluyen los campos seguros y los gestores de contraseñas.</translation>
    </message>
    <message>
        <source>Integration health</source>
        <translation>Estado de las integraciones</translation>
    </message>
    <message>
        <source>Check permissions and dependency setup. Unqueryable permissions are clearly marked.</source>
        <translation>Comprueba los permisos y la configuración de dependencias. Los permisos que no se pueden consultar están claramente marcados.</translation>
    </message>
    <message>
        <source>See charge, charging state and available time estimates directly in search. Updates the moment power changes.</source>
        <translation>Consulta la carga, el estado de carga y las estimaciones de tiempo directamente en la búsqueda. Se actualiza en cuanto cambia la alimentación.</translation>
    </message>
    <message>
        <source>Live battery, disk space, memory and uptime cards appear as you type.</source>
        <translation>Las tarjetas en vivo de batería, disco, memoria y tiempo activo aparecen mientras escribes.</translation>
    </message>
    <message>
        <source>Sent to Pelko</source>
        <translation>Enviado a Pelko</translation>
    </message>
    <message>
        <source>Select text or files in any app, then send, translate, rewrite, rename, compress or share them through Pelko's Send call.</source>
        <translation>Selecciona texto o archivos en cualquier aplicación y envíalos, tradúcelos, reescríbelos, renómbralos, comprímelos o compártelos con la llamada Enviar de Pelko.</translation>
    </message>
    <message>
        <source>File activity</source>
        <translation>Actividad de archivos</translation>
    </message>
    <message>
        <source>Progress and outcome of renames, moves, tags, archives and Trash, with Undo for this session.</source>
        <translation>Progreso y resultado de cambios de nombre, traslados, etiquetas, archivos comprimidos y Papelera, con Deshacer para esta sesión.</translation>
    </message>
    <message>
        <source>Cloud drive transfers</source>
        <translation>Transferencias de la nube</translation>
    </message>
    <message>
        <source>Live progress of cloud drive downloads started from Pelko or already in flight.</source>
        <translation>Progreso en vivo de las descargas de la nube iniciadas desde Pelko o ya en curso.</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Comprobación de búsqueda de archivos</translation>
    </message>
    <message>
        <source>Why a file is not found: search folders, the file index, protected folders, or a check of one specific file.</source>
        <translation>Por qué no se encuentra un archivo: carpetas de búsqueda, el índice de archivos, carpetas protegidas o la comprobación de un archivo concreto.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Reproduciendo ahora</translation>
    </message>
    <message>
        <source>Current track in your music player with play, pause and skip; media keys, volume and brightness for anything else.</source>
        <translation>Pista actual de tu reproductor de música con reproducir, pausar y saltar; teclas multimedia, volumen y brillo para todo lo demás.</translation>
    </message>
    <message>
        <source>Every open tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium and Opera. Return switches to it.</source>
        <translation>Todas las pestañas abiertas en Firefox, Chrome, Brave, Edge, Vivaldi, Chromium y Opera. Intro cambia a ella.</translation>
    </message>
    <message>
        <source>Files you opened in the last 30 days, newest first, from your search folders.</source>
        <translation>Archivos de tus carpetas de búsqueda que abriste en los últimos 30 días, los más recientes primero.</translation>
    </message>
    <message>
        <source>Shell command</source>
        <translation>Comando de shell</translation>
    </message>
    <message>
        <source>Run a line in your login shell and read the output here. Ctrl+↵ runs it in the terminal instead.</source>
        <translation>Ejecuta una línea en tu shell de inicio de sesión y lee aquí la salida. Ctrl+↵ la ejecuta en la terminal.</translation>
    </message>
    <message>
        <source>Browse a path</source>
        <translation>Explorar una ruta</translation>
    </message>
    <message>
        <source>Type a path to list a folder, or part of a name to complete it. Every row has the file actions.</source>
        <translation>Escribe una ruta para listar una carpeta, o parte de un nombre para completarlo. Cada fila tiene las acciones de archivo.</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Distribución del teclado</translation>
    </message>
    <message>
        <source>Switch input sources by name, or Next Keyboard Layout to cycle. Assign it a hotkey from Ctrl+K.</source>
        <translation>Cambia de fuente de entrada por nombre, o usa Siguiente distribución para recorrerlas. Asígnale un atajo desde Ctrl+K.</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Ajustar el volumen</translation>
    </message>
    <message>
        <source>Sets the output volume to a percentage. Play / Pause, Next Track and Brightness are commands too.</source>
        <translation>Ajusta el volumen de salida a un porcentaje. Reproducir/Pausa, Pista siguiente y Brillo también son comandos.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>Seven harmonies from one colour: analogous, complementary, triadic, tints and shades, pastel. Return copies the hex list; Ctrl+K has CSS, SwiftUI and JSON.</source>
        <translation>Siete armonías a partir de un color: análoga, complementaria, triádica, tintes y sombras, pastel. Intro copia la lista hexadecimal; Ctrl+K ofrece CSS, SwiftUI y JSON.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Draws a QR code for any text. Return copies the image.</source>
        <translation>Dibuja un código QR para cualquier texto. Intro copia la imagen.</translation>
    </message>
    <message>
        <source>About this computer</source>
        <translation>Acerca de este ordenador</translation>
    </message>
    <message>
        <source>Model, processor, memory, system version and serial number, with battery health on laptops.</source>
        <translation>Modelo, procesador, memoria, versión del sistema y número de serie, con el estado de la batería en portátiles.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Screenshot to Clipboard, to File, or the whole screen. Space in the picker switches to a window.</source>
        <translation>Captura al portapapeles, a un archivo o de toda la pantalla. Espacio en el selector cambia a una ventana.</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Paste JSON into the field for a pretty and a minified copy. jwt and a token decodes its payload and expiry.</source>
        <translation>Pega JSON en el campo para obtener una copia legible y otra minimizada. jwt y un token descodifica su contenido y caducidad.</translation>
    </message>
    <message>
        <source>Cron</source>
        <translation>Cron</translation>
    </message>
    <message>
        <source>Explains a five-field cron line in plain words.</source>
        <translation>Explica con palabras sencillas una línea cron de cinco campos.</translation>
    </message>
    <message>
        <source>HTTP status</source>
        <translation>Estado HTTP</translation>
    </message>
    <message>
        <source>Name and meaning of a status code. Also status 503 or 418 status.</source>
        <translation>Nombre y significado de un código de estado. También status 503 o 418 status.</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Pattern before ::, text after. Rows show each match and its groups.</source>
        <translation>Patrón antes de ::, texto después. Las filas muestran cada coincidencia y sus grupos.</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>What is listening on which port. Return stops it, gently first.</source>
        <translation>Qué escucha en cada puerto. Intro lo detiene, primero con suavidad.</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>Containers with image and ports. Return stops a running one or starts a stopped one.</source>
        <translation>Contenedores con imagen y puertos. Intro detiene uno en marcha o inicia uno detenido.</translation>
    </message>
    <message>
        <source>SSH</source>
        <translation>SSH</translation>
    </message>
    <message>
        <source>Hosts from ~/.ssh/config, each opening a terminal. Folders that are git repositories get Open on GitHub under Ctrl+K.</source>
        <translation>Hosts de ~/.ssh/config, cada uno abre una terminal. Las carpetas que son repositorios git tienen Abrir en GitHub en Ctrl+K.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>A random password of that length; a second row without symbols. Return copies it.</source>
        <translation>Una contraseña aleatoria de esa longitud; una segunda fila sin símbolos. Intro la copia.</translation>
    </message>
    <message>
        <source>Search any settings panel directly: Wi-Fi, sound, displays, power, privacy and more.</source>
        <translation>Busca directamente cualquier panel de ajustes: wifi, sonido, pantallas, energía, privacidad y más.</translation>
    </message>
    <message>
        <source>Test download, upload and latency inside the palette. Return starts the test.</source>
        <translation>Prueba la descarga, la subida y la latencia dentro de la paleta. Intro inicia la prueba.</translation>
    </message>
    <message>
        <source>Return opens map search with a selectable preview and directions.</source>
        <translation>Intro abre la búsqueda en el mapa con una vista previa seleccionable e indicaciones.</translation>
    </message>
    <message>
        <source>Connect with 1Password CLI. Search titles and open items in 1Password.</source>
        <translation>Conecta con la CLI de 1Password. Busca títulos y abre elementos en 1Password.</translation>
    </message>
    <message>
        <source>Local action totals, daily charts and most-used commands.</source>
        <translation>Totales locales de acciones, gráficos diarios y comandos más usados.</translation>
    </message>
    <message>
        <source>Review a title and details, then save it to your notes.</source>
        <translation>Revisa el título y los detalles y guárdala en tus notas.</translation>
    </message>
    <message>
        <source>Choose a reminder list and optional due date before saving.</source>
        <translation>Elige una lista de recordatorios y, si quieres, una fecha límite antes de guardar.</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Crear evento</translation>
    </message>
    <message>
        <source>Choose a calendar, start time and duration before saving.</source>
        <translation>Elige un calendario, la hora de inicio y la duración antes de guardar.</translation>
    </message>
    <message>
        <source>Choose Auto or a source language. Language downloads may be needed.</source>
        <translation>Elige Automático o un idioma de origen. Puede que haya que descargar idiomas.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Divisas</translation>
    </message>
    <message>
        <source>Daily reference rates. Internet required. Return copies the amount.</source>
        <translation>Tipos de referencia diarios. Requiere internet. Intro copia el importe.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Type an expression; Return copies the answer. ans is the last answer.</source>
        <translation>Escribe una expresión; Intro copia el resultado. ans es el último resultado.</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Everything you copied, searchable, images included. Return pastes it into the app you came from.</source>
        <translation>Todo lo que copiaste, con búsqueda e imágenes incluidas. Intro lo pega en la aplicación de la que vienes.</translation>
    </message>
    <message>
        <source>Text you paste often, with a keyword that expands anywhere. Return pastes.</source>
        <translation>Texto que pegas a menudo, con una palabra clave que se expande en cualquier parte. Intro lo pega.</translation>
    </message>
    <message>
        <source>Shorten a link</source>
        <translation>Acortar un enlace</translation>
    </message>
    <message>
        <source>A short is.gd link, copied and ready to paste.</source>
        <translation>Un enlace corto de is.gd, copiado y listo para pegar.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>A random number in a range, 2d6, flip a coin.</source>
        <translation>Un número aleatorio en un rango, 2d6, lanzar una moneda.</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversión de unidades</translation>
    </message>
    <message>
        <source>Length, weight, temperature, volume and data units.</source>
        <translation>Longitud, peso, temperatura, volumen y unidades de datos.</translation>
    </message>
    <message>
        <source>Return adds a task; !work sets an area and !! flags it.</source>
        <translation>Intro añade una tarea; !trabajo fija un área y !! la marca.</translation>
    </message>
    <message>
        <source>Choose an available provider in Settings › Assistant &amp; Translation.</source>
        <translation>Elige un proveedor disponible en Ajustes › Asistente y traducción.</translation>
    </message>
    <message>
        <source>Menu search</source>
        <translation>Búsqueda en menús</translation>
    </message>
    <message>
        <source>Search the app you came from. Needs the desktop's accessibility support.</source>
        <translation>Busca en la aplicación de la que vienes. Requiere la accesibilidad del escritorio.</translation>
    </message>
    <message>
        <source>Search your notes by title.</source>
        <translation>Busca tus notas por título.</translation>
    </message>
    <message>
        <source>Message someone</source>
        <translation>Escribir a alguien</translation>
    </message>
    <message>
        <source>Return opens a conversation with them. Also call, email and facetime followed by a name.</source>
        <translation>Intro abre una conversación con esa persona. También call, email y facetime seguidos de un nombre.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar access required. Shows the next seven days.</source>
        <translation>Requiere acceso al calendario. Muestra los próximos siete días.</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Inspect running apps and their processes.</source>
        <translation>Revisa las aplicaciones en ejecución y sus procesos.</translation>
    </message>
    <message>
        <source>Search emoji by name. Return pastes; actions offer more options.</source>
        <translation>Busca emoji por nombre. Intro lo pega; las acciones ofrecen más opciones.</translation>
    </message>
    <message>
        <source>Try example</source>
        <translation>Probar ejemplo</translation>
    </message>
    <message>
        <source>Pelko answers as you type</source>
        <translation>Pelko responde mientras escribes</translation>
    </message>
    <message>
        <source>Apps, files, sums, units, currencies, timers, tasks, clipboard and more. Type help and a word to filter this list; the full guide is at %1.</source>
        <translation>Aplicaciones, archivos, cuentas, unidades, divisas, temporizadores, tareas, portapapeles y más. Escribe help y una palabra para filtrar esta lista; la guía completa está en %1.</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Abrir la guía</translation>
    </message>
</context>
</TS>
