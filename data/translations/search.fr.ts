<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 n’est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>Live information and controls in search</source>
        <translation>Informations en direct et commandes dans la recherche</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Réglages %1</translation>
    </message>
    <message>
        <source>Open %1 in Settings</source>
        <translation>Ouvrir %1 dans les Réglages</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Check charge, charging state and estimated time remaining</source>
        <translation>Vérifier la charge, l’état de charge et le temps restant estimé</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>Battery charge, power, disk space, memory and uptime</source>
        <translation>Charge de la batterie, alimentation, espace disque, mémoire et temps de fonctionnement</translation>
    </message>
    <message>
        <source>Internet Speed Test</source>
        <translation>Test de débit Internet</translation>
    </message>
    <message>
        <source>Check download, upload and latency · speedtest</source>
        <translation>Vérifier le débit descendant, montant et la latence · speedtest</translation>
    </message>
    <message>
        <source>Search Places</source>
        <translation>Rechercher des lieux</translation>
    </message>
    <message>
        <source>Map previews, addresses and directions · map</source>
        <translation>Aperçus de carte, adresses et itinéraires · map</translation>
    </message>
    <message>
        <source>Search 1Password</source>
        <translation>Rechercher dans 1Password</translation>
    </message>
    <message>
        <source>Find items and open them in 1Password · 1p</source>
        <translation>Trouver des éléments et les ouvrir dans 1Password · 1p</translation>
    </message>
    <message>
        <source>Create Note</source>
        <translation>Créer une note</translation>
    </message>
    <message>
        <source>Title and details · newnote</source>
        <translation>Titre et détails · newnote</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Créer un rappel</translation>
    </message>
    <message>
        <source>Choose a list and due date · newreminder</source>
        <translation>Choisir une liste et une échéance · newreminder</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Créer un événement</translation>
    </message>
    <message>
        <source>Choose a calendar, time and duration · newevent</source>
        <translation>Choisir un calendrier, une heure et une durée · newevent</translation>
    </message>
    <message>
        <source>Choose a Starting Preset</source>
        <translation>Choisir un préréglage de départ</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer · reversible</source>
        <translation>Aperçu Quotidien, Écriture, Études ou Développement · réversible</translation>
    </message>
    <message>
        <source>Text Size and Appearance</source>
        <translation>Taille du texte et apparence</translation>
    </message>
    <message>
        <source>Adjust Pelko’s text size, contrast and appearance</source>
        <translation>Régler la taille du texte, le contraste et l’apparence de Pelko</translation>
    </message>
    <message>
        <source>Project Workspace</source>
        <translation>Espace de travail du projet</translation>
    </message>
    <message>
        <source>Choose the folder, editor and terminal for developer commands</source>
        <translation>Choisir le dossier, l’éditeur et le terminal des commandes de développement</translation>
    </message>
    <message>
        <source>Shell Jobs</source>
        <translation>Tâches shell</translation>
    </message>
    <message>
        <source>Streaming output, exit status and cancellation</source>
        <translation>Sortie en continu, code de sortie et annulation</translation>
    </message>
    <message>
        <source>Command Diagnostics</source>
        <translation>Diagnostic des commandes</translation>
    </message>
    <message>
        <source>Inspect script outcomes and setup failures in this session</source>
        <translation>Examiner les résultats des scripts et les échecs de configuration de cette session</translation>
    </message>
    <message>
        <source>Pelko Energy Usage</source>
        <translation>Consommation d’énergie de Pelko</translation>
    </message>
    <message>
        <source>Pelko CPU activity, idle wakeups and memory · Settings › Usage</source>
        <translation>Activité CPU, réveils au repos et mémoire de Pelko · Réglages › Utilisation</translation>
    </message>
    <message>
        <source>Usage Statistics</source>
        <translation>Statistiques d’utilisation</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows and learned queries, in Settings › Usage</source>
        <translation>Actions par jour, lignes les plus utilisées et requêtes apprises, dans Réglages › Utilisation</translation>
    </message>
    <message>
        <source>Browser History</source>
        <translation>Historique du navigateur</translation>
    </message>
    <message>
        <source>Pages you visited in Chrome, Brave, Edge, Vivaldi and Firefox · hist</source>
        <translation>Pages visitées dans Chrome, Brave, Edge, Vivaldi et Firefox · hist</translation>
    </message>
    <message>
        <source>New Script Command</source>
        <translation>Nouvelle commande script</translation>
    </message>
    <message>
        <source>A template with a manifest in the commands folder, opened in your editor</source>
        <translation>Un modèle avec manifeste dans le dossier des commandes, ouvert dans votre éditeur</translation>
    </message>
    <message>
        <source>Rescan Apps</source>
        <translation>Réanalyser les apps</translation>
    </message>
    <message>
        <source>Pick up an app installed a moment ago</source>
        <translation>Prendre en compte une app installée à l’instant</translation>
    </message>
    <message>
        <source>Rescanning…</source>
        <translation>Nouvelle analyse…</translation>
    </message>
    <message>
        <source>%1 apps indexed</source>
        <translation>%1 apps indexées</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Every tab but the current one, in the front browser window</source>
        <translation>Tous les onglets sauf l’actuel, dans la fenêtre de navigateur au premier plan</translation>
    </message>
    <message>
        <source>Duplicate Tab</source>
        <translation>Dupliquer l’onglet</translation>
    </message>
    <message>
        <source>Open the current page again in a new tab</source>
        <translation>Rouvrir la page actuelle dans un nouvel onglet</translation>
    </message>
    <message>
        <source>New Private Window</source>
        <translation>Nouvelle fenêtre privée</translation>
    </message>
    <message>
        <source>Incognito in Chrome and friends, Private in Firefox</source>
        <translation>Navigation privée dans Chrome et ses cousins, privée dans Firefox</translation>
    </message>
    <message>
        <source>Command Guide</source>
        <translation>Guide des commandes</translation>
    </message>
    <message>
        <source>Examples and setup help · type help</source>
        <translation>Exemples et aide à la configuration · tapez help</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Browse apps by category or show all · apps</source>
        <translation>Parcourir les apps par catégorie ou tout afficher · apps</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Search everything you copied</source>
        <translation>Rechercher tout ce que vous avez copié</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Paste a saved block of text</source>
        <translation>Coller un bloc de texte enregistré</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>Search by name, or type : and a name anywhere</source>
        <translation>Rechercher par nom, ou tapez : suivi d’un nom n’importe où</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>On-device, any language the translator on this system supports · tr</source>
        <translation>Sur l’appareil, toute langue prise en charge par le traducteur de ce système · tr</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Run anything in your Shortcuts library · sc</source>
        <translation>Exécuter n’importe quoi de votre bibliothèque de raccourcis · sc</translation>
    </message>
    <message>
        <source>Search Menu Items</source>
        <translation>Rechercher dans les menus</translation>
    </message>
    <message>
        <source>Run any menu command of the front app · menu</source>
        <translation>Exécuter n’importe quelle commande de menu de l’app au premier plan · menu</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Écran de bienvenue</translation>
    </message>
    <message>
        <source>Permissions and what needs them</source>
        <translation>Autorisations et ce qui en a besoin</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Calendar events for the next 7 days, with Join for meetings · cal</source>
        <translation>Événements des 7 prochains jours, avec Rejoindre pour les réunions · cal</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Complete or add reminders · rem</source>
        <translation>Terminer ou ajouter des rappels · rem</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Email, call, message · ct, or “message ruvi”</source>
        <translation>E-mail, appel, message · ct, ou « message ruvi »</translation>
    </message>
    <message>
        <source>Message a Contact</source>
        <translation>Envoyer un message à un contact</translation>
    </message>
    <message>
        <source>Open a conversation with someone · message ruvi</source>
        <translation>Ouvrir une conversation avec quelqu’un · message ruvi</translation>
    </message>
    <message>
        <source>Call a Contact</source>
        <translation>Appeler un contact</translation>
    </message>
    <message>
        <source>Dial through your phone app · call ruvi</source>
        <translation>Composer avec votre app de téléphone · call ruvi</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>A loupe, then hex, RGB and HSL</source>
        <translation>Une loupe, puis hex, RGB et HSL</translation>
    </message>
    <message>
        <source>Copy Text from Screen</source>
        <translation>Copier du texte à l’écran</translation>
    </message>
    <message>
        <source>Drag a region, the text lands on your clipboard</source>
        <translation>Tracez une zone, le texte arrive dans votre presse-papiers</translation>
    </message>
    <message>
        <source>Install Command from URL</source>
        <translation>Installer une commande depuis une URL</translation>
    </message>
    <message>
        <source>Drop a script into your commands folder</source>
        <translation>Déposer un script dans votre dossier de commandes</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Search your notes by title · notes</source>
        <translation>Rechercher vos notes par titre · notes</translation>
    </message>
    <message>
        <source>Command Store</source>
        <translation>Boutique de commandes</translation>
    </message>
    <message>
        <source>Integrations and community scripts, one keystroke to switch on · store</source>
        <translation>Intégrations et scripts de la communauté, une touche pour les activer · store</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Dispositions de fenêtres</translation>
    </message>
    <message>
        <source>Save and restore every window's position · layout</source>
        <translation>Enregistrer et restaurer la position de chaque fenêtre · layout</translation>
    </message>
    <message>
        <source>Import Raycast Snippets…</source>
        <translation>Importer des extraits Raycast…</translation>
    </message>
    <message>
        <source>From a Raycast snippet export (JSON)</source>
        <translation>Depuis un export d’extraits Raycast (JSON)</translation>
    </message>
    <message>
        <source>Browser Bookmarks</source>
        <translation>Signets du navigateur</translation>
    </message>
    <message>
        <source>Chrome, Brave, Edge, Vivaldi and Firefox · bm</source>
        <translation>Chrome, Brave, Edge, Vivaldi et Firefox · bm</translation>
    </message>
    <message>
        <source>Timers and Alarms</source>
        <translation>Minuteurs et alarmes</translation>
    </message>
    <message>
        <source>Start a timer or set an alarm that rings on top of everything · timer</source>
        <translation>Lancer un minuteur ou régler une alarme qui sonne par-dessus tout · timer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>A local to-do list, no account · task</source>
        <translation>Une liste de tâches locale, sans compte · task</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>Which apps had your day, and a break when you want one · usage</source>
        <translation>Les apps qui ont occupé votre journée, et une pause quand vous voulez · usage</translation>
    </message>
    <message>
        <source>Switch Window</source>
        <translation>Changer de fenêtre</translation>
    </message>
    <message>
        <source>Every open window by title or app · w</source>
        <translation>Toutes les fenêtres ouvertes par titre ou app · w</translation>
    </message>
    <message>
        <source>Open Inbox</source>
        <translation>Ouvrir la boîte de réception</translation>
    </message>
    <message>
        <source>Lines captured with note: · %1</source>
        <translation>Lignes saisies avec note: · %1</translation>
    </message>
    <message>
        <source>Browser Tabs</source>
        <translation>Onglets du navigateur</translation>
    </message>
    <message>
        <source>Switch to any open tab in Firefox, Chrome and friends · tab</source>
        <translation>Passer à n’importe quel onglet ouvert dans Firefox, Chrome et ses cousins · tab</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>What you opened lately, newest first · recent</source>
        <translation>Ce que vous avez ouvert récemment, le plus récent d’abord · recent</translation>
    </message>
    <message>
        <source>Process Monitor</source>
        <translation>Moniteur de processus</translation>
    </message>
    <message>
        <source>What is using the CPU, and quit it from here · top</source>
        <translation>Ce qui utilise le processeur, et le quitter d’ici · top</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Jump to any pane, including the permission ones · sys</source>
        <translation>Aller à n’importe quel panneau, y compris ceux des autorisations · sys</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Toutes les apps</translation>
    </message>
    <message>
        <source>A grid of every app, with pinning and filtering</source>
        <translation>Une grille de toutes les apps, avec épinglage et filtres</translation>
    </message>
    <message>
        <source>Show or hide the shelf without removing files</source>
        <translation>Afficher ou masquer l’étagère sans retirer les fichiers</translation>
    </message>
    <message>
        <source>Park files here while you find where they go</source>
        <translation>Garez vos fichiers ici le temps de trouver leur place</translation>
    </message>
    <message>
        <source>A floating window of the webcam, for checking framing</source>
        <translation>Une fenêtre flottante de la webcam, pour vérifier le cadrage</translation>
    </message>
    <message>
        <source>Hides personal content on screen · recording has separate settings</source>
        <translation>Masque le contenu personnel à l’écran · l’enregistrement a ses propres réglages</translation>
    </message>
    <message>
        <source>Run in the palette</source>
        <translation>Exécuter dans la palette</translation>
    </message>
    <message>
        <source>Simplify This Text</source>
        <translation>Simplifier ce texte</translation>
    </message>
    <message>
        <source>Improve Writing</source>
        <translation>Améliorer le style</translation>
    </message>
    <message>
        <source>Fix Grammar</source>
        <translation>Corriger la grammaire</translation>
    </message>
    <message>
        <source>Make Text Shorter</source>
        <translation>Raccourcir le texte</translation>
    </message>
    <message>
        <source>Make Text Professional</source>
        <translation>Rendre le texte professionnel</translation>
    </message>
    <message>
        <source>Make Text Friendlier</source>
        <translation>Rendre le texte plus amical</translation>
    </message>
    <message>
        <source>Preview selected or pasted text</source>
        <translation>Aperçu du texte sélectionné ou collé</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Demander à l’IA</translation>
    </message>
    <message>
        <source>Runs %1 · ask</source>
        <translation>S’exécute %1 · ask</translation>
    </message>
    <message>
        <source>The clipboard has no text to work on.</source>
        <translation>Le presse-papiers ne contient aucun texte à traiter.</translation>
    </message>
    <message>
        <source>Translate Clipboard</source>
        <translation>Traduire le presse-papiers</translation>
    </message>
    <message>
        <source>Into your default language</source>
        <translation>Dans votre langue par défaut</translation>
    </message>
    <message>
        <source>The clipboard has no text to translate.</source>
        <translation>Le presse-papiers ne contient aucun texte à traduire.</translation>
    </message>
    <message>
        <source>The clipboard has no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>The clipboard text is not valid for %1.</source>
        <translation>Le texte du presse-papiers n’est pas valide pour %1.</translation>
    </message>
    <message>
        <source>Next Keyboard Layout</source>
        <translation>Disposition de clavier suivante</translation>
    </message>
    <message>
        <source>The input source could not be selected.</source>
        <translation>La source de saisie n’a pas pu être sélectionnée.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passer à %1</translation>
    </message>
    <message>
        <source>%1 could not be selected. Check Keyboard settings › Input Sources.</source>
        <translation>Impossible de sélectionner %1. Vérifiez Réglages du clavier › Sources de saisie.</translation>
    </message>
    <message>
        <source>SSH to %1</source>
        <translation>SSH vers %1</translation>
    </message>
    <message>
        <source>No terminal emulator was found.</source>
        <translation>Aucun émulateur de terminal n’a été trouvé.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Pelko Settings</source>
        <translation>Réglages de Pelko</translation>
    </message>
    <message>
        <source>Hotkeys, launch at login, commands</source>
        <translation>Raccourcis clavier, lancement à la connexion, commandes</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Ouvrir le dossier des commandes</translation>
    </message>
    <message>
        <source>Edit Snippets File</source>
        <translation>Modifier le fichier d’extraits</translation>
    </message>
    <message>
        <source>Edit Quicklinks</source>
        <translation>Modifier les liens rapides</translation>
    </message>
    <message>
        <source>Keyword web searches · %1</source>
        <translation>Recherches web par mot-clé · %1</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Recharger les commandes</translation>
    </message>
    <message>
        <source>Re-read the commands folder, snippets and quicklinks</source>
        <translation>Relire le dossier des commandes, les extraits et les liens rapides</translation>
    </message>
    <message>
        <source>Grant Accessibility Access</source>
        <translation>Autoriser l’accès à l’accessibilité</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Réglages › %1</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>%1 · every feature with an example</source>
        <translation>%1 · chaque fonction avec un exemple</translation>
    </message>
    <message>
        <source>What's New in Pelko</source>
        <translation>Nouveautés de Pelko</translation>
    </message>
    <message>
        <source>Changes in %1, with Try buttons</source>
        <translation>Changements de la version %1, avec des boutons Essayer</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>A report form with the version and system details filled in</source>
        <translation>Un formulaire de signalement avec la version et les détails du système déjà remplis</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copier le diagnostic</translation>
    </message>
    <message>
        <source>Version, system details, permissions and the last log lines, for a bug report</source>
        <translation>Version, détails du système, autorisations et dernières lignes du journal, pour un rapport de bug</translation>
    </message>
    <message>
        <source>Send Crash Report</source>
        <translation>Envoyer le rapport de plantage</translation>
    </message>
    <message>
        <source>No crash reports found in %1.</source>
        <translation>Aucun rapport de plantage trouvé dans %1.</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Visite de bienvenue</translation>
    </message>
    <message>
        <source>Choose a habit, set your shortcut and try one action</source>
        <translation>Choisissez une habitude, réglez votre raccourci et essayez une action</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Quitter Pelko</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Prochaine réunion</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Rejoindre %1</translation>
    </message>
    <message>
        <source>%1 · opens the meeting link</source>
        <translation>%1 · ouvre le lien de la réunion</translation>
    </message>
    <message>
        <source>%1 · no link, opens your calendar</source>
        <translation>%1 · pas de lien, ouvre votre calendrier</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>ask, the clipboard presets and the Ask row under unanswered questions.</source>
        <translation>ask, les préréglages du presse-papiers et la ligne Demander sous les questions sans réponse.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>tr and Translate Clipboard.</source>
        <translation>tr et Traduire le presse-papiers.</translation>
    </message>
    <message>
        <source>Timers and alarms</source>
        <translation>Minuteurs et alarmes</translation>
    </message>
    <message>
        <source>timer, alarms, and durations typed on their own.</source>
        <translation>timer, les alarmes et les durées tapées seules.</translation>
    </message>
    <message>
        <source>task and the dashboard's to-do card.</source>
        <translation>task et la carte des tâches du tableau de bord.</translation>
    </message>
    <message>
        <source>Screen time and breaks</source>
        <translation>Temps d’écran et pauses</translation>
    </message>
    <message>
        <source>usage, break reminders and the dashboard card.</source>
        <translation>usage, les rappels de pause et la carte du tableau de bord.</translation>
    </message>
    <message>
        <source>Now playing and media keys</source>
        <translation>Lecture en cours et touches multimédia</translation>
    </message>
    <message>
        <source>now playing, Play / Pause, Next, Brightness and volume 30.</source>
        <translation>now playing, Lecture/Pause, Suivant, Luminosité et volume 30.</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Outils de développement</translation>
    </message>
    <message>
        <source>JSON, JWT, cron, regex and HTTP answers; ports, simulators, Docker, SSH and git actions; &gt; shell lines.</source>
        <translation>Réponses JSON, JWT, cron, regex et HTTP ; actions ports, simulateurs, Docker, SSH et git ; lignes shell avec &gt;.</translation>
    </message>
    <message>
        <source>Window switcher and layouts</source>
        <translation>Sélecteur de fenêtres et dispositions</translation>
    </message>
    <message>
        <source>w to switch windows, and layout to save and restore them. Snapping stays.</source>
        <translation>w pour changer de fenêtre et layout pour les enregistrer et les restaurer. L’aimantation reste.</translation>
    </message>
    <message>
        <source>Calendar, Reminders and Contacts</source>
        <translation>Calendrier, rappels et contacts</translation>
    </message>
    <message>
        <source>cal, rem, ct, message and call by name, event and reminder creation.</source>
        <translation>cal, rem, ct, message et call par nom, création d’événements et de rappels.</translation>
    </message>
    <message>
        <source>notes search and newnote.</source>
        <translation>la recherche de notes et newnote.</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Onglets du navigateur</translation>
    </message>
    <message>
        <source>tab and the current page in the context card.</source>
        <translation>tab et la page actuelle dans la carte de contexte.</translation>
    </message>
    <message>
        <source>Recent files, shell and paths</source>
        <translation>Fichiers récents, shell et chemins</translation>
    </message>
    <message>
        <source>recent, ~/path browsing and the file-search check.</source>
        <translation>recent, la navigation ~/chemin et la vérification de la recherche de fichiers.</translation>
    </message>
    <message>
        <source>File shelf</source>
        <translation>Étagère de fichiers</translation>
    </message>
    <message>
        <source>The notch at the screen edge and its commands.</source>
        <translation>L’encoche au bord de l’écran et ses commandes.</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Aperçu de la caméra</translation>
    </message>
    <message>
        <source>The floating webcam window.</source>
        <translation>La fenêtre flottante de la webcam.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>The hold-to-talk hotkey and Dictate command.</source>
        <translation>Le raccourci maintenir pour parler et la commande Dicter.</translation>
    </message>
    <message>
        <source>Places and maps</source>
        <translation>Lieux et cartes</translation>
    </message>
    <message>
        <source>map and the Places search.</source>
        <translation>map et la recherche de lieux.</translation>
    </message>
    <message>
        <source>1p and the 1Password integration.</source>
        <translation>1p et l’intégration 1Password.</translation>
    </message>
    <message>
        <source>The snippet list and keyword expansion; the file stays.</source>
        <translation>La liste des extraits et l’expansion par mot-clé ; le fichier reste.</translation>
    </message>
    <message>
        <source>The emoji mode and : lookups.</source>
        <translation>Le mode émojis et les recherches avec :.</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Menu items</source>
        <translation>Éléments de menu</translation>
    </message>
    <message>
        <source>Window layouts</source>
        <translation>Dispositions de fenêtres</translation>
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
        <source>Screen time</source>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>Browser history</source>
        <translation>Historique du navigateur</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
</context>
</TS>
