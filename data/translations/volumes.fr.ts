<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Mounted drive</source>
        <translation>Lecteur monté</translation>
    </message>
    <message>
        <source>Capacity unavailable</source>
        <translation>Capacité indisponible</translation>
    </message>
    <message>
        <source> available of </source>
        <translation> disponibles sur </translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
</context>
</TS>
