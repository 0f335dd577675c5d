<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Two selected files would have the same name. Choose another destination or rename them first.</source>
        <translation>Deux fichiers sélectionnés porteraient le même nom. Choisissez une autre destination ou renommez-les d’abord.</translation>
    </message>
    <message>
        <source>%@ is no longer available.</source>
        <translation>%@ n’est plus disponible.</translation>
    </message>
    <message>
        <source>%@ already exists. Nothing was replaced.</source>
        <translation>%@ existe déjà. Rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself.</source>
        <translation>Un dossier ne peut pas être déplacé dans lui-même.</translation>
    </message>
    <message>
        <source>Select the parent folder or its contents, rather than both.</source>
        <translation>Sélectionnez le dossier parent ou son contenu, pas les deux.</translation>
    </message>
    <message>
        <source>The operation failed and some files remain at: </source>
        <translation>L’opération a échoué et certains fichiers se trouvent encore ici : </translation>
    </message>
    <message>
        <source>A moved file changed afterward. Undo stopped; your files were left in place.</source>
        <translation>Un fichier déplacé a été modifié depuis. L’annulation s’est arrêtée ; vos fichiers sont restés en place.</translation>
    </message>
    <message>
        <source>Undo was interrupted. Check files at: </source>
        <translation>L’annulation a été interrompue. Vérifiez les fichiers ici : </translation>
    </message>
    <message>
        <source>The operation failed and some items remain in the Trash: </source>
        <translation>L’opération a échoué et certains éléments restent dans la corbeille : </translation>
    </message>
    <message>
        <source>An item in the Trash changed afterward. Undo stopped; nothing was moved.</source>
        <translation>Un élément de la corbeille a été modifié depuis. L’annulation s’est arrêtée ; rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>Tags could not be restored on: </source>
        <translation>Impossible de rétablir les étiquettes sur : </translation>
    </message>
    <message>
        <source>A file or its tags changed afterward. Undo stopped.</source>
        <translation>Un fichier ou ses étiquettes ont été modifiés depuis. L’annulation s’est arrêtée.</translation>
    </message>
    <message>
        <source>A file operation is already running.</source>
        <translation>Une opération sur les fichiers est déjà en cours.</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Annuler : </translation>
    </message>
    <message>
        <source>Available during this session. Undo checks for changed files and conflicting names before touching anything.</source>
        <translation>Disponible pendant cette session. Avant de toucher à quoi que ce soit, l’annulation vérifie les fichiers modifiés et les conflits de noms.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The file index on this computer cannot search by %@, so that part of the query was left out.</source>
        <translation>L’index des fichiers de cet ordinateur ne peut pas chercher par %@ ; cette partie de la requête a été ignorée.</translation>
    </message>
    <message>
        <source>File search is off. Enable it in Settings → Search and Features.</source>
        <translation>La recherche de fichiers est désactivée. Activez-la dans Réglages → Recherche et Fonctions.</translation>
    </message>
    <message>
        <source>Type at least %@ characters, or add a filter such as in:downloads.</source>
        <translation>Tapez au moins %@ caractères ou ajoutez un filtre comme in:downloads.</translation>
    </message>
    <message>
        <source>No matching files in your search folders. Check folders, exclusions and the file index in Settings → Search.</source>
        <translation>Aucun fichier correspondant dans vos dossiers de recherche. Vérifiez les dossiers, les exclusions et l’index des fichiers dans Réglages → Recherche.</translation>
    </message>
    <message>
        <source>Choose a Project Folder…</source>
        <translation>Choisir un dossier de projet…</translation>
    </message>
    <message>
        <source>Project scope uses a folder you explicitly choose.</source>
        <translation>La recherche de projet utilise un dossier que vous choisissez explicitement.</translation>
    </message>
    <message>
        <source>Showing a bounded search (50 results, 10,000 entries or 2 seconds). Narrow the name or project folder.</source>
        <translation>Recherche limitée (50 résultats, 10 000 entrées ou 2 secondes). Précisez le nom ou le dossier du projet.</translation>
    </message>
    <message>
        <source>Some folders were unavailable. Check access and your project folder.</source>
        <translation>Certains dossiers étaient indisponibles. Vérifiez l’accès et votre dossier de projet.</translation>
    </message>
    <message>
        <source>Hidden files included · names only</source>
        <translation>Fichiers cachés inclus · noms uniquement</translation>
    </message>
    <message>
        <source>Project files · names only</source>
        <translation>Fichiers du projet · noms uniquement</translation>
    </message>
    <message>
        <source>No matching file names in this scope.</source>
        <translation>Aucun nom de fichier correspondant dans cette portée.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
        <source>Details for </source>
        <translation>Détails de </translation>
    </message>
    <message>
        <source>Tracker, the file index, is not running, so no file can be found.</source>
        <translation>Tracker, l’index des fichiers, n’est pas en cours d’exécution : aucun fichier ne peut être trouvé.</translation>
    </message>
    <message>
        <source>Tracker does not index this folder, so no file in it can be found. Add it to the indexed folders in your desktop's search settings.</source>
        <translation>Tracker n’indexe pas ce dossier : aucun fichier qu’il contient ne peut être trouvé. Ajoutez-le aux dossiers indexés dans les réglages de recherche de votre bureau.</translation>
    </message>
    <message>
        <source>The file index covers this folder. New files appear once Tracker has processed them.</source>
        <translation>L’index des fichiers couvre ce dossier. Les nouveaux fichiers apparaissent dès que Tracker les a traités.</translation>
    </message>
    <message>
        <source>The plocate database is missing, so no file can be found. Run updatedb as root to build it.</source>
        <translation>La base de données de plocate est absente : aucun fichier ne peut être trouvé. Exécutez updatedb en tant que root pour la créer.</translation>
    </message>
    <message>
        <source>The plocate database is stale: it was last updated %@. Files added since then appear after updatedb runs again.</source>
        <translation>La base de données de plocate est périmée : sa dernière mise à jour date du %@. Les fichiers ajoutés depuis apparaissent après une nouvelle exécution d’updatedb.</translation>
    </message>
    <message>
        <source>plocate indexes this computer; its database was updated %@. New files appear after the next updatedb run.</source>
        <translation>plocate indexe cet ordinateur ; sa base de données a été mise à jour le %@. Les nouveaux fichiers apparaissent après la prochaine exécution d’updatedb.</translation>
    </message>
    <message>
        <source>No file index runs on this computer: search walks the folder by name within a bounded time, without looking inside files.</source>
        <translation>Aucun index des fichiers ne tourne sur cet ordinateur : la recherche parcourt le dossier par nom en un temps limité, sans regarder dans les fichiers.</translation>
    </message>
    <message>
        <source>The file index did not report an indexing state for this location.</source>
        <translation>L’index des fichiers n’a signalé aucun état d’indexation pour cet emplacement.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Stockage en ligne</translation>
    </message>
    <message>
        <source>Check a specific file</source>
        <translation>Vérifier un fichier précis</translation>
    </message>
    <message>
        <source>Pick a file and Pelko explains whether search would show it, and why not.</source>
        <translation>Choisissez un fichier et Pelko vous explique si la recherche l’afficherait, et sinon pourquoi.</translation>
    </message>
    <message>
        <source>File search is turned off</source>
        <translation>La recherche de fichiers est désactivée</translation>
    </message>
    <message>
        <source>Turn on Files in Settings → Search to see results of the file index under apps and commands.</source>
        <translation>Activez Fichiers dans Réglages → Recherche pour voir les résultats de l’index des fichiers sous les apps et les commandes.</translation>
    </message>
    <message>
        <source>No search folders</source>
        <translation>Aucun dossier de recherche</translation>
    </message>
    <message>
        <source>Add your home folder or a drive in Settings → Search.</source>
        <translation>Ajoutez votre dossier personnel ou un disque dans Réglages → Recherche.</translation>
    </message>
    <message>
        <source>There is no cloud drive on this computer.</source>
        <translation>Il n’y a pas de stockage en ligne sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%@ is not stored in the cloud drive.</source>
        <translation>%@ n’est pas enregistré dans le stockage en ligne.</translation>
    </message>
    <message>
        <source>The cloud drive did not accept the download request for %@. </source>
        <translation>Le stockage en ligne n’a pas accepté la demande de téléchargement de %@. </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No cloud drive transfers</source>
        <translation>Aucun transfert du stockage en ligne</translation>
    </message>
    <message>
        <source>Choose Download from the cloud drive in a file's Ctrl+K actions, or on a Files selection, to follow its progress here.</source>
        <translation>Choisissez Télécharger depuis le stockage en ligne dans les actions Ctrl+K d’un fichier, ou sur une sélection de Fichiers, pour suivre ici sa progression.</translation>
    </message>
    <message>
        <source>Clear finished transfers</source>
        <translation>Effacer les transferts terminés</translation>
    </message>
    <message>
        <source>Files stay where they are.</source>
        <translation>Les fichiers restent où ils sont.</translation>
    </message>
    <message>
        <source>Cloud transfers</source>
        <translation>Transferts du cloud</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Vérification de la recherche de fichiers</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Réglages de recherche</translation>
    </message>
</context>
</TS>
