<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Inspect</source>
        <translation>Inspecter</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Faire une pause maintenant</translation>
    </message>
    <message>
        <source>Breaks are not available on this system yet.</source>
        <translation>Les pauses ne sont pas encore disponibles sur ce système.</translation>
    </message>
    <message>
        <source>No settings app was found. Settings panels open from here with GNOME Settings or KDE System Settings.</source>
        <translation>Aucune app de réglages n’a été trouvée. Les panneaux de réglages s’ouvrent d’ici avec Paramètres de GNOME ou Configuration du système de KDE.</translation>
    </message>
    <message>
        <source>Processes cannot be listed on this system.</source>
        <translation>Les processus ne peuvent pas être listés sur ce système.</translation>
    </message>
    <message>
        <source>Settings panels cannot be opened on this system.</source>
        <translation>Les panneaux de réglages ne peuvent pas être ouverts sur ce système.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Ajouter « %@ »</translation>
    </message>
    <message>
        <source>!area sets an area, !! flags it, !high sets priority, a weekday sets a due date, // adds a note</source>
        <translation>!domaine définit un domaine, !! la signale, !high définit la priorité, un jour de la semaine fixe l’échéance, // ajoute une note</translation>
    </message>
    <message>
        <source>Priority: %@</source>
        <translation>Priorité : %@</translation>
    </message>
    <message>
        <source>Cycles none, low, medium, high</source>
        <translation>Passe par aucune, basse, moyenne, haute</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivées</translation>
    </message>
    <message>
        <source>Undo Last Task Change</source>
        <translation>Annuler la dernière modification de tâche</translation>
    </message>
    <message>
        <source>Restore completed or deleted tasks · last 20 changes this session</source>
        <translation>Restaurer les tâches terminées ou supprimées · 20 derniers changements de cette session</translation>
    </message>
    <message>
        <source>This task changed afterward. Undo left your current tasks untouched.</source>
        <translation>Cette tâche a changé depuis. L’annulation n’a pas touché à vos tâches actuelles.</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Effacer les terminées</translation>
    </message>
    <message>
        <source>completed tasks · Undo available</source>
        <translation>tâches terminées · Annulation possible</translation>
    </message>
    <message>
        <source>Delete Completed Tasks</source>
        <translation>Supprimer les tâches terminées</translation>
    </message>
</context>
</TS>
