<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Could not create this GIF search. Try another query.</source>
        <translation>No se pudo crear esta búsqueda de GIF. Prueba con otra consulta.</translation>
    </message>
    <message>
        <source>Could not create this photo search. Try another query.</source>
        <translation>No se pudo crear esta búsqueda de fotos. Prueba con otra consulta.</translation>
    </message>
    <message>
        <source>Could not create this search. Try another query.</source>
        <translation>No se pudo crear esta búsqueda. Prueba con otra consulta.</translation>
    </message>
    <message>
        <source>Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path only if your Jira server needs it.</source>
        <translation>Introduce la dirección HTTPS de tu sitio de Jira, sin credenciales, consulta ni fragmento. Incluye una ruta de contexto solo si tu servidor de Jira la necesita.</translation>
    </message>
    <message>
        <source>Invalid Jira site address.</source>
        <translation>Dirección del sitio de Jira no válida.</translation>
    </message>
    <message>
        <source>Opens in your default browser</source>
        <translation>Se abre en tu navegador predeterminado</translation>
    </message>
    <message>
        <source>Search Apple Maps</source>
        <translation>Buscar en Apple Maps</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Search GitHub</source>
        <translation>Buscar en GitHub</translation>
    </message>
    <message>
        <source>Search Wikipedia</source>
        <translation>Buscar en Wikipedia</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Buscar en YouTube</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Buscar en la web</translation>
    </message>
    <message>
        <source>Search the web for “%@”</source>
        <translation>Buscar “%@” en la web</translation>
    </message>
    <message>
        <source>Set Up Web Search</source>
        <translation>Configurar la búsqueda web</translation>
    </message>
    <message>
        <source>Use an HTTPS URL containing {query}.</source>
        <translation>Usa una URL HTTPS que contenga {query}.</translation>
    </message>
    <message>
        <source>Web searches open in your default browser. This changes Pelko’s search engine, not the browser’s own settings.</source>
        <translation>Las búsquedas web se abren en tu navegador predeterminado. Esto cambia el buscador de Pelko, no los ajustes del propio navegador.</translation>
    </message>
    <message>
        <source>Your custom search URL needs an HTTPS address containing {query}.</source>
        <translation>Tu URL de búsqueda personalizada necesita una dirección HTTPS que contenga {query}.</translation>
    </message>
</context>
</TS>
