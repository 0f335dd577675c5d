<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Change the name without replacing another file</source>
        <translation>Cambiar el nombre sin reemplazar otro archivo</translation>
    </message>
    <message>
        <source>Move to Folder…</source>
        <translation>Mover a una carpeta…</translation>
    </message>
    <message>
        <source>Choose a destination</source>
        <translation>Elegir un destino</translation>
    </message>
    <message>
        <source>Edit File Tags…</source>
        <translation>Editar etiquetas del archivo…</translation>
    </message>
    <message>
        <source>Comma-separated tags</source>
        <translation>Etiquetas separadas por comas</translation>
    </message>
    <message>
        <source>Compress to ZIP</source>
        <translation>Comprimir en ZIP</translation>
    </message>
    <message>
        <source>Create an archive beside the file</source>
        <translation>Crear un archivo comprimido junto al archivo</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Use the system's sharing services</source>
        <translation>Usar los servicios para compartir del sistema</translation>
    </message>
    <message>
        <source>Download from the Cloud Drive</source>
        <translation>Descargar de la unidad en la nube</translation>
    </message>
    <message>
        <source>Undo Last File Change</source>
        <translation>Deshacer el último cambio de archivo</translation>
    </message>
    <message>
        <source>Safely reverse the last rename, move, or tag edit</source>
        <translation>Revertir con seguridad el último cambio de nombre, traslado o edición de etiquetas</translation>
    </message>
    <message>
        <source>Renamed </source>
        <translation>Renombrado: </translation>
    </message>
    <message>
        <source>Moved </source>
        <translation>Movido: </translation>
    </message>
    <message>
        <source>File tags saved.</source>
        <translation>Etiquetas del archivo guardadas.</translation>
    </message>
    <message>
        <source>Open the palette, then choose Share again.</source>
        <translation>Abre la paleta y vuelve a elegir Compartir.</translation>
    </message>
    <message>
        <source>%@.zip already exists. Nothing was replaced.</source>
        <translation>%@.zip ya existe. No se reemplazó nada.</translation>
    </message>
    <message>
        <source>Created %@ of %@ archives. </source>
        <translation>Se crearon %@ de %@ archivos comprimidos. </translation>
    </message>
    <message>
        <source>Apply an action to the entire selection</source>
        <translation>Aplicar una acción a toda la selección</translation>
    </message>
    <message>
        <source>Batch actions</source>
        <translation>Acciones por lotes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Move All to Folder…</source>
        <translation>Mover todo a una carpeta…</translation>
    </message>
    <message>
        <source>Checks every destination before moving</source>
        <translation>Comprueba cada destino antes de mover</translation>
    </message>
    <message>
        <source>Add Prefix to All Names…</source>
        <translation>Añadir un prefijo a todos los nombres…</translation>
    </message>
    <message>
        <source>Preserves original names and extensions</source>
        <translation>Conserva los nombres y las extensiones originales</translation>
    </message>
    <message>
        <source>Set Tags on All…</source>
        <translation>Asignar etiquetas a todos…</translation>
    </message>
    <message>
        <source>Replaces tags; previous tags can be restored with Undo</source>
        <translation>Reemplaza las etiquetas; las anteriores se pueden restaurar con Deshacer</translation>
    </message>
    <message>
        <source>Compress Each to ZIP</source>
        <translation>Comprimir cada uno en ZIP</translation>
    </message>
    <message>
        <source>One archive beside each selected file</source>
        <translation>Un archivo comprimido junto a cada archivo seleccionado</translation>
    </message>
    <message>
        <source>Merge PDFs into One</source>
        <translation>Combinar los PDF en uno</translation>
    </message>
    <message>
        <source>In this order, as Merged.pdf beside the first</source>
        <translation>En este orden, como Merged.pdf junto al primero</translation>
    </message>
    <message>
        <source>Select only PDF files</source>
        <translation>Selecciona solo archivos PDF</translation>
    </message>
    <message>
        <source>Open Folder in the Terminal</source>
        <translation>Abrir la carpeta en el terminal</translation>
    </message>
    <message>
        <source>The folder holding the first selected item</source>
        <translation>La carpeta que contiene el primer elemento seleccionado</translation>
    </message>
    <message>
        <source>Download Cloud Drive Items</source>
        <translation>Descargar elementos de la unidad en la nube</translation>
    </message>
    <message>
        <source>Show live transfer progress in search</source>
        <translation>Mostrar en la búsqueda el progreso de la transferencia en directo</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Mover todo a la papelera</translation>
    </message>
    <message>
        <source>Reversible with Undo during this session</source>
        <translation>Reversible con Deshacer durante esta sesión</translation>
    </message>
    <message>
        <source>Moved %@ items</source>
        <translation>%@ elementos movidos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Renamed %@ items</source>
        <translation>%@ elementos renombrados</translation>
    </message>
    <message>
        <source>Select two or more PDF files to merge.</source>
        <translation>Selecciona dos o más archivos PDF para combinarlos.</translation>
    </message>
    <message>
        <source>None of the selected items is stored in the cloud drive.</source>
        <translation>Ninguno de los elementos seleccionados está guardado en la unidad en la nube.</translation>
    </message>
    <message>
        <source>Moved %@ items to Trash</source>
        <translation>%@ elementos movidos a la papelera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
</context>
</TS>
