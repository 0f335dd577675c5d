<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Content hidden in Privacy Mode</source>
        <translation>Contenu masqué en mode privé</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nouvelle discussion</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Configurer l’assistant…</translation>
    </message>
    <message>
        <source>Your draft stays in Pelko until you send it. After setup, open Ask to continue.</source>
        <translation>Votre brouillon reste dans Pelko jusqu’à ce que vous l’envoyiez. Après la configuration, ouvrez « Demander à l’IA » pour continuer.</translation>
    </message>
    <message>
        <source>What would you like to work on?</source>
        <translation>Sur quoi voulez-vous travailler ?</translation>
    </message>
    <message>
        <source>Ask a question, then keep the conversation going.</source>
        <translation>Posez une question, puis poursuivez la conversation.</translation>
    </message>
    <message>
        <source>Recent chats</source>
        <translation>Discussions récentes</translation>
    </message>
    <message>
        <source>A resumed chat starts with a fresh context; the words stay.</source>
        <translation>Une discussion reprise repart d’un contexte neuf ; les mots restent.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Message…</source>
        <translation>Message…</translation>
    </message>
    <message>
        <source>Return to send · Shift Return for a new line</source>
        <translation>Entrée pour envoyer · Maj+Entrée pour une nouvelle ligne</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
</TS>
