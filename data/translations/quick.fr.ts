<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Nothing to count</source>
        <translation>Rien à compter</translation>
    </message>
    <message>
        <source>Copy some text first; count hello world measures typed text</source>
        <translation>Copiez d’abord du texte ; count bonjour le monde mesure le texte saisi</translation>
    </message>
    <message>
        <source>%@ characters, %@ words, %@ lines</source>
        <translation>%@ caractères, %@ mots, %@ lignes</translation>
    </message>
    <message>
        <source>The clipboard · %@ letters, %@ without spaces</source>
        <translation>Le presse-papiers · %@ lettres, %@ sans espaces</translation>
    </message>
    <message>
        <source>Return copies the summary</source>
        <translation>Entrée copie le résumé</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Drop formatting from the clipboard</source>
        <translation>Retirer la mise en forme du presse-papiers</translation>
    </message>
    <message>
        <source>Paste Clipboard Uppercase</source>
        <translation>Coller le presse-papiers en majuscules</translation>
    </message>
    <message>
        <source>LIKE THIS</source>
        <translation>COMME CECI</translation>
    </message>
    <message>
        <source>Paste Clipboard Lowercase</source>
        <translation>Coller le presse-papiers en minuscules</translation>
    </message>
    <message>
        <source>like this</source>
        <translation>comme ceci</translation>
    </message>
    <message>
        <source>Paste Clipboard Title Case</source>
        <translation>Coller le presse-papiers avec majuscules initiales</translation>
    </message>
    <message>
        <source>Like This</source>
        <translation>Comme Ceci</translation>
    </message>
    <message>
        <source>Paste Clipboard Trimmed</source>
        <translation>Coller le presse-papiers nettoyé</translation>
    </message>
    <message>
        <source>Strip leading and trailing whitespace on every line</source>
        <translation>Retirer les espaces en début et fin de chaque ligne</translation>
    </message>
    <message>
        <source>Paste Clipboard as Pretty JSON</source>
        <translation>Coller le presse-papiers en JSON lisible</translation>
    </message>
    <message>
        <source>Indented, slashes unescaped</source>
        <translation>Indenté, barres obliques non échappées</translation>
    </message>
    <message>
        <source>Paste Clipboard as Minified JSON</source>
        <translation>Coller le presse-papiers en JSON compact</translation>
    </message>
    <message>
        <source>One line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Paste Clipboard as Slug</source>
        <translation>Coller le presse-papiers en slug d’URL</translation>
    </message>
    <message>
        <source>Generate a palette from %@</source>
        <translation>Générer une palette à partir de %@</translation>
    </message>
    <message>
        <source>Analogous, complementary, triadic, tints and shades, pastel</source>
        <translation>Analogue, complémentaire, triadique, teintes et ombres, pastel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Random base %@</source>
        <translation>Base aléatoire %@</translation>
    </message>
    <message>
        <source>Type palette again for another, or palette #hex to choose the base</source>
        <translation>Tapez palette à nouveau pour une autre, ou palette #hex pour choisir la base</translation>
    </message>
    <message>
        <source>Copy Base</source>
        <translation>Copier la base</translation>
    </message>
    <message>
        <source>Keep This Base</source>
        <translation>Garder cette base</translation>
    </message>
    <message>
        <source>Copy Hex List</source>
        <translation>Copier la liste hex</translation>
    </message>
    <message>
        <source>Paste as Line</source>
        <translation>Coller en une ligne</translation>
    </message>
    <message>
        <source>Copy as CSS Variables</source>
        <translation>Copier en variables CSS</translation>
    </message>
    <message>
        <source>Copy as SwiftUI</source>
        <translation>Copier en SwiftUI</translation>
    </message>
    <message>
        <source>Copy as JSON</source>
        <translation>Copier en JSON</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copier en image</translation>
    </message>
    <message>
        <source>A strip of the five swatches, for a mood board</source>
        <translation>Une bande des cinq nuanciers, pour une planche d’ambiance</translation>
    </message>
    <message>
        <source>Palette from %@</source>
        <translation>Palette à partir de %@</translation>
    </message>
    <message>
        <source>Use this colour as the new base</source>
        <translation>Utiliser cette couleur comme nouvelle base</translation>
    </message>
    <message>
        <source>CoinGecko spot price</source>
        <translation>Cours au comptant de CoinGecko</translation>
    </message>
    <message>
        <source>Daily reference rates</source>
        <translation>Taux de référence quotidiens</translation>
    </message>
    <message>
        <source>needs internet</source>
        <translation>nécessite Internet</translation>
    </message>
    <message>
        <source>the same as cur %@</source>
        <translation>comme cur %@</translation>
    </message>
    <message>
        <source>Convert %@ %@ to %@</source>
        <translation>Convertir %@ %@ en %@</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Set volume to %@%%</source>
        <translation>Régler le volume à %@ %%</translation>
    </message>
    <message>
        <source>Output volume · Return applies it</source>
        <translation>Volume de sortie · Entrée l’applique</translation>
    </message>
    <message>
        <source>No sound server took the volume.</source>
        <translation>Aucun serveur de son n’a pris en compte le volume.</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>Set brightness to %@%%</source>
        <translation>Régler la luminosité à %@ %%</translation>
    </message>
    <message>
        <source>Built-in and external displays · Return applies it</source>
        <translation>Écrans intégrés et externes · Entrée l’applique</translation>
    </message>
    <message>
        <source>No display accepted a brightness value. The keyboard keys still work.</source>
        <translation>Aucun écran n’a accepté de valeur de luminosité. Les touches du clavier fonctionnent toujours.</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>Régler la luminosité</translation>
    </message>
    <message>
        <source>Set an alarm for %@</source>
        <translation>Régler une alarme à %@</translation>
    </message>
    <message>
        <source>Today · rings on top of everything</source>
        <translation>Aujourd’hui · sonne par-dessus tout</translation>
    </message>
    <message>
        <source>Tomorrow · rings on top of everything</source>
        <translation>Demain · sonne par-dessus tout</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Régler l’alarme</translation>
    </message>
    <message>
        <source>Start a %@ timer</source>
        <translation>Lancer un minuteur de %@</translation>
    </message>
    <message>
        <source>Rings on top of whatever you are doing</source>
        <translation>Sonne par-dessus tout ce que vous faites</translation>
    </message>
    <message>
        <source>QR code for “%@”</source>
        <translation>Code QR pour « %@ »</translation>
    </message>
    <message>
        <source>Return copies the image · Ctrl+⏎ pastes it</source>
        <translation>Entrée copie l’image · Ctrl+⏎ la colle</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Coller l’image</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l’URL</translation>
    </message>
    <message>
        <source>Open in Dictionary</source>
        <translation>Ouvrir dans le dictionnaire</translation>
    </message>
    <message>
        <source>Copy definition</source>
        <translation>Copier la définition</translation>
    </message>
    <message>
        <source>The configuration folder cannot be created.</source>
        <translation>Le dossier de configuration ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Add to Inbox: %@</source>
        <translation>Ajouter à la boîte de réception : %@</translation>
    </message>
    <message>
        <source>Appends a dated line to %@</source>
        <translation>Ajoute une ligne datée à %@</translation>
    </message>
    <message>
        <source>Add to Inbox</source>
        <translation>Ajouter à la boîte de réception</translation>
    </message>
    <message>
        <source>No install dates available</source>
        <translation>Aucune date d’installation disponible</translation>
    </message>
    <message>
        <source>The app index has not finished scanning</source>
        <translation>L’index des applications n’a pas fini son analyse</translation>
    </message>
    <message>
        <source>No screenshots in %@</source>
        <translation>Aucune capture d’écran dans %@</translation>
    </message>
    <message>
        <source>That is where the system puts them; screenshot from the palette takes one</source>
        <translation>C’est là que le système les range ; screenshot depuis la palette en prend une</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sans heure</translation>
    </message>
    <message>
        <source>Remind me: %@</source>
        <translation>Me rappeler : %@</translation>
    </message>
    <message>
        <source>%@ · saved to your reminders · Ctrl+⏎ makes it a Pelko task</source>
        <translation>%@ · enregistré dans vos rappels · Ctrl+⏎ en fait une tâche Pelko</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Enregistrer le rappel</translation>
    </message>
    <message>
        <source>Add as Task</source>
        <translation>Ajouter comme tâche</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Ouvrir %@</translation>
    </message>
    <message>
        <source>Email %@</source>
        <translation>Écrire à %@</translation>
    </message>
    <message>
        <source>A new message in your mail app</source>
        <translation>Un nouveau message dans votre application de messagerie</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Call %@</source>
        <translation>Appeler %@</translation>
    </message>
    <message>
        <source>Through your phone app · Ctrl+⏎ sends a message</source>
        <translation>Par votre application de téléphone · Ctrl+⏎ envoie un message</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copier le numéro</translation>
    </message>
    <message>
        <source>the service gave no answer</source>
        <translation>le service n’a pas répondu</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>Shortening…</source>
        <translation>Raccourcissement…</translation>
    </message>
    <message>
        <source>Short link</source>
        <translation>Lien court</translation>
    </message>
    <message>
        <source>Copied. Return pastes it.</source>
        <translation>Copié. Entrée le colle.</translation>
    </message>
    <message>
        <source>Could not shorten it: %@</source>
        <translation>Impossible de le raccourcir : %@</translation>
    </message>
    <message>
        <source>Shorten %@</source>
        <translation>Raccourcir %@</translation>
    </message>
    <message>
        <source>Through is.gd · the short link is copied and shown here · needs internet</source>
        <translation>Par is.gd · le lien court est copié et affiché ici · nécessite Internet</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Raccourcir</translation>
    </message>
    <message>
        <source>Resize window to %@ × %@</source>
        <translation>Redimensionner la fenêtre à %@ × %@</translation>
    </message>
    <message>
        <source>Resize window to %@%% of the screen</source>
        <translation>Redimensionner la fenêtre à %@ %% de l’écran</translation>
    </message>
    <message>
        <source>Resize window to %@ wide</source>
        <translation>Redimensionner la fenêtre à %@ de large</translation>
    </message>
    <message>
        <source>Resize window to %@ tall</source>
        <translation>Redimensionner la fenêtre à %@ de haut</translation>
    </message>
    <message>
        <source>The front window, centred where it is</source>
        <translation>La fenêtre au premier plan, centrée là où elle est</translation>
    </message>
    <message>
        <source>No window to resize.</source>
        <translation>Aucune fenêtre à redimensionner.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Could not encode the QR image.</source>
        <translation>Impossible d’encoder l’image QR.</translation>
    </message>
    <message>
        <source>Saving a file needs the palette's window.</source>
        <translation>L’enregistrement d’un fichier nécessite la fenêtre de la palette.</translation>
    </message>
    <message>
        <source>Save QR Code</source>
        <translation>Enregistrer le code QR</translation>
    </message>
    <message>
        <source>The assistant</source>
        <translation>L’assistant</translation>
    </message>
    <message>
        <source>No assistant</source>
        <translation>Aucun assistant</translation>
    </message>
    <message>
        <source>Reminders are not available on this system.</source>
        <translation>Les rappels ne sont pas disponibles sur ce système.</translation>
    </message>
</context>
</TS>
