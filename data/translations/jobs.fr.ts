<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>Four jobs are already running. Cancel one before starting another.</source>
        <translation>Quatre tâches sont déjà en cours. Annulez-en une avant d’en lancer une autre.</translation>
    </message>
    <message>
        <source>Copy Output</source>
        <translation>Copier la sortie</translation>
    </message>
    <message>
        <source>Shell job</source>
        <translation>Tâche shell</translation>
    </message>
    <message>
        <source>%.0f s elapsed</source>
        <translation>%.0f s écoulées</translation>
    </message>
    <message>
        <source>%.2f s</source>
        <translation>%.2f s</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Effacer les terminées</translation>
    </message>
    <message>
        <source>Jobs stream output here until they finish or reach their time limit. Closing this window cancels unfinished jobs. Nothing reopens automatically. Output stays in memory, with the last 64 KB of each stream shown.</source>
        <translation>Les tâches affichent leur sortie ici jusqu’à ce qu’elles se terminent ou atteignent leur limite de temps. Fermer cette fenêtre annule les tâches non terminées. Rien ne se rouvre automatiquement. La sortie reste en mémoire ; les 64 derniers Ko de chaque flux sont affichés.</translation>
    </message>
    <message>
        <source>No shell jobs</source>
        <translation>Aucune tâche shell</translation>
    </message>
    <message>
        <source>Type &gt; followed by a command in Pelko.</source>
        <translation>Tapez &gt; suivi d’une commande dans Pelko.</translation>
    </message>
    <message>
        <source>Choose Command Folder…</source>
        <translation>Choisir le dossier des commandes…</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Run “%1”</source>
        <translation>Exécuter « %1 »</translation>
    </message>
    <message>
        <source>output in Shell Jobs</source>
        <translation>sortie dans Tâches shell</translation>
    </message>
    <message>
        <source>Run in the terminal</source>
        <translation>Exécuter dans le terminal</translation>
    </message>
    <message>
        <source>Open the terminal &amp; Copy Command</source>
        <translation>Ouvrir le terminal et copier la commande</translation>
    </message>
    <message>
        <source>Shell jobs run in the open Pelko app only.</source>
        <translation>Les tâches shell ne s’exécutent que dans l’app Pelko ouverte.</translation>
    </message>
    <message>
        <source>Command copied. Paste it into your terminal to run it.</source>
        <translation>Commande copiée. Collez-la dans votre terminal pour l’exécuter.</translation>
    </message>
</context>
</TS>
