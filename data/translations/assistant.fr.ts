<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.</source>
        <translation>Choisissez un assistant dans les Réglages. Votre brouillon reste ici ; il ne sera pas envoyé automatiquement.</translation>
    </message>
    <message>
        <source>Nothing is sent until you choose a provider and submit</source>
        <translation>Rien n’est envoyé tant que vous n’avez pas choisi de fournisseur et validé</translation>
    </message>
    <message>
        <source>Choose an assistant</source>
        <translation>Choisissez un assistant</translation>
    </message>
    <message>
        <source>This system has no on-device model of its own. Choose another assistant in Settings.</source>
        <translation>Ce système n’a pas de modèle intégré sur l’appareil. Choisissez un autre assistant dans les Réglages.</translation>
    </message>
    <message>
        <source>Writing actions are not available on this system.</source>
        <translation>Les actions d’écriture ne sont pas disponibles sur ce système.</translation>
    </message>
    <message>
        <source>The assistant's chat</source>
        <translation>La discussion de l’assistant</translation>
    </message>
</context>
</TS>
