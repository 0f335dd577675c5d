<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Details hidden in Privacy Mode</source>
        <translation>Détails masqués en mode privé</translation>
    </message>
    <message>
        <source>Private result</source>
        <translation>Résultat privé</translation>
    </message>
    <message>
        <source>Details hidden while Privacy Mode is on</source>
        <translation>Détails masqués tant que le mode privé est activé</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>This feature is off. Turn it on in Settings → Features.</source>
        <translation>Cette fonction est désactivée. Activez-la dans Réglages → Fonctions.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Could not delete this entry. Your clipboard history has been kept.</source>
        <translation>Impossible de supprimer cette entrée. Votre historique du presse-papiers a été conservé.</translation>
    </message>
    <message>
        <source>No guide entry matches. Try help translation or help currency.</source>
        <translation>Aucune entrée du guide ne correspond. Essayez help translation ou help currency.</translation>
    </message>
    <message>
        <source>No emoji named like that</source>
        <translation>Aucun emoji de ce nom</translation>
    </message>
    <message>
        <source>No saved layouts. Type a name and press Return to save the current windows.</source>
        <translation>Aucune disposition enregistrée. Tapez un nom et appuyez sur Entrée pour enregistrer les fenêtres actuelles.</translation>
    </message>
    <message>
        <source>Type a duration like 25m, or a time like 7:30am.</source>
        <translation>Tapez une durée comme 25m ou une heure comme 7:30am.</translation>
    </message>
    <message>
        <source>Type a task and press Return. Add !work for an area, !! to flag it.</source>
        <translation>Tapez une tâche et appuyez sur Entrée. Ajoutez !work pour un domaine, !! pour la signaler.</translation>
    </message>
    <message>
        <source>No process matches.</source>
        <translation>Aucun processus ne correspond.</translation>
    </message>
    <message>
        <source>No settings pane matches.</source>
        <translation>Aucun panneau de réglages ne correspond.</translation>
    </message>
    <message>
        <source>Turn off Privacy Mode to search 1Password.</source>
        <translation>Désactivez le mode privé pour chercher dans 1Password.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Into the app you came from</source>
        <translation>Dans l’app d’où vous venez</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Translating to %@</source>
        <translation>Traduction vers : %@</translation>
    </message>
    <message>
        <source>Add “to french” after the text, or change the default in Settings</source>
        <translation>Ajoutez « to french » après le texte, ou changez la langue par défaut dans Réglages</translation>
    </message>
    <message>
        <source>Status details hidden in Privacy Mode.</source>
        <translation>Détails de l’état masqués en mode privé.</translation>
    </message>
    <message>
        <source>No results. Try a different name or keyword.</source>
        <translation>Aucun résultat. Essayez un autre nom ou mot-clé.</translation>
    </message>
    <message>
        <source>Actions for %@…</source>
        <translation>Actions pour %@…</translation>
    </message>
    <message>
        <source>Type an alias for %@, then press Return</source>
        <translation>Tapez un alias pour %@, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Choose an app…</source>
        <translation>Choisissez une app…</translation>
    </message>
    <message>
        <source>Return pastes, Ctrl+⏎ copies</source>
        <translation>Entrée colle, Ctrl+⏎ copie</translation>
    </message>
    <message>
        <source>Search or enter details…</source>
        <translation>Cherchez ou saisissez les détails…</translation>
    </message>
    <message>
        <source>Choose a command…</source>
        <translation>Choisissez une commande…</translation>
    </message>
    <message>
        <source>Search, or type ? for examples…</source>
        <translation>Cherchez, ou tapez ? pour des exemples…</translation>
    </message>
    <message>
        <source>Filter apps…</source>
        <translation>Filtrer les apps…</translation>
    </message>
    <message>
        <source>Places, addresses, businesses…</source>
        <translation>Lieux, adresses, commerces…</translation>
    </message>
    <message>
        <source>Press Return to start an internet speed test</source>
        <translation>Appuyez sur Entrée pour lancer un test de débit internet</translation>
    </message>
    <message>
        <source>Search 1Password titles or vaults…</source>
        <translation>Chercher des titres ou coffres 1Password…</translation>
    </message>
    <message>
        <source>Search clipboard history…</source>
        <translation>Chercher dans l’historique du presse-papiers…</translation>
    </message>
    <message>
        <source>Search snippets…</source>
        <translation>Chercher des extraits…</translation>
    </message>
    <message>
        <source>Search emoji…</source>
        <translation>Chercher un emoji…</translation>
    </message>
    <message>
        <source>Type text to translate, add “to spanish” to choose a language…</source>
        <translation>Tapez le texte à traduire, ajoutez « to spanish » pour choisir une langue…</translation>
    </message>
    <message>
        <source>Search your Shortcuts…</source>
        <translation>Chercher dans vos raccourcis…</translation>
    </message>
    <message>
        <source>Search the next 7 days…</source>
        <translation>Chercher dans les 7 prochains jours…</translation>
    </message>
    <message>
        <source>Search reminders, or type a new one and press Return…</source>
        <translation>Cherchez des rappels, ou tapez-en un nouveau et appuyez sur Entrée…</translation>
    </message>
    <message>
        <source>Paste the URL of a command script, then press Return</source>
        <translation>Collez l’URL d’un script de commande, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Pick a layout to restore, or type a name to save the current windows…</source>
        <translation>Choisissez une disposition à restaurer, ou tapez un nom pour enregistrer les fenêtres actuelles…</translation>
    </message>
    <message>
        <source>Search your notes…</source>
        <translation>Chercher dans vos notes…</translation>
    </message>
    <message>
        <source>Search the store…</source>
        <translation>Chercher dans le catalogue…</translation>
    </message>
    <message>
        <source>Search browser bookmarks…</source>
        <translation>Chercher dans les signets du navigateur…</translation>
    </message>
    <message>
        <source>Type a duration like 10m, or a time like 7:30, then press Return…</source>
        <translation>Tapez une durée comme 10m ou une heure comme 7:30, puis appuyez sur Entrée…</translation>
    </message>
    <message>
        <source>Search tasks, or type a new one and press Return…</source>
        <translation>Cherchez des tâches, ou tapez-en une nouvelle et appuyez sur Entrée…</translation>
    </message>
    <message>
        <source>Search running processes…</source>
        <translation>Chercher parmi les processus en cours…</translation>
    </message>
    <message>
        <source>Search Settings…</source>
        <translation>Chercher dans Réglages…</translation>
    </message>
    <message>
        <source>Search open browser tabs…</source>
        <translation>Chercher dans les onglets ouverts du navigateur…</translation>
    </message>
    <message>
        <source>Filter files you used recently…</source>
        <translation>Filtrer les fichiers utilisés récemment…</translation>
    </message>
    <message>
        <source>Search open windows by title or app…</source>
        <translation>Chercher les fenêtres ouvertes par titre ou app…</translation>
    </message>
    <message>
        <source>Search pages you visited…</source>
        <translation>Chercher dans les pages visitées…</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Demander à l’IA</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Activity Monitor</source>
        <translation>Moniteur d’activité</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Screen time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Undo clipboard deletion</source>
        <translation>Annuler la suppression dans le presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+Z in the empty field · available for 30 seconds · restores images and pins</source>
        <translation>Ctrl+Z dans le champ vide · disponible pendant 30 secondes · restaure les images et les épingles</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>Impossible de lire l’historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Installed “%@”. Type its name to run it.</source>
        <translation>« %@ » est installé. Saisissez son nom pour l’exécuter.</translation>
    </message>
</context>
</TS>
