<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Open in Preferred Editor</source>
        <translation>Abrir en el editor preferido</translation>
    </message>
    <message>
        <source>Choose an editor in Project Workspace</source>
        <translation>Elige un editor en el espacio de trabajo del proyecto</translation>
    </message>
    <message>
        <source>Use as Command Folder</source>
        <translation>Usar como carpeta de comandos</translation>
    </message>
    <message>
        <source>Unpin Project</source>
        <translation>Desanclar proyecto</translation>
    </message>
    <message>
        <source>Pin Project</source>
        <translation>Anclar proyecto</translation>
    </message>
    <message>
        <source>Search Files in Project</source>
        <translation>Buscar archivos en el proyecto</translation>
    </message>
    <message>
        <source>Open Terminal Here</source>
        <translation>Abrir terminal aquí</translation>
    </message>
    <message>
        <source>Command folder</source>
        <translation>Carpeta de comandos</translation>
    </message>
    <message>
        <source>Shell jobs use this explicitly chosen folder. New jobs show it before running; existing jobs keep their original folder. Context resets to Home when Pelko quits.</source>
        <translation>Las tareas de shell usan esta carpeta elegida expresamente. Las tareas nuevas la muestran antes de ejecutarse; las existentes conservan su carpeta original. Al salir de Pelko se vuelve a la carpeta personal.</translation>
    </message>
    <message>
        <source>Choose Project…</source>
        <translation>Elegir proyecto…</translation>
    </message>
    <message>
        <source>Use Home</source>
        <translation>Usar carpeta personal</translation>
    </message>
    <message>
        <source>Preferred tools</source>
        <translation>Herramientas preferidas</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor de código</translation>
    </message>
    <message>
        <source>Developer preset</source>
        <translation>Ajuste predefinido para desarrollo</translation>
    </message>
    <message>
        <source>Pinned projects</source>
        <translation>Proyectos anclados</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desanclar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide Shelf</source>
        <translation>Ocultar bandeja</translation>
    </message>
    <message>
        <source>This file is no longer there.</source>
        <translation>Este archivo ya no está.</translation>
    </message>
    <message>
        <source>The files on the shelf are no longer there.</source>
        <translation>Los archivos de la bandeja ya no están.</translation>
    </message>
    <message>
        <source>“%1” was not added: its name is not valid text.</source>
        <translation>No se añadió «%1»: su nombre no es un texto válido.</translation>
    </message>
    <message>
        <source>“%1” was not added: it is on another computer.</source>
        <translation>No se añadió «%1»: está en otro ordenador.</translation>
    </message>
    <message>
        <source>“%1” was not added: it no longer exists.</source>
        <translation>No se añadió «%1»: ya no existe.</translation>
    </message>
</context>
</TS>
