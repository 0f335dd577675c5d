<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Use a filename without slashes, colons, or null characters.</source>
        <translation>Usa un nombre de archivo sin barras, dos puntos ni caracteres nulos.</translation>
    </message>
    <message>
        <source>An item with that name already exists. Nothing was replaced.</source>
        <translation>Ya existe un elemento con ese nombre. No se ha reemplazado nada.</translation>
    </message>
    <message>
        <source>No image was written. The image may be in a format this system cannot read.</source>
        <translation>No se ha escrito ninguna imagen. Puede que la imagen esté en un formato que este sistema no puede leer.</translation>
    </message>
    <message>
        <source>This system cannot write that image format.</source>
        <translation>Este sistema no puede escribir ese formato de imagen.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>No se ha podido escribir la imagen convertida.</translation>
    </message>
    <message>
        <source>Select PDF files to merge.</source>
        <translation>Selecciona los archivos PDF que quieres combinar.</translation>
    </message>
    <message>
        <source>The merged PDF could not be written.</source>
        <translation>No se ha podido escribir el PDF combinado.</translation>
    </message>
    <message>
        <source>%@ could not be opened as a PDF.</source>
        <translation>No se ha podido abrir %@ como PDF.</translation>
    </message>
    <message>
        <source>Setting the wallpaper is not available on this desktop.</source>
        <translation>Cambiar el fondo de pantalla no está disponible en este escritorio.</translation>
    </message>
    <message>
        <source>The operation timed out. Refresh to check its state.</source>
        <translation>La operación ha excedido el tiempo de espera. Actualiza para comprobar su estado.</translation>
    </message>
    <message>
        <source>The desktop did not accept the wallpaper.</source>
        <translation>El escritorio no ha aceptado el fondo de pantalla.</translation>
    </message>
    <message>
        <source>The desktop's settings cannot hold this file's name. Rename the file and try again.</source>
        <translation>La configuración del escritorio no admite el nombre de este archivo. Cambia el nombre del archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Copy Text from PDF</source>
        <translation>Copiar texto del PDF</translation>
    </message>
    <message>
        <source>Every page's text</source>
        <translation>El texto de todas las páginas</translation>
    </message>
    <message>
        <source>Open in the terminal</source>
        <translation>Abrir en el terminal</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Explorar carpeta</translation>
    </message>
    <message>
        <source>List what is inside</source>
        <translation>Mostrar lo que contiene</translation>
    </message>
    <message>
        <source>Stop Searching This Folder</source>
        <translation>Dejar de buscar en esta carpeta</translation>
    </message>
    <message>
        <source>Removes it from Settings › Search › Folders</source>
        <translation>La quita de Ajustes › Búsqueda › Carpetas</translation>
    </message>
    <message>
        <source>%@ removed from the search folders.</source>
        <translation>%@ se ha quitado de las carpetas de búsqueda.</translation>
    </message>
    <message>
        <source>Search This Folder Too</source>
        <translation>Buscar también en esta carpeta</translation>
    </message>
    <message>
        <source>Adds it to Settings › Search › Folders so its files appear in results</source>
        <translation>La añade a Ajustes › Búsqueda › Carpetas para que sus archivos aparezcan en los resultados</translation>
    </message>
    <message>
        <source>%@ is now searched.</source>
        <translation>Ahora se busca en %@.</translation>
    </message>
    <message>
        <source>Convert to %@</source>
        <translation>Convertir a %@</translation>
    </message>
    <message>
        <source>A copy beside the original</source>
        <translation>Una copia junto al original</translation>
    </message>
    <message>
        <source>Set as Wallpaper</source>
        <translation>Usar como fondo de pantalla</translation>
    </message>
    <message>
        <source>On every display</source>
        <translation>En todas las pantallas</translation>
    </message>
    <message>
        <source>The picture itself, not the file</source>
        <translation>La imagen en sí, no el archivo</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>Combinar PDF</translation>
    </message>
    <message>
        <source>Convert %@</source>
        <translation>Convertir %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ guardado</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>No se ha podido leer la imagen.</translation>
    </message>
    <message>
        <source>No text in that PDF. It may be scanned; try Copy Text from Screen.</source>
        <translation>Ese PDF no contiene texto. Puede que esté escaneado; prueba «Copiar texto de la pantalla».</translation>
    </message>
</context>
</TS>
