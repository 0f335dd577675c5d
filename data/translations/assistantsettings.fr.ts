<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant…</source>
        <translation>Choisir un assistant…</translation>
    </message>
    <message>
        <source>Choose how Pelko answers. Your draft stays in the palette and is only sent when you press Send.</source>
        <translation>Choisissez comment Pelko répond. Votre brouillon reste dans la palette et n’est envoyé que lorsque vous appuyez sur Envoyer.</translation>
    </message>
    <message>
        <source>A local server needs a running model. API providers send your text to their service and may charge for usage.</source>
        <translation>Un serveur local a besoin d’un modèle en cours d’exécution. Les fournisseurs d’API envoient votre texte à leur service et peuvent facturer l’utilisation.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Refresh Models</source>
        <translation>Actualiser les modèles</translation>
    </message>
    <message>
        <source>Any server that speaks the OpenAI chat API: Ollama on port 11434, LM Studio on 1234, llama.cpp on 8080. A 1–2B model such as gemma3:1b or qwen2.5:1.5b answers in about a second on a recent computer. An address on this computer (localhost or 127.0.0.1) keeps everything on this computer.</source>
        <translation>Tout serveur qui parle l’API de chat d’OpenAI : Ollama sur le port 11434, LM Studio sur 1234, llama.cpp sur 8080. Un modèle de 1 à 2 milliards de paramètres comme gemma3:1b ou qwen2.5:1.5b répond en une seconde environ sur un ordinateur récent. Une adresse sur cet ordinateur (localhost ou 127.0.0.1) garde tout sur cet ordinateur.</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>Sur le disque</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>Downloading %1… %2%</source>
        <translation>Téléchargement de %1… %2 %</translation>
    </message>
    <message>
        <source>The download happens once, from Hugging Face, into %1; after that nothing leaves this computer. Remove it and the space comes back.</source>
        <translation>Le téléchargement a lieu une fois, depuis Hugging Face, dans %1 ; ensuite, rien ne quitte cet ordinateur. Supprimez-le et l’espace est libéré.</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <source>Exact model ID from your API provider</source>
        <translation>ID exact du modèle chez votre fournisseur d’API</translation>
    </message>
    <message>
        <source>Leave blank to keep a saved key for this endpoint</source>
        <translation>Laissez vide pour garder une clé enregistrée pour ce point d’accès</translation>
    </message>
    <message>
        <source>Prompts, selected clipboard text and conversation context are sent to the provider you choose. API usage is billed by that provider; a consumer ChatGPT, Claude or Grok subscription may not include API access. Keys stay in the system keychain and are excluded from Pelko backups.</source>
        <translation>Les requêtes, le texte sélectionné du presse-papiers et le contexte de la conversation sont envoyés au fournisseur choisi. Ce fournisseur facture l’utilisation de l’API ; un abonnement grand public à ChatGPT, Claude ou Grok peut ne pas inclure l’accès à l’API. Les clés restent dans le trousseau du système et sont exclues des sauvegardes de Pelko.</translation>
    </message>
    <message>
        <source>Found on its own</source>
        <translation>Trouvé tout seul</translation>
    </message>
    <message>
        <source>Claude Code's default</source>
        <translation>Par défaut de Claude Code</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Uses the claude command that Claude Code installs, with the login and plan you already have; no API key. It runs without tools, so it can answer but cannot read or change files. A model alias such as sonnet or opus overrides the tool's default.</source>
        <translation>Utilise la commande claude qu’installe Claude Code, avec la connexion et l’offre que vous avez déjà ; pas de clé d’API. Elle s’exécute sans outils : elle peut répondre mais ne peut ni lire ni modifier de fichiers. Un alias de modèle comme sonnet ou opus remplace le modèle par défaut de l’outil.</translation>
    </message>
</context>
</TS>
