<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ is up</source>
        <translation>%@ est terminé</translation>
    </message>
    <message>
        <source>%@ with Return</source>
        <translation>%@ avec Entrée</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>%d reminders due</source>
        <translation>%d rappels à échéance</translation>
    </message>
    <message>
        <source>%d running timers</source>
        <translation>%d minuteurs en cours</translation>
    </message>
    <message>
        <source>%d tasks today</source>
        <translation>%d tâches aujourd’hui</translation>
    </message>
    <message>
        <source>All dashboard activities</source>
        <translation>Toutes les activités du tableau de bord</translation>
    </message>
    <message>
        <source>Answer hidden in Privacy Mode</source>
        <translation>Réponse masquée en mode privé</translation>
    </message>
    <message>
        <source>Coffee On</source>
        <translation>Coffee activé</translation>
    </message>
    <message>
        <source>Coffee is running. Stop keeping awake.</source>
        <translation>Coffee est actif. Arrêter de maintenir éveillé.</translation>
    </message>
    <message>
        <source>Due reminders</source>
        <translation>Rappels à échéance</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Keeping your computer awake until %@. Click to stop.</source>
        <translation>L’ordinateur reste éveillé jusqu’à %@. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Keeping your computer awake until you stop it. Click to stop.</source>
        <translation>L’ordinateur reste éveillé jusqu’à ce que vous l’arrêtiez. Cliquez pour arrêter.</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Prochain événement</translation>
    </message>
    <message>
        <source>Quick Look is hidden in Privacy Mode.</source>
        <translation>Le coup d’œil est masqué en mode privé.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Return activates</source>
        <translation>Entrée active</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Running timer</source>
        <translation>Minuteur en cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Today's tasks</source>
        <translation>Tâches du jour</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Événement à venir</translation>
    </message>
    <message>
        <source>reminders due</source>
        <translation>rappels à échéance</translation>
    </message>
    <message>
        <source>tasks today</source>
        <translation>tâches aujourd’hui</translation>
    </message>
    <message>
        <source>Select a process</source>
        <translation>Sélectionnez un processus</translation>
    </message>
    <message>
        <source>That process has gone</source>
        <translation>Ce processus n’existe plus</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>Refresh 1Password items</source>
        <translation>Actualiser les éléments 1Password</translation>
    </message>
    <message>
        <source>Disconnect 1Password</source>
        <translation>Déconnecter 1Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Keep typing to search alongside this card</source>
        <translation>Continuez à taper pour chercher à côté de cette carte</translation>
    </message>
    <message>
        <source>Unknown app</source>
        <translation>App inconnue</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>une app</translation>
    </message>
    <message>
        <source>Clipboard entry from %1, %2</source>
        <translation>Entrée du presse-papiers, source : %1, %2</translation>
    </message>
    <message>
        <source>Text hidden in Privacy Mode</source>
        <translation>Texte masqué en mode privé</translation>
    </message>
    <message>
        <source>Image hidden in Privacy Mode</source>
        <translation>Image masquée en mode privé</translation>
    </message>
    <message>
        <source>The image is no longer available.</source>
        <translation>L’image n’est plus disponible.</translation>
    </message>
    <message>
        <source>%1 characters · %2 lines</source>
        <translation>%1 caractères · %2 lignes</translation>
    </message>
    <message>
        <source>Edit Before Pasting</source>
        <translation>Modifier avant de coller</translation>
    </message>
    <message>
        <source>Copy Edited</source>
        <translation>Copier la version modifiée</translation>
    </message>
</context>
</TS>
