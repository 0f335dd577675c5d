<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Could not create this GIF search. Try another query.</source>
        <translation>Impossible de créer cette recherche de GIF. Essayez une autre requête.</translation>
    </message>
    <message>
        <source>Could not create this photo search. Try another query.</source>
        <translation>Impossible de créer cette recherche de photos. Essayez une autre requête.</translation>
    </message>
    <message>
        <source>Could not create this search. Try another query.</source>
        <translation>Impossible de créer cette recherche. Essayez une autre requête.</translation>
    </message>
    <message>
        <source>Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path only if your Jira server needs it.</source>
        <translation>Saisissez l’adresse HTTPS de votre site Jira, sans identifiants, requête ni fragment. N’ajoutez un chemin de contexte que si votre serveur Jira en a besoin.</translation>
    </message>
    <message>
        <source>Invalid Jira site address.</source>
        <translation>Adresse de site Jira non valide.</translation>
    </message>
    <message>
        <source>Opens in your default browser</source>
        <translation>S’ouvre dans votre navigateur par défaut</translation>
    </message>
    <message>
        <source>Search Apple Maps</source>
        <translation>Rechercher dans Plans d’Apple</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Search GitHub</source>
        <translation>Rechercher sur GitHub</translation>
    </message>
    <message>
        <source>Search Wikipedia</source>
        <translation>Rechercher sur Wikipédia</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Rechercher sur YouTube</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Rechercher sur le Web</translation>
    </message>
    <message>
        <source>Search the web for “%@”</source>
        <translation>Rechercher « %@ » sur le Web</translation>
    </message>
    <message>
        <source>Set Up Web Search</source>
        <translation>Configurer la recherche Web</translation>
    </message>
    <message>
        <source>Use an HTTPS URL containing {query}.</source>
        <translation>Utilisez une URL HTTPS contenant {query}.</translation>
    </message>
    <message>
        <source>Web searches open in your default browser. This changes Pelko’s search engine, not the browser’s own settings.</source>
        <translation>Les recherches Web s’ouvrent dans votre navigateur par défaut. Cela change le moteur de recherche de Pelko, pas les réglages du navigateur lui-même.</translation>
    </message>
    <message>
        <source>Your custom search URL needs an HTTPS address containing {query}.</source>
        <translation>Votre URL de recherche personnalisée doit être une adresse HTTPS contenant {query}.</translation>
    </message>
</context>
</TS>
