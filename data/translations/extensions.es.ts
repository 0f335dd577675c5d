<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ · Return switches it on and runs “%@”</source>
        <translation>%@ · Intro lo activa y ejecuta «%@»</translation>
    </message>
    <message>
        <source>Could not open this link.</source>
        <translation>No se pudo abrir este enlace.</translation>
    </message>
    <message>
        <source>Enable %@ commands</source>
        <translation>Activar los comandos de %@</translation>
    </message>
    <message>
        <source>Invalid service URL.</source>
        <translation>URL de servicio no válida.</translation>
    </message>
    <message>
        <source>Required app or command is missing. Install it, then refresh this extension.</source>
        <translation>Falta una app o un comando necesario. Instálalo y luego actualiza esta extensión.</translation>
    </message>
    <message>
        <source>Unsupported link type.</source>
        <translation>Tipo de enlace no compatible.</translation>
    </message>
    <message>
        <source>Use a valid HTTPS service URL.</source>
        <translation>Usa una URL de servicio HTTPS válida.</translation>
    </message>
    <message>
        <source>runs at once</source>
        <translation>se ejecuta al instante</translation>
    </message>
</context>
</TS>
