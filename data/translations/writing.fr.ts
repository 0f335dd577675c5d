<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Review before applying · uses your chosen assistant</source>
        <translation>Vérifier avant d’appliquer · utilise l’assistant choisi</translation>
    </message>
    <message>
        <source>Selected text from %1</source>
        <translation>Texte sélectionné dans %1</translation>
    </message>
    <message>
        <source>Paste or type the text to work on.</source>
        <translation>Collez ou saisissez le texte à traiter.</translation>
    </message>
    <message>
        <source>Review your text</source>
        <translation>Vérifiez votre texte</translation>
    </message>
    <message>
        <source>Writing action</source>
        <translation>Action d’écriture</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Texte original</translation>
    </message>
    <message>
        <source>Paste Clipboard into Preview</source>
        <translation>Coller le presse-papiers dans l’aperçu</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Générer l’aperçu</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Configurer l’assistant…</translation>
    </message>
    <message>
        <source>Nothing is saved or replaced automatically.</source>
        <translation>Rien n’est enregistré ni remplacé automatiquement.</translation>
    </message>
    <message>
        <source>Suggested text</source>
        <translation>Texte suggéré</translation>
    </message>
    <message>
        <source>Replace Selection</source>
        <translation>Remplacer la sélection</translation>
    </message>
    <message>
        <source>Undo Replacement</source>
        <translation>Annuler le remplacement</translation>
    </message>
    <message>
        <source>Use 20,000 characters or fewer.</source>
        <translation>Utilisez 20 000 caractères au plus.</translation>
    </message>
    <message>
        <source>Wait for the current assistant answer or stop it first.</source>
        <translation>Attendez la réponse en cours de l’assistant ou arrêtez-la d’abord.</translation>
    </message>
    <message>
        <source>Finish or stop the other AI action first.</source>
        <translation>Terminez ou arrêtez d’abord l’autre action IA.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Selection replaced.</source>
        <translation>Sélection remplacée.</translation>
    </message>
    <message>
        <source>Original text restored.</source>
        <translation>Texte original rétabli.</translation>
    </message>
</context>
</TS>
