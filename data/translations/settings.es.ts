<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Reset Look</source>
        <translation>Restablecer el aspecto</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Tint strength</source>
        <translation>Intensidad del tinte</translation>
    </message>
    <message>
        <source>Custom accent</source>
        <translation>Color de acento propio</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Fila seleccionada</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Show Ctrl+1–Ctrl+9 keycaps on rows</source>
        <translation>Mostrar las teclas Ctrl+1–Ctrl+9 en las filas</translation>
    </message>
    <message>
        <source>Show the footer under the results</source>
        <translation>Mostrar el pie bajo los resultados</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>Search the selected text</source>
        <translation>Buscar el texto seleccionado</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Clipboard images</source>
        <translation>Imágenes del portapapeles</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Downloaded models</source>
        <translation>Modelos descargados</translation>
    </message>
    <message>
        <source>Keyword, for example ;sig (optional)</source>
        <translation>Palabra clave, por ejemplo ;sig (opcional)</translation>
    </message>
    <message>
        <source>Quicklinks</source>
        <translation>Enlaces rápidos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Launch Pelko at login</source>
        <translation>Abrir Pelko al iniciar sesión</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Expand snippet keywords while typing</source>
        <translation>Expandir las palabras clave de fragmentos al escribir</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Keep at most</source>
        <translation>Conservar como máximo</translation>
    </message>
    <message>
        <source>Forget items after</source>
        <translation>Olvidar elementos tras</translation>
    </message>
    <message>
        <source>Read text in copied images so screenshots are searchable</source>
        <translation>Leer el texto de las imágenes copiadas para poder buscar en las capturas</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>No registrar nunca desde</translation>
    </message>
    <message>
        <source>Exclude Installed Terminals</source>
        <translation>Excluir los terminales instalados</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <source>Show the tray icon</source>
        <translation>Mostrar el icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Answers come from</source>
        <translation>Las respuestas vienen de</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Toggle Pelko</source>
        <translation>Mostrar u ocultar Pelko</translation>
    </message>
    <message>
        <source>Dictate (hold)</source>
        <translation>Dictar (mantener)</translation>
    </message>
    <message>
        <source>Next window of the front app</source>
        <translation>Siguiente ventana de la app en primer plano</translation>
    </message>
    <message>
        <source>Item hotkeys</source>
        <translation>Atajos de elementos</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflictos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Update Bundled Commands</source>
        <translation>Actualizar los comandos incluidos</translation>
    </message>
    <message>
        <source>Search engine</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL de búsqueda</translation>
    </message>
    <message>
        <source>API provider</source>
        <translation>Proveedor de API</translation>
    </message>
    <message>
        <source>Chat completions URL</source>
        <translation>URL de completado de chat</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID del modelo</translation>
    </message>
    <message>
        <source>Save API Settings</source>
        <translation>Guardar los ajustes de la API</translation>
    </message>
    <message>
        <source>Remove API Key</source>
        <translation>Eliminar la clave de API</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Bandeja de archivos</translation>
    </message>
    <message>
        <source>Show File Shelf</source>
        <translation>Mostrar la bandeja de archivos</translation>
    </message>
    <message>
        <source>Expand on hover</source>
        <translation>Expandir al pasar el puntero</translation>
    </message>
    <message>
        <source>Open File Shelf</source>
        <translation>Abrir la bandeja de archivos</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Cards above the results when the field is empty</source>
        <translation>Tarjetas sobre los resultados cuando el campo está vacío</translation>
    </message>
    <message>
        <source>Pressing the same snap again cycles the width</source>
        <translation>Pulsar de nuevo la misma posición cambia el ancho</translation>
    </message>
    <message>
        <source>After dictating</source>
        <translation>Después de dictar</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Caps Lock acts as Hyper</source>
        <translation>Bloq Mayús actúa como Hyper</translation>
    </message>
    <message>
        <source>Typing sounds</source>
        <translation>Sonidos al escribir</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Mirror the image</source>
        <translation>Reflejar la imagen</translation>
    </message>
    <message>
        <source>Float above other windows</source>
        <translation>Flotar sobre las demás ventanas</translation>
    </message>
    <message>
        <source>Track which apps have my time</source>
        <translation>Registrar qué apps ocupan mi tiempo</translation>
    </message>
    <message>
        <source>Forget Screen Time</source>
        <translation>Olvidar el tiempo de pantalla</translation>
    </message>
    <message>
        <source>Remind me to take breaks</source>
        <translation>Recordarme hacer descansos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Show the next calendar event</source>
        <translation>Mostrar el próximo evento del calendario</translation>
    </message>
    <message>
        <source>Show a running timer's countdown</source>
        <translation>Mostrar la cuenta atrás de un temporizador activo</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Modo privado</translation>
    </message>
    <message>
        <source>Hide paths, clipboard text and note titles</source>
        <translation>Ocultar rutas, texto del portapapeles y títulos de notas</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Apps ocultas</translation>
    </message>
    <message>
        <source>Use Pelko instead of the desktop's search</source>
        <translation>Usar Pelko en lugar de la búsqueda del escritorio</translation>
    </message>
    <message>
        <source>Hidden rows</source>
        <translation>Filas ocultas</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Lo más usado</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Guardado en este ordenador</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Learn from what you open</source>
        <translation>Aprender de lo que abres</translation>
    </message>
    <message>
        <source>Forget Usage History</source>
        <translation>Olvidar el historial de uso</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Búsqueda web</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Browser bookmarks</source>
        <translation>Marcadores del navegador</translation>
    </message>
    <message>
        <source>App actions</source>
        <translation>Acciones de apps</translation>
    </message>
    <message>
        <source>Script commands</source>
        <translation>Comandos de script</translation>
    </message>
    <message>
        <source>Built-in commands</source>
        <translation>Comandos integrados</translation>
    </message>
    <message>
        <source>Answer sums as you type</source>
        <translation>Responder cálculos al escribir</translation>
    </message>
    <message>
        <source>Empty field</source>
        <translation>Campo vacío</translation>
    </message>
    <message>
        <source>Before you type, show</source>
        <translation>Antes de escribir, mostrar</translation>
    </message>
    <message>
        <source>Show a tip under the recent items</source>
        <translation>Mostrar un consejo bajo los elementos recientes</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Results shown</source>
        <translation>Resultados mostrados</translation>
    </message>
    <message>
        <source>Offer “Ask” when nothing else matches</source>
        <translation>Ofrecer «Preguntar» cuando nada más coincide</translation>
    </message>
    <message>
        <source>One result per app</source>
        <translation>Un resultado por app</translation>
    </message>
    <message>
        <source>Hide the desktop's helper apps</source>
        <translation>Ocultar las apps auxiliares del escritorio</translation>
    </message>
    <message>
        <source>Restore the default list</source>
        <translation>Restaurar la lista predeterminada</translation>
    </message>
    <message>
        <source>Search after</source>
        <translation>Buscar a partir de</translation>
    </message>
    <message>
        <source>Files at most</source>
        <translation>Archivos como máximo</translation>
    </message>
    <message>
        <source>Group files under a heading</source>
        <translation>Agrupar los archivos bajo un encabezado</translation>
    </message>
    <message>
        <source>Ignored folders</source>
        <translation>Carpetas ignoradas</translation>
    </message>
    <message>
        <source>Reset Every Search Setting</source>
        <translation>Restablecer todos los ajustes de búsqueda</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Palette theme</source>
        <translation>Tema de la paleta</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Acento</translation>
    </message>
    <message>
        <source>Animate palette transitions</source>
        <translation>Animar las transiciones de la paleta</translation>
    </message>
    <message>
        <source>Text and row size</source>
        <translation>Tamaño del texto y de las filas</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Abrir en</translation>
    </message>
    <message>
        <source>Local backup</source>
        <translation>Copia de seguridad local</translation>
    </message>
    <message>
        <source>Restore scheduled</source>
        <translation>Restauración programada</translation>
    </message>
    <message>
        <source>Cancel Scheduled Restore</source>
        <translation>Cancelar la restauración programada</translation>
    </message>
    <message>
        <source>Move from another launcher</source>
        <translation>Cambiar desde otro lanzador</translation>
    </message>
    <message>
        <source>Scripts folder</source>
        <translation>Carpeta de scripts</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nuevo script</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Launch at login, language, clipboard limits, about</source>
        <translation>Abrir al iniciar sesión, idioma, límites del portapapeles, acerca de</translation>
    </message>
    <message>
        <source>Theme, size, position, which display</source>
        <translation>Tema, tamaño, posición, qué pantalla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Sources, ranking, folders, keywords, tips</source>
        <translation>Fuentes, clasificación, carpetas, palabras clave, consejos</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Palette, item and window hotkeys, conflicts</source>
        <translation>Atajos de la paleta, de elementos y de ventanas, conflictos</translation>
    </message>
    <message>
        <source>Switch areas off, bring hidden rows back</source>
        <translation>Desactivar áreas, recuperar filas ocultas</translation>
    </message>
    <message>
        <source>Assistant &amp; Translation</source>
        <translation>Asistente y traducción</translation>
    </message>
    <message>
        <source>Built-in, local or API model; translation</source>
        <translation>Modelo integrado, local o por API; traducción</translation>
    </message>
    <message>
        <source>History, expiry, excluded apps, export</source>
        <translation>Historial, caducidad, apps excluidas, exportación</translation>
    </message>
    <message>
        <source>Edit snippets and quicklinks with a preview</source>
        <translation>Editar fragmentos y enlaces rápidos con vista previa</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>File shelf, camera, hyper key, typing sounds</source>
        <translation>Bandeja de archivos, cámara, tecla Hyper, sonidos al escribir</translation>
    </message>
    <message>
        <source>What each permission is for, and its state</source>
        <translation>Para qué sirve cada permiso y su estado</translation>
    </message>
    <message>
        <source>A store of integrations and scripts to switch on</source>
        <translation>Una tienda de integraciones y scripts para activar</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows, learned queries, store sizes</source>
        <translation>Acciones por día, filas más usadas, búsquedas aprendidas, tamaños de almacenamiento</translation>
    </message>
    <message>
        <source>Data &amp; Backups</source>
        <translation>Datos y copias de seguridad</translation>
    </message>
    <message>
        <source>Backups, restore</source>
        <translation>Copias de seguridad, restauración</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Buscar en los ajustes</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Ningún ajuste coincide</translation>
    </message>
    <message>
        <source>Clear highlight</source>
        <translation>Quitar el resaltado</translation>
    </message>
</context>
</TS>
