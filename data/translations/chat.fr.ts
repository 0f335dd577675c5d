<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Fix Grammar in Clipboard</source>
        <translation>Corriger la grammaire du presse-papiers</translation>
    </message>
    <message>
        <source>Correct spelling and grammar, keep the meaning</source>
        <translation>Corrige l’orthographe et la grammaire, garde le sens</translation>
    </message>
    <message>
        <source>Summarize Clipboard</source>
        <translation>Résumer le presse-papiers</translation>
    </message>
    <message>
        <source>A few short sentences</source>
        <translation>Quelques phrases courtes</translation>
    </message>
    <message>
        <source>Key Points from Clipboard</source>
        <translation>Points clés du presse-papiers</translation>
    </message>
    <message>
        <source>A short list of the main points</source>
        <translation>Une courte liste des points principaux</translation>
    </message>
    <message>
        <source>Make Clipboard Professional</source>
        <translation>Rendre le presse-papiers professionnel</translation>
    </message>
    <message>
        <source>Rewrite in a clear, professional tone</source>
        <translation>Réécrire sur un ton clair et professionnel</translation>
    </message>
    <message>
        <source>Make Clipboard Friendly</source>
        <translation>Rendre le presse-papiers amical</translation>
    </message>
    <message>
        <source>Rewrite in a warm, casual tone</source>
        <translation>Réécrire sur un ton chaleureux et décontracté</translation>
    </message>
    <message>
        <source>Explain Clipboard</source>
        <translation>Expliquer le presse-papiers</translation>
    </message>
    <message>
        <source>Explain it simply</source>
        <translation>Expliqué simplement</translation>
    </message>
    <message>
        <source>Draft a Reply to Clipboard</source>
        <translation>Rédiger une réponse au presse-papiers</translation>
    </message>
    <message>
        <source>A short, polite reply</source>
        <translation>Une réponse courte et polie</translation>
    </message>
    <message>
        <source>Summarize the clipboard</source>
        <translation>Résumer le presse-papiers</translation>
    </message>
    <message>
        <source>Summarize this in a few short sentences:</source>
        <translation>Résume ceci en quelques phrases courtes :</translation>
    </message>
    <message>
        <source>Explain this error</source>
        <translation>Expliquer cette erreur</translation>
    </message>
    <message>
        <source>Explain this error and how to fix it:</source>
        <translation>Explique cette erreur et comment la corriger :</translation>
    </message>
    <message>
        <source>Draft a reply</source>
        <translation>Rédiger une réponse</translation>
    </message>
    <message>
        <source>Draft a short, polite reply to this:</source>
        <translation>Rédige une réponse courte et polie à ceci :</translation>
    </message>
    <message>
        <source>Rewrite professionally</source>
        <translation>Réécrire de façon professionnelle</translation>
    </message>
    <message>
        <source>Rewrite this in a clear, professional tone:</source>
        <translation>Réécris ceci sur un ton clair et professionnel :</translation>
    </message>
    <message>
        <source>Give me three ideas for…</source>
        <translation>Donne-moi trois idées pour…</translation>
    </message>
    <message>
        <source>Give me three ideas for </source>
        <translation>Donne-moi trois idées pour </translation>
    </message>
    <message>
        <source>Translation is not available on this system.</source>
        <translation>La traduction n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>Choose an assistant in Settings.</source>
        <translation>Choisis un assistant dans les Réglages.</translation>
    </message>
</context>
</TS>
