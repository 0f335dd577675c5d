<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Two selected files would have the same name. Choose another destination or rename them first.</source>
        <translation>Dos archivos seleccionados tendrían el mismo nombre. Elige otro destino o cámbiales el nombre primero.</translation>
    </message>
    <message>
        <source>%@ is no longer available.</source>
        <translation>%@ ya no está disponible.</translation>
    </message>
    <message>
        <source>%@ already exists. Nothing was replaced.</source>
        <translation>%@ ya existe. No se reemplazó nada.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself.</source>
        <translation>Una carpeta no se puede mover dentro de sí misma.</translation>
    </message>
    <message>
        <source>Select the parent folder or its contents, rather than both.</source>
        <translation>Selecciona la carpeta superior o su contenido, no ambos.</translation>
    </message>
    <message>
        <source>The operation failed and some files remain at: </source>
        <translation>La operación falló y algunos archivos siguen en: </translation>
    </message>
    <message>
        <source>A moved file changed afterward. Undo stopped; your files were left in place.</source>
        <translation>Un archivo movido cambió después. Se detuvo la acción de deshacer; tus archivos se quedaron donde estaban.</translation>
    </message>
    <message>
        <source>Undo was interrupted. Check files at: </source>
        <translation>Se interrumpió la acción de deshacer. Revisa los archivos en: </translation>
    </message>
    <message>
        <source>The operation failed and some items remain in the Trash: </source>
        <translation>La operación falló y algunos elementos siguen en la papelera: </translation>
    </message>
    <message>
        <source>An item in the Trash changed afterward. Undo stopped; nothing was moved.</source>
        <translation>Un elemento de la papelera cambió después. Se detuvo la acción de deshacer; no se movió nada.</translation>
    </message>
    <message>
        <source>Tags could not be restored on: </source>
        <translation>No se pudieron restaurar las etiquetas en: </translation>
    </message>
    <message>
        <source>A file or its tags changed afterward. Undo stopped.</source>
        <translation>Un archivo o sus etiquetas cambiaron después. Se detuvo la acción de deshacer.</translation>
    </message>
    <message>
        <source>A file operation is already running.</source>
        <translation>Ya hay una operación de archivos en curso.</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Deshacer: </translation>
    </message>
    <message>
        <source>Available during this session. Undo checks for changed files and conflicting names before touching anything.</source>
        <translation>Disponible durante esta sesión. Antes de tocar nada, deshacer comprueba si hay archivos cambiados o nombres en conflicto.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>The file index on this computer cannot search by %@, so that part of the query was left out.</source>
        <translation>El índice de archivos de este ordenador no puede buscar por %@, así que se omitió esa parte de la búsqueda.</translation>
    </message>
    <message>
        <source>File search is off. Enable it in Settings → Search and Features.</source>
        <translation>La búsqueda de archivos está desactivada. Actívala en Ajustes → Búsqueda y Funciones.</translation>
    </message>
    <message>
        <source>Type at least %@ characters, or add a filter such as in:downloads.</source>
        <translation>Escribe al menos %@ caracteres o añade un filtro como in:downloads.</translation>
    </message>
    <message>
        <source>No matching files in your search folders. Check folders, exclusions and the file index in Settings → Search.</source>
        <translation>No hay archivos que coincidan en tus carpetas de búsqueda. Revisa las carpetas, las exclusiones y el índice de archivos en Ajustes → Búsqueda.</translation>
    </message>
    <message>
        <source>Choose a Project Folder…</source>
        <translation>Elegir una carpeta de proyecto…</translation>
    </message>
    <message>
        <source>Project scope uses a folder you explicitly choose.</source>
        <translation>La búsqueda de proyecto usa una carpeta que eliges expresamente.</translation>
    </message>
    <message>
        <source>Showing a bounded search (50 results, 10,000 entries or 2 seconds). Narrow the name or project folder.</source>
        <translation>Búsqueda limitada (50 resultados, 10.000 entradas o 2 segundos). Acota el nombre o la carpeta del proyecto.</translation>
    </message>
    <message>
        <source>Some folders were unavailable. Check access and your project folder.</source>
        <translation>Algunas carpetas no estaban disponibles. Revisa el acceso y tu carpeta de proyecto.</translation>
    </message>
    <message>
        <source>Hidden files included · names only</source>
        <translation>Archivos ocultos incluidos · solo nombres</translation>
    </message>
    <message>
        <source>Project files · names only</source>
        <translation>Archivos del proyecto · solo nombres</translation>
    </message>
    <message>
        <source>No matching file names in this scope.</source>
        <translation>No hay nombres de archivo que coincidan en este ámbito.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Mostrar en Archivos</translation>
    </message>
    <message>
        <source>Details for </source>
        <translation>Detalles de </translation>
    </message>
    <message>
        <source>Tracker, the file index, is not running, so no file can be found.</source>
        <translation>Tracker, el índice de archivos, no se está ejecutando, así que no se puede encontrar ningún archivo.</translation>
    </message>
    <message>
        <source>Tracker does not index this folder, so no file in it can be found. Add it to the indexed folders in your desktop's search settings.</source>
        <translation>Tracker no indexa esta carpeta, así que no se puede encontrar ningún archivo en ella. Añádela a las carpetas indexadas en los ajustes de búsqueda de tu escritorio.</translation>
    </message>
    <message>
        <source>The file index covers this folder. New files appear once Tracker has processed them.</source>
        <translation>El índice de archivos cubre esta carpeta. Los archivos nuevos aparecen cuando Tracker los ha procesado.</translation>
    </message>
    <message>
        <source>The plocate database is missing, so no file can be found. Run updatedb as root to build it.</source>
        <translation>Falta la base de datos de plocate, así que no se puede encontrar ningún archivo. Ejecuta updatedb como root para crearla.</translation>
    </message>
    <message>
        <source>The plocate database is stale: it was last updated %@. Files added since then appear after updatedb runs again.</source>
        <translation>La base de datos de plocate está desactualizada: se actualizó por última vez el %@. Los archivos añadidos desde entonces aparecen cuando updatedb vuelve a ejecutarse.</translation>
    </message>
    <message>
        <source>plocate indexes this computer; its database was updated %@. New files appear after the next updatedb run.</source>
        <translation>plocate indexa este ordenador; su base de datos se actualizó el %@. Los archivos nuevos aparecen tras la próxima ejecución de updatedb.</translation>
    </message>
    <message>
        <source>No file index runs on this computer: search walks the folder by name within a bounded time, without looking inside files.</source>
        <translation>En este ordenador no se ejecuta ningún índice de archivos: la búsqueda recorre la carpeta por nombre en un tiempo limitado, sin mirar dentro de los archivos.</translation>
    </message>
    <message>
        <source>The file index did not report an indexing state for this location.</source>
        <translation>El índice de archivos no ha informado de un estado de indexación para esta ubicación.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Unidad en la nube</translation>
    </message>
    <message>
        <source>Check a specific file</source>
        <translation>Comprobar un archivo concreto</translation>
    </message>
    <message>
        <source>Pick a file and Pelko explains whether search would show it, and why not.</source>
        <translation>Elige un archivo y Pelko te explica si la búsqueda lo mostraría y, si no, por qué.</translation>
    </message>
    <message>
        <source>File search is turned off</source>
        <translation>La búsqueda de archivos está desactivada</translation>
    </message>
    <message>
        <source>Turn on Files in Settings → Search to see results of the file index under apps and commands.</source>
        <translation>Activa Archivos en Ajustes → Búsqueda para ver resultados del índice de archivos debajo de las apps y los comandos.</translation>
    </message>
    <message>
        <source>No search folders</source>
        <translation>No hay carpetas de búsqueda</translation>
    </message>
    <message>
        <source>Add your home folder or a drive in Settings → Search.</source>
        <translation>Añade tu carpeta personal o una unidad en Ajustes → Búsqueda.</translation>
    </message>
    <message>
        <source>There is no cloud drive on this computer.</source>
        <translation>En este ordenador no hay ninguna unidad en la nube.</translation>
    </message>
    <message>
        <source>%@ is not stored in the cloud drive.</source>
        <translation>%@ no está guardado en la unidad en la nube.</translation>
    </message>
    <message>
        <source>The cloud drive did not accept the download request for %@. </source>
        <translation>La unidad en la nube no aceptó la solicitud de descarga de %@. </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No cloud drive transfers</source>
        <translation>No hay transferencias de la unidad en la nube</translation>
    </message>
    <message>
        <source>Choose Download from the cloud drive in a file's Ctrl+K actions, or on a Files selection, to follow its progress here.</source>
        <translation>Elige Descargar de la unidad en la nube en las acciones Ctrl+K de un archivo, o sobre una selección de Archivos, para seguir aquí su progreso.</translation>
    </message>
    <message>
        <source>Clear finished transfers</source>
        <translation>Borrar las transferencias terminadas</translation>
    </message>
    <message>
        <source>Files stay where they are.</source>
        <translation>Los archivos se quedan donde están.</translation>
    </message>
    <message>
        <source>Cloud transfers</source>
        <translation>Transferencias de la nube</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Comprobación de la búsqueda de archivos</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Ajustes de búsqueda</translation>
    </message>
</context>
</TS>
