<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Pattern too slow</source>
        <translation>Motif trop lent</translation>
    </message>
</context>
</TS>
