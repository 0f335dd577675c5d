<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Copy without pasting</source>
        <translation>Copier sans coller</translation>
    </message>
    <message>
        <source>The copied file or image is no longer available. Your clipboard was kept.</source>
        <translation>Le fichier ou l’image copiés ne sont plus disponibles. Votre presse-papiers a été conservé.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copy argument</source>
        <translation>Copier l’argument</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reveal in Files</source>
        <translation>Afficher dans Fichiers</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Press Return to copy</source>
        <translation>Appuyez sur Entrée pour copier</translation>
    </message>
    <message>
        <source>Angles in degrees · %@ in radians · Return copies</source>
        <translation>Angles en degrés · %@ en radians · Entrée copie</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indéfini</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>The last answer · use ans in a new sum</source>
        <translation>Le dernier résultat · utilisez ans dans un nouveau calcul</translation>
    </message>
    <message>
        <source>Also known as %@</source>
        <translation>Aussi appelé %@</translation>
    </message>
</context>
</TS>
