<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ · Return switches it on and runs “%@”</source>
        <translation>%@ · Entrée l’active et lance « %@ »</translation>
    </message>
    <message>
        <source>Could not open this link.</source>
        <translation>Impossible d’ouvrir ce lien.</translation>
    </message>
    <message>
        <source>Enable %@ commands</source>
        <translation>Activer les commandes %@</translation>
    </message>
    <message>
        <source>Invalid service URL.</source>
        <translation>URL de service non valide.</translation>
    </message>
    <message>
        <source>Required app or command is missing. Install it, then refresh this extension.</source>
        <translation>Une app ou une commande nécessaire est manquante. Installez-la, puis actualisez cette extension.</translation>
    </message>
    <message>
        <source>Unsupported link type.</source>
        <translation>Type de lien non pris en charge.</translation>
    </message>
    <message>
        <source>Use a valid HTTPS service URL.</source>
        <translation>Utilisez une URL de service HTTPS valide.</translation>
    </message>
    <message>
        <source>runs at once</source>
        <translation>s’exécute aussitôt</translation>
    </message>
</context>
</TS>
