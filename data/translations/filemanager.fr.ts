<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Change the name without replacing another file</source>
        <translation>Changer le nom sans remplacer un autre fichier</translation>
    </message>
    <message>
        <source>Move to Folder…</source>
        <translation>Déplacer vers un dossier…</translation>
    </message>
    <message>
        <source>Choose a destination</source>
        <translation>Choisir une destination</translation>
    </message>
    <message>
        <source>Edit File Tags…</source>
        <translation>Modifier les étiquettes du fichier…</translation>
    </message>
    <message>
        <source>Comma-separated tags</source>
        <translation>Étiquettes séparées par des virgules</translation>
    </message>
    <message>
        <source>Compress to ZIP</source>
        <translation>Compresser en ZIP</translation>
    </message>
    <message>
        <source>Create an archive beside the file</source>
        <translation>Créer une archive à côté du fichier</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Use the system's sharing services</source>
        <translation>Utiliser les services de partage du système</translation>
    </message>
    <message>
        <source>Download from the Cloud Drive</source>
        <translation>Télécharger depuis le stockage en ligne</translation>
    </message>
    <message>
        <source>Undo Last File Change</source>
        <translation>Annuler la dernière modification de fichier</translation>
    </message>
    <message>
        <source>Safely reverse the last rename, move, or tag edit</source>
        <translation>Annuler sans risque le dernier renommage, déplacement ou changement d’étiquettes</translation>
    </message>
    <message>
        <source>Renamed </source>
        <translation>Renommé : </translation>
    </message>
    <message>
        <source>Moved </source>
        <translation>Déplacé : </translation>
    </message>
    <message>
        <source>File tags saved.</source>
        <translation>Étiquettes du fichier enregistrées.</translation>
    </message>
    <message>
        <source>Open the palette, then choose Share again.</source>
        <translation>Ouvrez la palette, puis choisissez de nouveau Partager.</translation>
    </message>
    <message>
        <source>%@.zip already exists. Nothing was replaced.</source>
        <translation>%@.zip existe déjà. Rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>Created %@ of %@ archives. </source>
        <translation>%@ archives créées sur %@. </translation>
    </message>
    <message>
        <source>Apply an action to the entire selection</source>
        <translation>Appliquer une action à toute la sélection</translation>
    </message>
    <message>
        <source>Batch actions</source>
        <translation>Actions groupées</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Move All to Folder…</source>
        <translation>Tout déplacer vers un dossier…</translation>
    </message>
    <message>
        <source>Checks every destination before moving</source>
        <translation>Vérifie chaque destination avant le déplacement</translation>
    </message>
    <message>
        <source>Add Prefix to All Names…</source>
        <translation>Ajouter un préfixe à tous les noms…</translation>
    </message>
    <message>
        <source>Preserves original names and extensions</source>
        <translation>Conserve les noms et extensions d’origine</translation>
    </message>
    <message>
        <source>Set Tags on All…</source>
        <translation>Définir les étiquettes de tous…</translation>
    </message>
    <message>
        <source>Replaces tags; previous tags can be restored with Undo</source>
        <translation>Remplace les étiquettes ; les précédentes peuvent être rétablies avec Annuler</translation>
    </message>
    <message>
        <source>Compress Each to ZIP</source>
        <translation>Compresser chacun en ZIP</translation>
    </message>
    <message>
        <source>One archive beside each selected file</source>
        <translation>Une archive à côté de chaque fichier sélectionné</translation>
    </message>
    <message>
        <source>Merge PDFs into One</source>
        <translation>Fusionner les PDF en un seul</translation>
    </message>
    <message>
        <source>In this order, as Merged.pdf beside the first</source>
        <translation>Dans cet ordre, en tant que Merged.pdf à côté du premier</translation>
    </message>
    <message>
        <source>Select only PDF files</source>
        <translation>Sélectionnez uniquement des fichiers PDF</translation>
    </message>
    <message>
        <source>Open Folder in the Terminal</source>
        <translation>Ouvrir le dossier dans le terminal</translation>
    </message>
    <message>
        <source>The folder holding the first selected item</source>
        <translation>Le dossier qui contient le premier élément sélectionné</translation>
    </message>
    <message>
        <source>Download Cloud Drive Items</source>
        <translation>Télécharger les éléments du stockage en ligne</translation>
    </message>
    <message>
        <source>Show live transfer progress in search</source>
        <translation>Afficher en direct la progression du transfert dans la recherche</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Tout placer dans la corbeille</translation>
    </message>
    <message>
        <source>Reversible with Undo during this session</source>
        <translation>Réversible avec Annuler pendant cette session</translation>
    </message>
    <message>
        <source>Moved %@ items</source>
        <translation>%@ éléments déplacés</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Renamed %@ items</source>
        <translation>%@ éléments renommés</translation>
    </message>
    <message>
        <source>Select two or more PDF files to merge.</source>
        <translation>Sélectionnez au moins deux fichiers PDF à fusionner.</translation>
    </message>
    <message>
        <source>None of the selected items is stored in the cloud drive.</source>
        <translation>Aucun des éléments sélectionnés ne se trouve dans le stockage en ligne.</translation>
    </message>
    <message>
        <source>Moved %@ items to Trash</source>
        <translation>%@ éléments placés dans la corbeille</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
</context>
</TS>
