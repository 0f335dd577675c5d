<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Everyday phrases</source>
        <translation>Expressions courantes</translation>
    </message>
    <message>
        <source>Find actions using phrases such as make text bigger or keep my computer awake. Return chooses the result; typing never runs it.</source>
        <translation>Trouvez des actions avec des expressions comme « agrandir le texte » ou « garder l’ordinateur éveillé ». Entrée choisit le résultat ; la saisie ne l’exécute jamais.</translation>
    </message>
    <message>
        <source>Starting presets</source>
        <translation>Préréglages de départ</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer in Settings → Features. Restore previous preferences before switching presets.</source>
        <translation>Prévisualisez Quotidien, Écriture, Études ou Développement dans Réglages → Fonctions. Restaurez les préférences précédentes avant de changer de préréglage.</translation>
    </message>
    <message>
        <source>Task Undo</source>
        <translation>Annuler sur les tâches</translation>
    </message>
    <message>
        <source>Undo completion or deletion from the task list. Last 20 changes in this session; later edits are checked before restoring.</source>
        <translation>Annulez l’achèvement ou la suppression dans la liste des tâches. Les 20 derniers changements de cette session ; les modifications ultérieures sont vérifiées avant la restauration.</translation>
    </message>
    <message>
        <source>Choose a session command folder, editor and terminal. Project rows have Git actions and pinning under Ctrl+K.</source>
        <translation>Choisissez un dossier de commandes de session, un éditeur et un terminal. Les lignes de projet ont des actions Git et l’épinglage sous Ctrl+K.</translation>
    </message>
    <message>
        <source>Stream command output, inspect exit status and cancel work. Closing this window cancels unfinished jobs.</source>
        <translation>Suivez la sortie des commandes, examinez le code de sortie et annulez le travail. Fermer cette fenêtre annule les tâches inachevées.</translation>
    </message>
    <message>
        <source>Inspect recent script outcomes and setup failures. Raw output is hidden until explicitly revealed.</source>
        <translation>Examinez les résultats récents des scripts et les échecs de configuration. La sortie brute reste masquée jusqu’à ce qu’elle soit explicitement affichée.</translation>
    </message>
    <message>
        <source>Project file search</source>
        <translation>Recherche de fichiers du projet</translation>
    </message>
    <message>
        <source>Search filenames in the selected project, explicitly including hidden files. No file contents are read.</source>
        <translation>Recherchez des noms de fichiers dans le projet choisi, fichiers cachés explicitement compris. Aucun contenu de fichier n’est lu.</translation>
    </message>
    <message>
        <source>Audio &amp; microphone</source>
        <translation>Audio et micro</translation>
    </message>
    <message>
        <source>Choose input/output devices and change supported volume or mute controls inline.</source>
        <translation>Choisissez les périphériques d’entrée et de sortie et modifiez sur place les réglages de volume ou de sourdine pris en charge.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Wi-Fi state, local addresses, VPN services and a speed-test action.</source>
        <translation>État du Wi-Fi, adresses locales, services VPN et un test de débit.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Paired devices, supported connection actions and reported accessory battery levels. Filter with bluetooth followed by a device name.</source>
        <translation>Appareils associés, actions de connexion prises en charge et niveaux de batterie signalés des accessoires. Filtrez avec bluetooth suivi d’un nom d’appareil.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Connected screens and available display modes. Previews revert after 15 seconds unless kept.</source>
        <translation>Écrans connectés et modes d’affichage disponibles. Les aperçus sont annulés après 15 secondes s’ils ne sont pas conservés.</translation>
    </message>
    <message>
        <source>CPU temperature</source>
        <translation>Température du processeur</translation>
    </message>
    <message>
        <source>Average and hottest CPU sensor readings, plus thermal state.</source>
        <translation>Relevés moyens et maximaux des capteurs du processeur, ainsi que l’état thermique.</translation>
    </message>
    <message>
        <source>System health</source>
        <translation>Santé du système</translation>
    </message>
    <message>
        <source>CPU sample, memory pressure, thermal state and processes to inspect.</source>
        <translation>Échantillon processeur, pression mémoire, état thermique et processus à examiner.</translation>
    </message>
    <message>
        <source>Files selection</source>
        <translation>Sélection dans Fichiers</translation>
    </message>
    <message>
        <source>Rename, move, tag, compress, share or download selected files.</source>
        <translation>Renommez, déplacez, étiquetez, compressez, partagez ou téléchargez les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Mounted drives</source>
        <translation>Lecteurs montés</translation>
    </message>
    <message>
        <source>Free space, open and per-drive eject actions. Add searchable folders in Settings → Search.</source>
        <translation>Espace libre, ouverture et éjection pour chaque lecteur. Ajoutez des dossiers de recherche dans Réglages → Recherche.</translation>
    </message>
    <message>
        <source>Every open window by title or app. Return switches to it, Ctrl+↵ minimises, Ctrl+K closes. Needs an X11 session.</source>
        <translation>Toutes les fenêtres ouvertes par titre ou par app. Entrée y bascule, Ctrl+↵ réduit, Ctrl+K ferme. Nécessite une session X11.</translation>
    </message>
    <message>
        <source>Search operators</source>
        <translation>Opérateurs de recherche</translation>
    </message>
    <message>
        <source>kind:pdf, kind:image or an extension; content: or in: for words inside files; -word to exclude.</source>
        <translation>kind:pdf, kind:image ou une extension ; content: ou in: pour des mots dans les fichiers ; -mot pour exclure.</translation>
    </message>
    <message>
        <source>Quick capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Appends a dated line to ~/.config/pelko/inbox.md. Ctrl+↵ opens the inbox.</source>
        <translation>Ajoute une ligne datée à ~/.config/pelko/inbox.md. Ctrl+↵ ouvre la boîte de réception.</translation>
    </message>
    <message>
        <source>Current app context</source>
        <translation>Contexte de l’app actuelle</translation>
    </message>
    <message>
        <source>Selected text, menu actions and supported browser pages. Secure fields and password managers are excluded.</source>
        <translation>Texte sélectionné, actions de menu et pages de navigateur prises en charge. Les champs sécurisés et les gestionnaires de mots de passe sont exclus.</translation>
    </message>
    <message>
        <source>Integration health</source>
        <translation>État des intégrations</translation>
    </message>
    <message>
        <source>Check permissions and dependency setup. Unqueryable permissions are clearly marked.</source>
        <translation>Vérifiez les autorisations et la configuration des dépendances. Les autorisations non interrogeables sont clairement signalées.</translation>
    </message>
    <message>
        <source>See charge, charging state and available time estimates directly in search. Updates the moment power changes.</source>
        <translation>Voyez la charge, l’état de charge et les estimations de durée directement dans la recherche. Mise à jour dès que l’alimentation change.</translation>
    </message>
    <message>
        <source>Live battery, disk space, memory and uptime cards appear as you type.</source>
        <translation>Des cartes en direct de batterie, d’espace disque, de mémoire et de durée de fonctionnement apparaissent pendant la saisie.</translation>
    </message>
    <message>
        <source>Sent to Pelko</source>
        <translation>Envoyé à Pelko</translation>
    </message>
    <message>
        <source>Select text or files in any app, then send, translate, rewrite, rename, compress or share them through Pelko's Send call.</source>
        <translation>Sélectionnez du texte ou des fichiers dans n’importe quelle app, puis envoyez, traduisez, réécrivez, renommez, compressez ou partagez-les avec l’appel Envoyer de Pelko.</translation>
    </message>
    <message>
        <source>File activity</source>
        <translation>Activité des fichiers</translation>
    </message>
    <message>
        <source>Progress and outcome of renames, moves, tags, archives and Trash, with Undo for this session.</source>
        <translation>Progression et résultat des renommages, déplacements, étiquettes, archives et de la Corbeille, avec Annuler pour cette session.</translation>
    </message>
    <message>
        <source>Cloud drive transfers</source>
        <translation>Transferts du disque en ligne</translation>
    </message>
    <message>
        <source>Live progress of cloud drive downloads started from Pelko or already in flight.</source>
        <translation>Progression en direct des téléchargements du disque en ligne lancés depuis Pelko ou déjà en cours.</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Vérification de la recherche de fichiers</translation>
    </message>
    <message>
        <source>Why a file is not found: search folders, the file index, protected folders, or a check of one specific file.</source>
        <translation>Pourquoi un fichier est introuvable : dossiers de recherche, l’index des fichiers, dossiers protégés ou la vérification d’un fichier précis.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Current track in your music player with play, pause and skip; media keys, volume and brightness for anything else.</source>
        <translation>Morceau en cours dans votre lecteur de musique avec lecture, pause et saut ; touches multimédia, volume et luminosité pour tout le reste.</translation>
    </message>
    <message>
        <source>Every open tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium and Opera. Return switches to it.</source>
        <translation>Tous les onglets ouverts dans Firefox, Chrome, Brave, Edge, Vivaldi, Chromium et Opera. Entrée y bascule.</translation>
    </message>
    <message>
        <source>Files you opened in the last 30 days, newest first, from your search folders.</source>
        <translation>Fichiers de vos dossiers de recherche ouverts ces 30 derniers jours, les plus récents en premier.</translation>
    </message>
    <message>
        <source>Shell command</source>
        <translation>Commande shell</translation>
    </message>
    <message>
        <source>Run a line in your login shell and read the output here. Ctrl+↵ runs it in the terminal instead.</source>
        <translation>Exécutez une ligne dans votre shell de connexion et lisez la sortie ici. Ctrl+↵ l’exécute plutôt dans le terminal.</translation>
    </message>
    <message>
        <source>Browse a path</source>
        <translation>Parcourir un chemin</translation>
    </message>
    <message>
        <source>Type a path to list a folder, or part of a name to complete it. Every row has the file actions.</source>
        <translation>Tapez un chemin pour lister un dossier, ou une partie d’un nom pour le compléter. Chaque ligne a les actions de fichier.</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Disposition du clavier</translation>
    </message>
    <message>
        <source>Switch input sources by name, or Next Keyboard Layout to cycle. Assign it a hotkey from Ctrl+K.</source>
        <translation>Changez de source de saisie par son nom, ou utilisez Disposition suivante pour les parcourir. Attribuez-lui un raccourci depuis Ctrl+K.</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>Sets the output volume to a percentage. Play / Pause, Next Track and Brightness are commands too.</source>
        <translation>Règle le volume de sortie à un pourcentage. Lecture/Pause, Morceau suivant et Luminosité sont aussi des commandes.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Seven harmonies from one colour: analogous, complementary, triadic, tints and shades, pastel. Return copies the hex list; Ctrl+K has CSS, SwiftUI and JSON.</source>
        <translation>Sept harmonies à partir d’une couleur : analogue, complémentaire, triadique, teintes et nuances, pastel. Entrée copie la liste hexadécimale ; Ctrl+K propose CSS, SwiftUI et JSON.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Draws a QR code for any text. Return copies the image.</source>
        <translation>Dessine un code QR pour n’importe quel texte. Entrée copie l’image.</translation>
    </message>
    <message>
        <source>About this computer</source>
        <translation>À propos de cet ordinateur</translation>
    </message>
    <message>
        <source>Model, processor, memory, system version and serial number, with battery health on laptops.</source>
        <translation>Modèle, processeur, mémoire, version du système et numéro de série, avec l’état de la batterie sur les portables.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Screenshot to Clipboard, to File, or the whole screen. Space in the picker switches to a window.</source>
        <translation>Capture vers le presse-papiers, vers un fichier ou de tout l’écran. Espace dans le sélecteur passe à une fenêtre.</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Paste JSON into the field for a pretty and a minified copy. jwt and a token decodes its payload and expiry.</source>
        <translation>Collez du JSON dans le champ pour une copie lisible et une copie minifiée. jwt suivi d’un jeton décode son contenu et son expiration.</translation>
    </message>
    <message>
        <source>Cron</source>
        <translation>Cron</translation>
    </message>
    <message>
        <source>Explains a five-field cron line in plain words.</source>
        <translation>Explique en mots simples une ligne cron à cinq champs.</translation>
    </message>
    <message>
        <source>HTTP status</source>
        <translation>Statut HTTP</translation>
    </message>
    <message>
        <source>Name and meaning of a status code. Also status 503 or 418 status.</source>
        <translation>Nom et signification d’un code d’état. Aussi status 503 ou 418 status.</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Pattern before ::, text after. Rows show each match and its groups.</source>
        <translation>Motif avant ::, texte après. Les lignes montrent chaque correspondance et ses groupes.</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>What is listening on which port. Return stops it, gently first.</source>
        <translation>Ce qui écoute sur quel port. Entrée l’arrête, en douceur d’abord.</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>Containers with image and ports. Return stops a running one or starts a stopped one.</source>
        <translation>Conteneurs avec image et ports. Entrée arrête celui qui tourne ou démarre celui qui est arrêté.</translation>
    </message>
    <message>
        <source>SSH</source>
        <translation>SSH</translation>
    </message>
    <message>
        <source>Hosts from ~/.ssh/config, each opening a terminal. Folders that are git repositories get Open on GitHub under Ctrl+K.</source>
        <translation>Hôtes de ~/.ssh/config, chacun ouvrant un terminal. Les dossiers qui sont des dépôts git ont Ouvrir sur GitHub sous Ctrl+K.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>A random password of that length; a second row without symbols. Return copies it.</source>
        <translation>Un mot de passe aléatoire de cette longueur ; une seconde ligne sans symboles. Entrée le copie.</translation>
    </message>
    <message>
        <source>Search any settings panel directly: Wi-Fi, sound, displays, power, privacy and more.</source>
        <translation>Recherchez directement n’importe quel panneau de réglages : Wi-Fi, son, écrans, énergie, confidentialité et plus.</translation>
    </message>
    <message>
        <source>Test download, upload and latency inside the palette. Return starts the test.</source>
        <translation>Testez le téléchargement, l’envoi et la latence dans la palette. Entrée lance le test.</translation>
    </message>
    <message>
        <source>Return opens map search with a selectable preview and directions.</source>
        <translation>Entrée ouvre la recherche sur la carte avec un aperçu sélectionnable et l’itinéraire.</translation>
    </message>
    <message>
        <source>Connect with 1Password CLI. Search titles and open items in 1Password.</source>
        <translation>Connectez-vous avec la CLI de 1Password. Recherchez des titres et ouvrez des éléments dans 1Password.</translation>
    </message>
    <message>
        <source>Local action totals, daily charts and most-used commands.</source>
        <translation>Totaux d’actions locaux, graphiques quotidiens et commandes les plus utilisées.</translation>
    </message>
    <message>
        <source>Review a title and details, then save it to your notes.</source>
        <translation>Vérifiez le titre et les détails, puis enregistrez-la dans vos notes.</translation>
    </message>
    <message>
        <source>Choose a reminder list and optional due date before saving.</source>
        <translation>Choisissez une liste de rappels et éventuellement une échéance avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Créer un évènement</translation>
    </message>
    <message>
        <source>Choose a calendar, start time and duration before saving.</source>
        <translation>Choisissez un calendrier, une heure de début et une durée avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Choose Auto or a source language. Language downloads may be needed.</source>
        <translation>Choisissez Auto ou une langue source. Des téléchargements de langues peuvent être nécessaires.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Daily reference rates. Internet required. Return copies the amount.</source>
        <translation>Taux de référence quotidiens. Internet requis. Entrée copie le montant.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Type an expression; Return copies the answer. ans is the last answer.</source>
        <translation>Tapez une expression ; Entrée copie le résultat. ans est le dernier résultat.</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Everything you copied, searchable, images included. Return pastes it into the app you came from.</source>
        <translation>Tout ce que vous avez copié, consultable, images comprises. Entrée le colle dans l’app d’où vous venez.</translation>
    </message>
    <message>
        <source>Text you paste often, with a keyword that expands anywhere. Return pastes.</source>
        <translation>Du texte que vous collez souvent, avec un mot-clé qui se développe partout. Entrée colle.</translation>
    </message>
    <message>
        <source>Shorten a link</source>
        <translation>Raccourcir un lien</translation>
    </message>
    <message>
        <source>A short is.gd link, copied and ready to paste.</source>
        <translation>Un lien court is.gd, copié et prêt à coller.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>A random number in a range, 2d6, flip a coin.</source>
        <translation>Un nombre aléatoire dans un intervalle, 2d6, pile ou face.</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Conversion d’unités</translation>
    </message>
    <message>
        <source>Length, weight, temperature, volume and data units.</source>
        <translation>Longueur, poids, température, volume et unités de données.</translation>
    </message>
    <message>
        <source>Return adds a task; !work sets an area and !! flags it.</source>
        <translation>Entrée ajoute une tâche ; !travail définit un domaine et !! la signale.</translation>
    </message>
    <message>
        <source>Choose an available provider in Settings › Assistant &amp; Translation.</source>
        <translation>Choisissez un fournisseur disponible dans Réglages › Assistant et traduction.</translation>
    </message>
    <message>
        <source>Menu search</source>
        <translation>Recherche dans les menus</translation>
    </message>
    <message>
        <source>Search the app you came from. Needs the desktop's accessibility support.</source>
        <translation>Recherchez dans l’app d’où vous venez. Nécessite la prise en charge de l’accessibilité du bureau.</translation>
    </message>
    <message>
        <source>Search your notes by title.</source>
        <translation>Recherchez vos notes par titre.</translation>
    </message>
    <message>
        <source>Message someone</source>
        <translation>Écrire à quelqu’un</translation>
    </message>
    <message>
        <source>Return opens a conversation with them. Also call, email and facetime followed by a name.</source>
        <translation>Entrée ouvre une conversation avec cette personne. Aussi call, email et facetime suivis d’un nom.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar access required. Shows the next seven days.</source>
        <translation>Accès au calendrier requis. Affiche les sept prochains jours.</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Inspect running apps and their processes.</source>
        <translation>Examinez les apps en cours et leurs processus.</translation>
    </message>
    <message>
        <source>Search emoji by name. Return pastes; actions offer more options.</source>
        <translation>Recherchez des emoji par nom. Entrée colle ; les actions offrent plus d’options.</translation>
    </message>
    <message>
        <source>Try example</source>
        <translation>Essayer l’exemple</translation>
    </message>
    <message>
        <source>Pelko answers as you type</source>
        <translation>Pelko répond pendant la saisie</translation>
    </message>
    <message>
        <source>Apps, files, sums, units, currencies, timers, tasks, clipboard and more. Type help and a word to filter this list; the full guide is at %1.</source>
        <translation>Apps, fichiers, calculs, unités, devises, minuteurs, tâches, presse-papiers et plus. Tapez help et un mot pour filtrer cette liste ; le guide complet est sur %1.</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Ouvrir le guide</translation>
    </message>
</context>
</TS>
