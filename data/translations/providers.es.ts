<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Inspect</source>
        <translation>Inspeccionar</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Tomar un descanso ahora</translation>
    </message>
    <message>
        <source>Breaks are not available on this system yet.</source>
        <translation>Los descansos aún no están disponibles en este sistema.</translation>
    </message>
    <message>
        <source>No settings app was found. Settings panels open from here with GNOME Settings or KDE System Settings.</source>
        <translation>No se encontró ninguna aplicación de ajustes. Los paneles de ajustes se abren desde aquí con Configuración de GNOME o Preferencias del sistema de KDE.</translation>
    </message>
    <message>
        <source>Processes cannot be listed on this system.</source>
        <translation>No se pueden listar los procesos en este sistema.</translation>
    </message>
    <message>
        <source>Settings panels cannot be opened on this system.</source>
        <translation>No se pueden abrir los paneles de ajustes en este sistema.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Añadir «%@»</translation>
    </message>
    <message>
        <source>!area sets an area, !! flags it, !high sets priority, a weekday sets a due date, // adds a note</source>
        <translation>!área fija un área, !! la marca, !high fija la prioridad, un día de la semana fija la fecha límite, // añade una nota</translation>
    </message>
    <message>
        <source>Priority: %@</source>
        <translation>Prioridad: %@</translation>
    </message>
    <message>
        <source>Cycles none, low, medium, high</source>
        <translation>Alterna entre ninguna, baja, media y alta</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivadas</translation>
    </message>
    <message>
        <source>Undo Last Task Change</source>
        <translation>Deshacer el último cambio de tarea</translation>
    </message>
    <message>
        <source>Restore completed or deleted tasks · last 20 changes this session</source>
        <translation>Restaura tareas completadas o eliminadas · últimos 20 cambios de esta sesión</translation>
    </message>
    <message>
        <source>This task changed afterward. Undo left your current tasks untouched.</source>
        <translation>Esta tarea cambió después. Deshacer no ha tocado tus tareas actuales.</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Borrar completadas</translation>
    </message>
    <message>
        <source>completed tasks · Undo available</source>
        <translation>tareas completadas · Se puede deshacer</translation>
    </message>
    <message>
        <source>Delete Completed Tasks</source>
        <translation>Eliminar tareas completadas</translation>
    </message>
</context>
</TS>
