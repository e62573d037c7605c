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
    <name>tessaline::ContrastSample</name>
    <message>
        <source>Aa  The quick brown fox jumps</source>
        <translation>Aa  Portez ce vieux whisky au juge</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>tessaline::ContrastWindow</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texte normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texte normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA grand texte</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Non textuel</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Text and background</source>
        <translation>Texte et arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Swap text and background</source>
        <translation>Inverser le texte et l’arrière-plan</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Rapport de contraste&#xa0;:</translation>
    </message>
    <message>
        <source>APCA Lc, for information</source>
        <translation>APCA Lc, à titre indicatif</translation>
    </message>
    <message>
        <source>APCA Lc (for information):</source>
        <translation>APCA Lc (à titre indicatif)&#xa0;:</translation>
    </message>
    <message>
        <source>Against white</source>
        <translation>Face au blanc</translation>
    </message>
    <message>
        <source>Against white:</source>
        <translation>Face au blanc&#xa0;:</translation>
    </message>
    <message>
        <source>Against black</source>
        <translation>Face au noir</translation>
    </message>
    <message>
        <source>Against black:</source>
        <translation>Face au noir&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest AA</source>
        <translation>Couleur AA la plus proche</translation>
    </message>
    <message>
        <source>Use nearest AA</source>
        <translation>Utiliser la couleur AA la plus proche</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Nearest AAA</source>
        <translation>Couleur AAA la plus proche</translation>
    </message>
    <message>
        <source>Use nearest AAA</source>
        <translation>Utiliser la couleur AAA la plus proche</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>Utilis&amp;er</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1 (aperçu)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>None reaches %1:1</source>
        <translation>Aucune n’atteint %1:1</translation>
    </message>
    <message>
        <source>contrast %1 to 1, passes AA</source>
        <translation>contraste %1 pour 1, réussit AA</translation>
    </message>
    <message>
        <source>contrast %1 to 1, fails AA</source>
        <translation>contraste %1 pour 1, échoue AA</translation>
    </message>
    <message>
        <source>Copy &amp;Report</source>
        <translation>Copier le &amp;rapport</translation>
    </message>
    <message>
        <source>Check Contrast…</source>
        <translation>Vérifier le contraste…</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption</comment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>pass</source>
        <comment>in the report</comment>
        <translation>réussi</translation>
    </message>
    <message>
        <source>fail</source>
        <comment>in the report</comment>
        <translation>échoué</translation>
    </message>
    <message>
        <source>%1 on %2: %3, AA %4, AAA %5 (normal text); APCA Lc %6</source>
        <translation>%1 sur %2&#xa0;: %3, AA %4, AAA %5 (texte normal)&#xa0;; APCA Lc %6</translation>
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
    <name>tessaline::DisplayFailure</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A display&apos;s or platform&apos;s name in quotes, such as &quot;wayland-0&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the Wayland connection handed over in WAYLAND_SOCKET</source>
        <translation>la connexion Wayland transmise dans WAYLAND_SOCKET</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 is not set)</source>
        <translation>l’affichage Wayland %1 (%2 n’est pas défini)</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 and %3 are not set)</source>
        <translation>l’affichage Wayland %1 (%2 et %3 ne sont pas définis)</translation>
    </message>
    <message>
        <source>Wayland display %1</source>
        <translation>l’affichage Wayland %1</translation>
    </message>
    <message>
        <source>X display none (DISPLAY is not set)</source>
        <translation>l’affichage X (DISPLAY n’est pas défini)</translation>
    </message>
    <message>
        <source>X display %1</source>
        <translation>l’affichage X %1</translation>
    </message>
    <message>
        <source>the Qt platform %1</source>
        <translation>la plateforme Qt %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1: the picker needs a graphical session</source>
        <translation>%1&#xa0;: le sélecteur a besoin d’une session graphique</translation>
    </message>
    <message>
        <source>could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>impossible d’ouvrir un affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>Qt has no platform %1 (it has %2)</source>
        <translation>Qt n’a pas la plateforme %1 (il a %2)</translation>
    </message>
    <message>
        <source>could not start %1</source>
        <translation>impossible de démarrer %1</translation>
    </message>
    <message>
        <source>could not open %1</source>
        <translation>impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>could not open %1 with the Qt platform %2</source>
        <translation>impossible d’ouvrir %1 avec la plateforme Qt %2</translation>
    </message>
    <message>
        <source>%1 (Qt has no platform %2)</source>
        <translation>%1 (Qt n’a pas la plateforme %2)</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>l’affichage</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 n’a pas répondu en %2 secondes</translation>
    </message>
    <message>
        <source>%1 with the Qt platform %2 did not answer within %3 seconds</source>
        <translation>%1 n’a pas répondu en %3 secondes avec la plateforme Qt %2</translation>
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
    <name>tessaline::GdiPick</name>
    <message>
        <source>The screen cannot be read now, so no colour can be picked from it</source>
        <translation>L’écran ne peut pas être lu pour l’instant, aucune couleur ne peut donc y être prélevée</translation>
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
