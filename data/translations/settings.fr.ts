<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Reset Look</source>
        <translation>Réinitialiser l’apparence</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Tint strength</source>
        <translation>Intensité de la teinte</translation>
    </message>
    <message>
        <source>Custom accent</source>
        <translation>Couleur d’accent personnalisée</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Ligne sélectionnée</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Show Ctrl+1–Ctrl+9 keycaps on rows</source>
        <translation>Afficher les touches Ctrl+1–Ctrl+9 sur les lignes</translation>
    </message>
    <message>
        <source>Show the footer under the results</source>
        <translation>Afficher le pied sous les résultats</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>Search the selected text</source>
        <translation>Rechercher le texte sélectionné</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Clipboard images</source>
        <translation>Images du presse-papiers</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Downloaded models</source>
        <translation>Modèles téléchargés</translation>
    </message>
    <message>
        <source>Keyword, for example ;sig (optional)</source>
        <translation>Mot-clé, par exemple ;sig (facultatif)</translation>
    </message>
    <message>
        <source>Quicklinks</source>
        <translation>Liens rapides</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launch Pelko at login</source>
        <translation>Lancer Pelko à la connexion</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Expand snippet keywords while typing</source>
        <translation>Développer les mots-clés des extraits pendant la saisie</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Keep at most</source>
        <translation>Conserver au plus</translation>
    </message>
    <message>
        <source>Forget items after</source>
        <translation>Oublier les éléments après</translation>
    </message>
    <message>
        <source>Read text in copied images so screenshots are searchable</source>
        <translation>Lire le texte des images copiées pour pouvoir rechercher dans les captures</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Ne jamais enregistrer depuis</translation>
    </message>
    <message>
        <source>Exclude Installed Terminals</source>
        <translation>Exclure les terminaux installés</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Show the tray icon</source>
        <translation>Afficher l’icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Answers come from</source>
        <translation>Les réponses viennent de</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Toggle Pelko</source>
        <translation>Afficher ou masquer Pelko</translation>
    </message>
    <message>
        <source>Dictate (hold)</source>
        <translation>Dicter (maintenir)</translation>
    </message>
    <message>
        <source>Next window of the front app</source>
        <translation>Fenêtre suivante de l’app au premier plan</translation>
    </message>
    <message>
        <source>Item hotkeys</source>
        <translation>Raccourcis des éléments</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflits</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Update Bundled Commands</source>
        <translation>Mettre à jour les commandes fournies</translation>
    </message>
    <message>
        <source>Search engine</source>
        <translation>Moteur de recherche</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>URL de recherche</translation>
    </message>
    <message>
        <source>API provider</source>
        <translation>Fournisseur d’API</translation>
    </message>
    <message>
        <source>Chat completions URL</source>
        <translation>URL des complétions de chat</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>ID du modèle</translation>
    </message>
    <message>
        <source>Save API Settings</source>
        <translation>Enregistrer les réglages de l’API</translation>
    </message>
    <message>
        <source>Remove API Key</source>
        <translation>Supprimer la clé d’API</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Étagère de fichiers</translation>
    </message>
    <message>
        <source>Show File Shelf</source>
        <translation>Afficher l’étagère de fichiers</translation>
    </message>
    <message>
        <source>Expand on hover</source>
        <translation>Déployer au survol</translation>
    </message>
    <message>
        <source>Open File Shelf</source>
        <translation>Ouvrir l’étagère de fichiers</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Cards above the results when the field is empty</source>
        <translation>Cartes au-dessus des résultats quand le champ est vide</translation>
    </message>
    <message>
        <source>Pressing the same snap again cycles the width</source>
        <translation>Appuyer de nouveau sur la même position change la largeur</translation>
    </message>
    <message>
        <source>After dictating</source>
        <translation>Après la dictée</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Caps Lock acts as Hyper</source>
        <translation>Verr. Maj agit comme Hyper</translation>
    </message>
    <message>
        <source>Typing sounds</source>
        <translation>Sons de frappe</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Mirror the image</source>
        <translation>Refléter l’image</translation>
    </message>
    <message>
        <source>Float above other windows</source>
        <translation>Flotter au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <source>Track which apps have my time</source>
        <translation>Suivre les apps qui prennent mon temps</translation>
    </message>
    <message>
        <source>Forget Screen Time</source>
        <translation>Oublier le temps d’écran</translation>
    </message>
    <message>
        <source>Remind me to take breaks</source>
        <translation>Me rappeler de faire des pauses</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Show the next calendar event</source>
        <translation>Afficher le prochain événement du calendrier</translation>
    </message>
    <message>
        <source>Show a running timer's countdown</source>
        <translation>Afficher le compte à rebours d’un minuteur en cours</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Mode confidentialité</translation>
    </message>
    <message>
        <source>Hide paths, clipboard text and note titles</source>
        <translation>Masquer les chemins, le texte du presse-papiers et les titres des notes</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Apps masquées</translation>
    </message>
    <message>
        <source>Use Pelko instead of the desktop's search</source>
        <translation>Utiliser Pelko à la place de la recherche du bureau</translation>
    </message>
    <message>
        <source>Hidden rows</source>
        <translation>Lignes masquées</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Les plus utilisés</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Stocké sur cet ordinateur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Learn from what you open</source>
        <translation>Apprendre de ce que vous ouvrez</translation>
    </message>
    <message>
        <source>Forget Usage History</source>
        <translation>Oublier l’historique d’utilisation</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Recherche web</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Browser bookmarks</source>
        <translation>Marque-pages du navigateur</translation>
    </message>
    <message>
        <source>App actions</source>
        <translation>Actions des apps</translation>
    </message>
    <message>
        <source>Script commands</source>
        <translation>Commandes de script</translation>
    </message>
    <message>
        <source>Built-in commands</source>
        <translation>Commandes intégrées</translation>
    </message>
    <message>
        <source>Answer sums as you type</source>
        <translation>Répondre aux calculs pendant la saisie</translation>
    </message>
    <message>
        <source>Empty field</source>
        <translation>Champ vide</translation>
    </message>
    <message>
        <source>Before you type, show</source>
        <translation>Avant la saisie, afficher</translation>
    </message>
    <message>
        <source>Show a tip under the recent items</source>
        <translation>Afficher une astuce sous les éléments récents</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Results shown</source>
        <translation>Résultats affichés</translation>
    </message>
    <message>
        <source>Offer “Ask” when nothing else matches</source>
        <translation>Proposer « Demander » quand rien d’autre ne correspond</translation>
    </message>
    <message>
        <source>One result per app</source>
        <translation>Un résultat par app</translation>
    </message>
    <message>
        <source>Hide the desktop's helper apps</source>
        <translation>Masquer les apps auxiliaires du bureau</translation>
    </message>
    <message>
        <source>Restore the default list</source>
        <translation>Rétablir la liste par défaut</translation>
    </message>
    <message>
        <source>Search after</source>
        <translation>Rechercher à partir de</translation>
    </message>
    <message>
        <source>Files at most</source>
        <translation>Fichiers au plus</translation>
    </message>
    <message>
        <source>Group files under a heading</source>
        <translation>Regrouper les fichiers sous un titre</translation>
    </message>
    <message>
        <source>Ignored folders</source>
        <translation>Dossiers ignorés</translation>
    </message>
    <message>
        <source>Reset Every Search Setting</source>
        <translation>Réinitialiser tous les réglages de recherche</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Palette theme</source>
        <translation>Thème de la palette</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Animate palette transitions</source>
        <translation>Animer les transitions de la palette</translation>
    </message>
    <message>
        <source>Text and row size</source>
        <translation>Taille du texte et des lignes</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Ouvrir sur</translation>
    </message>
    <message>
        <source>Local backup</source>
        <translation>Sauvegarde locale</translation>
    </message>
    <message>
        <source>Restore scheduled</source>
        <translation>Restauration planifiée</translation>
    </message>
    <message>
        <source>Cancel Scheduled Restore</source>
        <translation>Annuler la restauration planifiée</translation>
    </message>
    <message>
        <source>Move from another launcher</source>
        <translation>Migrer depuis un autre lanceur</translation>
    </message>
    <message>
        <source>Scripts folder</source>
        <translation>Dossier des scripts</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Nouveau script</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch at login, language, clipboard limits, about</source>
        <translation>Lancement à la connexion, langue, limites du presse-papiers, à propos</translation>
    </message>
    <message>
        <source>Theme, size, position, which display</source>
        <translation>Thème, taille, position, quel écran</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Sources, ranking, folders, keywords, tips</source>
        <translation>Sources, classement, dossiers, mots-clés, astuces</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Palette, item and window hotkeys, conflicts</source>
        <translation>Raccourcis de la palette, des éléments et des fenêtres, conflits</translation>
    </message>
    <message>
        <source>Switch areas off, bring hidden rows back</source>
        <translation>Désactiver des zones, faire revenir les lignes masquées</translation>
    </message>
    <message>
        <source>Assistant &amp; Translation</source>
        <translation>Assistant et traduction</translation>
    </message>
    <message>
        <source>Built-in, local or API model; translation</source>
        <translation>Modèle intégré, local ou par API ; traduction</translation>
    </message>
    <message>
        <source>History, expiry, excluded apps, export</source>
        <translation>Historique, expiration, apps exclues, export</translation>
    </message>
    <message>
        <source>Edit snippets and quicklinks with a preview</source>
        <translation>Modifier les extraits et les liens rapides avec un aperçu</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>File shelf, camera, hyper key, typing sounds</source>
        <translation>Étagère de fichiers, caméra, touche Hyper, sons de frappe</translation>
    </message>
    <message>
        <source>What each permission is for, and its state</source>
        <translation>À quoi sert chaque autorisation, et son état</translation>
    </message>
    <message>
        <source>A store of integrations and scripts to switch on</source>
        <translation>Une boutique d’intégrations et de scripts à activer</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows, learned queries, store sizes</source>
        <translation>Actions par jour, lignes les plus utilisées, recherches apprises, tailles des stockages</translation>
    </message>
    <message>
        <source>Data &amp; Backups</source>
        <translation>Données et sauvegardes</translation>
    </message>
    <message>
        <source>Backups, restore</source>
        <translation>Sauvegardes, restauration</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Rechercher dans les réglages</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Aucun réglage ne correspond</translation>
    </message>
    <message>
        <source>Clear highlight</source>
        <translation>Effacer la mise en évidence</translation>
    </message>
</context>
</TS>
