<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Couldn’t load results for %@. Try again or view Details.</source>
        <translation>Impossible de charger les résultats de %@. Réessayez ou consultez les détails.</translation>
    </message>
    <message>
        <source>%@ couldn’t complete. View Command Diagnostics for details.</source>
        <translation>%@ n’a pas pu aboutir. Consultez le diagnostic des commandes pour en savoir plus.</translation>
    </message>
    <message>
        <source>%@ took too long. Try again.</source>
        <translation>%@ a pris trop de temps. Réessayez.</translation>
    </message>
    <message>
        <source>%@ returned unreadable results. Details can help identify the problem.</source>
        <translation>%@ a renvoyé des résultats illisibles. Les détails peuvent aider à identifier le problème.</translation>
    </message>
    <message>
        <source>%@ needs setup before it can run.</source>
        <translation>%@ doit être configuré avant de pouvoir s’exécuter.</translation>
    </message>
    <message>
        <source>%@ was cancelled.</source>
        <translation>%@ a été annulé.</translation>
    </message>
    <message>
        <source>Review Setup…</source>
        <translation>Vérifier la configuration…</translation>
    </message>
    <message>
        <source>Review Requirements…</source>
        <translation>Vérifier les prérequis…</translation>
    </message>
    <message>
        <source>Configure Command…</source>
        <translation>Configurer la commande…</translation>
    </message>
    <message>
        <source>Could not create the command: %@</source>
        <translation>Impossible de créer la commande : %@</translation>
    </message>
</context>
</TS>
