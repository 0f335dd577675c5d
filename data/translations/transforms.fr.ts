<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Use a filename without slashes, colons, or null characters.</source>
        <translation>Utilisez un nom de fichier sans barres obliques, deux-points ni caractères nuls.</translation>
    </message>
    <message>
        <source>An item with that name already exists. Nothing was replaced.</source>
        <translation>Un élément portant ce nom existe déjà. Rien n’a été remplacé.</translation>
    </message>
    <message>
        <source>No image was written. The image may be in a format this system cannot read.</source>
        <translation>Aucune image n’a été écrite. L’image est peut-être dans un format que ce système ne sait pas lire.</translation>
    </message>
    <message>
        <source>This system cannot write that image format.</source>
        <translation>Ce système ne sait pas écrire ce format d’image.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>L’image convertie n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Select PDF files to merge.</source>
        <translation>Sélectionnez les fichiers PDF à fusionner.</translation>
    </message>
    <message>
        <source>The merged PDF could not be written.</source>
        <translation>Le PDF fusionné n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>%@ could not be opened as a PDF.</source>
        <translation>%@ n’a pas pu être ouvert comme PDF.</translation>
    </message>
    <message>
        <source>Setting the wallpaper is not available on this desktop.</source>
        <translation>La définition du fond d’écran n’est pas disponible sur ce bureau.</translation>
    </message>
    <message>
        <source>The operation timed out. Refresh to check its state.</source>
        <translation>L’opération a expiré. Actualisez pour vérifier son état.</translation>
    </message>
    <message>
        <source>The desktop did not accept the wallpaper.</source>
        <translation>Le bureau n’a pas accepté le fond d’écran.</translation>
    </message>
    <message>
        <source>The desktop's settings cannot hold this file's name. Rename the file and try again.</source>
        <translation>Les réglages du bureau ne peuvent pas contenir le nom de ce fichier. Renommez le fichier et réessayez.</translation>
    </message>
    <message>
        <source>Copy Text from PDF</source>
        <translation>Copier le texte du PDF</translation>
    </message>
    <message>
        <source>Every page's text</source>
        <translation>Le texte de toutes les pages</translation>
    </message>
    <message>
        <source>Open in the terminal</source>
        <translation>Ouvrir dans le terminal</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Parcourir le dossier</translation>
    </message>
    <message>
        <source>List what is inside</source>
        <translation>Afficher son contenu</translation>
    </message>
    <message>
        <source>Stop Searching This Folder</source>
        <translation>Ne plus rechercher dans ce dossier</translation>
    </message>
    <message>
        <source>Removes it from Settings › Search › Folders</source>
        <translation>Le retire de Réglages › Recherche › Dossiers</translation>
    </message>
    <message>
        <source>%@ removed from the search folders.</source>
        <translation>%@ a été retiré des dossiers de recherche.</translation>
    </message>
    <message>
        <source>Search This Folder Too</source>
        <translation>Rechercher aussi dans ce dossier</translation>
    </message>
    <message>
        <source>Adds it to Settings › Search › Folders so its files appear in results</source>
        <translation>L’ajoute à Réglages › Recherche › Dossiers pour que ses fichiers apparaissent dans les résultats</translation>
    </message>
    <message>
        <source>%@ is now searched.</source>
        <translation>%@ est désormais inclus dans la recherche.</translation>
    </message>
    <message>
        <source>Convert to %@</source>
        <translation>Convertir en %@</translation>
    </message>
    <message>
        <source>A copy beside the original</source>
        <translation>Une copie à côté de l’original</translation>
    </message>
    <message>
        <source>Set as Wallpaper</source>
        <translation>Définir comme fond d’écran</translation>
    </message>
    <message>
        <source>On every display</source>
        <translation>Sur tous les écrans</translation>
    </message>
    <message>
        <source>The picture itself, not the file</source>
        <translation>L’image elle-même, pas le fichier</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>Fusionner des PDF</translation>
    </message>
    <message>
        <source>Convert %@</source>
        <translation>Convertir %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ enregistré</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>L’image n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>No text in that PDF. It may be scanned; try Copy Text from Screen.</source>
        <translation>Ce PDF ne contient aucun texte. Il est peut-être numérisé ; essayez « Copier du texte à l’écran ».</translation>
    </message>
</context>
</TS>
