<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Setup required</source>
        <translation>Configuration requise</translation>
    </message>
    <message>
        <source>Values are stored locally in the commands folder and included in backups.</source>
        <translation>Les valeurs sont enregistrées localement dans le dossier des commandes et incluses dans les sauvegardes.</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Reveal Script</source>
        <translation>Afficher le script</translation>
    </message>
    <message>
        <source>Set Aside Configuration File</source>
        <translation>Mettre de côté le fichier de configuration</translation>
    </message>
    <message>
        <source>%1 is no longer in the commands folder.</source>
        <translation>%1 n’est plus dans le dossier des commandes.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Le fichier illisible a été conservé sous %1.</translation>
    </message>
    <message>
        <source>Choose an app’s desktop entry or a program.</source>
        <translation>Choisissez l’entrée de bureau d’une app ou un programme.</translation>
    </message>
    <message>
        <source>Last 20 script runs in this session. No query or environment is logged. Output is kept only in memory, limited to 8 KB per stream, and hidden by default.</source>
        <translation>Les 20 dernières exécutions de scripts de cette session. Ni la requête ni l’environnement ne sont journalisés. La sortie reste uniquement en mémoire, limitée à 8 Ko par flux, et masquée par défaut.</translation>
    </message>
    <message>
        <source>Reveal raw output (may contain sensitive information)</source>
        <translation>Afficher la sortie brute (peut contenir des informations sensibles)</translation>
    </message>
    <message>
        <source>No commands recorded</source>
        <translation>Aucune commande enregistrée</translation>
    </message>
    <message>
        <source>Run a script, then return here to inspect its outcome.</source>
        <translation>Exécutez un script, puis revenez ici pour examiner son résultat.</translation>
    </message>
</context>
</TS>
