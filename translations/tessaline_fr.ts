<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChannelFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur entière valide</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Tessaline Color Picker</source>
        <translation>Sélecteur de couleurs Tessaline</translation>
    </message>
    <message>
        <source>RGB Picker</source>
        <translation>Sélecteur RVB</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Dégradé de vert</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Dégradé de bleu</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Dégradé de rouge</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Red colour</source>
        <translation>Couleur rouge</translation>
    </message>
    <message>
        <source>Green colour</source>
        <translation>Couleur verte</translation>
    </message>
    <message>
        <source>Blue colour</source>
        <translation>Couleur bleue</translation>
    </message>
    <message>
        <source>Combined colour</source>
        <translation>Couleur composée</translation>
    </message>
    <message>
        <source>Windows Palette</source>
        <translation>Palette Windows</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Couleur choisie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Hex Value</source>
        <translation>Valeur hex</translation>
    </message>
</context>
<context>
    <name>colorFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur de couleur valide</translation>
    </message>
</context>
<context>
    <name>colorName</name>
    <message>
        <source>near %1</source>
        <translation>proche de %1</translation>
    </message>
</context>
<context>
    <name>tessaline::ColorTransfer</name>
    <message>
        <source>The clipboard holds no colour</source>
        <translation>Le presse-papiers ne contient aucune couleur</translation>
    </message>
</context>
<context>
    <name>tessaline::CommandLine</name>
    <message>
        <source>show this help and end</source>
        <translation>afficher cette aide et terminer</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>afficher la version et terminer</translation>
    </message>
    <message>
        <source>pick a colour from the screen, print it as #RRGGBB and end</source>
        <translation>prélever une couleur à l’écran, l’écrire en #RRGGBB et terminer</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>(%1 --help lists the options)</source>
        <translation>(%1 --help liste les options)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>the option %1 needs a value</source>
        <translation>l’option %1 demande une valeur</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Usage&#xa0;: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Compose a colour from its red, green and blue channels.</source>
        <translation>Composer une couleur à partir de ses canaux rouge, vert et bleu.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s options, with one dash or two:</source>
        <translation>Options de Qt, avec un tiret ou deux&#xa0;:</translation>
    </message>
    <message>
        <source>and on X11:</source>
        <translation>et sous X11&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tessaline::CopyAsMenu</name>
    <message>
        <source>Copy A&amp;s</source>
        <translation>Copier &amp;sous forme de</translation>
    </message>
</context>
<context>
    <name>tessaline::ErrorBox</name>
    <message>
        <source>%1 of the message&apos;s %2 characters are left out here.</source>
        <translation>%1 des %2 caractères du message sont omis ici.</translation>
    </message>
</context>
<context>
    <name>tessaline::HexLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>tessaline::Loupe</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
</context>
<context>
    <name>tessaline::PickAction</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
</context>
<context>
    <name>tessaline::PlatformStart</name>
    <message>
        <source>the screen has %1 bits a pixel; the picker needs a screen of %2 bits or more (thousands of colours)</source>
        <translation>l’écran a %1 bits par pixel&#xa0;; le sélecteur demande un écran de %2 bits ou plus (des milliers de couleurs)</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels go through a colour map (its visual is %1); the picker needs a TrueColor screen</source>
        <translation>les pixels de l’écran passent par une table de couleurs (son visuel est %1)&#xa0;; le sélecteur demande un écran TrueColor</translation>
    </message>
</context>
<context>
    <name>tessaline::PortalPick</name>
    <message>
        <source>The desktop portal ended before it picked a colour from the screen</source>
        <translation>Le portail du bureau s’est arrêté avant d’avoir prélevé une couleur à l’écran</translation>
    </message>
    <message>
        <source>The desktop could not pick a colour from the screen</source>
        <translation>Le bureau n’a pas pu prélever de couleur à l’écran</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to pick a colour from the screen</source>
        <translation>Le bureau n’a pas répondu à la demande de prélever une couleur à l’écran</translation>
    </message>
</context>
<context>
    <name>tessaline::ScreenPick</name>
    <message>
        <source>This desktop offers no colour picking from the screen</source>
        <translation>Ce bureau ne permet pas de prélever une couleur à l’écran</translation>
    </message>
</context>
<context>
    <name>tessaline::SwatchEdit</name>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
</context>
<context>
    <name>tessaline::X11Pick</name>
    <message>
        <source>Another program is holding the mouse or the keyboard, so no colour can be picked from the screen now</source>
        <translation>Un autre programme retient la souris ou le clavier&#xa0;: aucune couleur ne peut être prélevée à l’écran pour l’instant</translation>
    </message>
</context>
</TS>
