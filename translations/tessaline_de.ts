<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChannelFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Tessaline Color Picker</source>
        <translation>Tessaline Farbwähler</translation>
    </message>
    <message>
        <source>RGB Picker</source>
        <translation>RGB-Auswahl</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Grünverlauf</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Blauverlauf</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Rotverlauf</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Red colour</source>
        <translation>Rotfarbe</translation>
    </message>
    <message>
        <source>Green colour</source>
        <translation>Grünfarbe</translation>
    </message>
    <message>
        <source>Blue colour</source>
        <translation>Blaufarbe</translation>
    </message>
    <message>
        <source>Combined colour</source>
        <translation>Gemischte Farbe</translation>
    </message>
    <message>
        <source>Windows Palette</source>
        <translation>Windows-Palette</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Gewählte Farbe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Hex Value</source>
        <translation>Hexwert</translation>
    </message>
</context>
<context>
    <name>colorFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>„%1“ ist kein gültiger Farbwert</translation>
    </message>
</context>
<context>
    <name>colorName</name>
    <message>
        <source>near %1</source>
        <translation>nahe %1</translation>
    </message>
</context>
<context>
    <name>tessaline::ColorTransfer</name>
    <message>
        <source>The clipboard holds no colour</source>
        <translation>Die Zwischenablage enthält keine Farbe</translation>
    </message>
</context>
<context>
    <name>tessaline::CommandLine</name>
    <message>
        <source>show this help and end</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>pick a colour from the screen, print it as #RRGGBB and end</source>
        <translation>eine Farbe vom Bildschirm aufnehmen, als #RRGGBB ausgeben und beenden</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>(%1 --help lists the options)</source>
        <translation>(%1 --help zeigt die Optionen)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>the option %1 needs a value</source>
        <translation>die Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>Compose a colour from its red, green and blue channels.</source>
        <translation>Eine Farbe aus ihrem Rot-, Grün- und Blauanteil zusammenstellen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s options, with one dash or two:</source>
        <translation>Die Optionen von Qt, mit einem oder zwei Bindestrichen:</translation>
    </message>
    <message>
        <source>and on X11:</source>
        <translation>und unter X11:</translation>
    </message>
</context>
<context>
    <name>tessaline::ContrastSample</name>
    <message>
        <source>Aa  The quick brown fox jumps</source>
        <translation>Aa  Zwölf Boxkämpfer jagen Viktor</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Textprobe</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
</context>
<context>
    <name>tessaline::ContrastWindow</name>
    <message>
        <source>AA normal text</source>
        <translation>AA normaler Text</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA großer Text</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA normaler Text</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA großer Text</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>Nicht-Text</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Text and background</source>
        <translation>Text und Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>Swap text and background</source>
        <translation>Text und Hintergrund tauschen</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Kontrastverhältnis:</translation>
    </message>
    <message>
        <source>APCA Lc, for information</source>
        <translation>APCA Lc, zur Information</translation>
    </message>
    <message>
        <source>APCA Lc (for information):</source>
        <translation>APCA Lc (zur Information):</translation>
    </message>
    <message>
        <source>Against white</source>
        <translation>Gegen Weiß</translation>
    </message>
    <message>
        <source>Against white:</source>
        <translation>Gegen Weiß:</translation>
    </message>
    <message>
        <source>Against black</source>
        <translation>Gegen Schwarz</translation>
    </message>
    <message>
        <source>Against black:</source>
        <translation>Gegen Schwarz:</translation>
    </message>
    <message>
        <source>Nearest AA</source>
        <translation>Nächste AA-Farbe</translation>
    </message>
    <message>
        <source>Use nearest AA</source>
        <translation>Nächste AA-Farbe übernehmen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Nearest AAA</source>
        <translation>Nächste AAA-Farbe</translation>
    </message>
    <message>
        <source>Use nearest AAA</source>
        <translation>Nächste AAA-Farbe übernehmen</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>Überneh&amp;men</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1 (Farbfeld)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>None reaches %1:1</source>
        <translation>Keine erreicht %1:1</translation>
    </message>
    <message>
        <source>contrast %1 to 1, passes AA</source>
        <translation>Kontrast %1 zu 1, besteht AA</translation>
    </message>
    <message>
        <source>contrast %1 to 1, fails AA</source>
        <translation>Kontrast %1 zu 1, besteht AA nicht</translation>
    </message>
    <message>
        <source>Copy &amp;Report</source>
        <translation>Bericht &amp;kopieren</translation>
    </message>
    <message>
        <source>Check Contrast…</source>
        <translation>Kontrast prüfen…</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>pass</source>
        <comment>in the report</comment>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>fail</source>
        <comment>in the report</comment>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>%1 on %2: %3, AA %4, AAA %5 (normal text); APCA Lc %6</source>
        <translation>%1 auf %2: %3, AA %4, AAA %5 (normaler Text); APCA Lc %6</translation>
    </message>
</context>
<context>
    <name>tessaline::CopyAsMenu</name>
    <message>
        <source>Copy A&amp;s</source>
        <translation>Kopieren &amp;als</translation>
    </message>
</context>
<context>
    <name>tessaline::DisplayFailure</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A display&apos;s or platform&apos;s name in quotes, such as &quot;wayland-0&quot;.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the Wayland connection handed over in WAYLAND_SOCKET</source>
        <translation>die in WAYLAND_SOCKET übergebene Wayland-Verbindung</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 is not set)</source>
        <translation>das Wayland-Display %1 (%2 ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 and %3 are not set)</source>
        <translation>das Wayland-Display %1 (%2 und %3 sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>Wayland display %1</source>
        <translation>das Wayland-Display %1</translation>
    </message>
    <message>
        <source>X display none (DISPLAY is not set)</source>
        <translation>das X-Display (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>X display %1</source>
        <translation>das X-Display %1</translation>
    </message>
    <message>
        <source>the Qt platform %1</source>
        <translation>die Qt-Plattform %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1: the picker needs a graphical session</source>
        <translation>%1: der Farbwähler braucht eine grafische Sitzung</translation>
    </message>
    <message>
        <source>could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>konnte kein Display öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>Qt has no platform %1 (it has %2)</source>
        <translation>Qt hat keine Plattform %1 (es hat %2)</translation>
    </message>
    <message>
        <source>could not start %1</source>
        <translation>konnte %1 nicht starten</translation>
    </message>
    <message>
        <source>could not open %1</source>
        <translation>konnte %1 nicht öffnen</translation>
    </message>
    <message>
        <source>could not open %1 with the Qt platform %2</source>
        <translation>konnte %1 mit der Qt-Plattform %2 nicht öffnen</translation>
    </message>
    <message>
        <source>%1 (Qt has no platform %2)</source>
        <translation>%1 (Qt hat keine Plattform %2)</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>das Display</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 hat nicht binnen %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>%1 with the Qt platform %2 did not answer within %3 seconds</source>
        <translation>%1 hat mit der Qt-Plattform %2 nicht binnen %3 Sekunden geantwortet</translation>
    </message>
</context>
<context>
    <name>tessaline::ErrorBox</name>
    <message>
        <source>%1 of the message&apos;s %2 characters are left out here.</source>
        <translation>Hier sind %1 der %2 Zeichen der Meldung ausgelassen.</translation>
    </message>
</context>
<context>
    <name>tessaline::GdiPick</name>
    <message>
        <source>The screen cannot be read now, so no colour can be picked from it</source>
        <translation>Der Bildschirm kann gerade nicht gelesen werden, daher kann keine Farbe von ihm aufgenommen werden</translation>
    </message>
</context>
<context>
    <name>tessaline::HexLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>tessaline::Loupe</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>tessaline::PickAction</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>tessaline::PlatformStart</name>
    <message>
        <source>the screen has %1 bits a pixel; the picker needs a screen of %2 bits or more (thousands of colours)</source>
        <translation>der Bildschirm hat %1 Bit je Pixel; der Farbwähler braucht einen Bildschirm mit %2 Bit oder mehr (Tausende Farben)</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels go through a colour map (its visual is %1); the picker needs a TrueColor screen</source>
        <translation>die Pixel des Bildschirms gehen durch eine Farbtabelle (sein Visual ist %1); der Farbwähler braucht einen TrueColor-Bildschirm</translation>
    </message>
</context>
<context>
    <name>tessaline::PortalPick</name>
    <message>
        <source>The desktop portal ended before it picked a colour from the screen</source>
        <translation>Das Desktop-Portal wurde beendet, bevor es eine Farbe vom Bildschirm aufgenommen hat</translation>
    </message>
    <message>
        <source>The desktop could not pick a colour from the screen</source>
        <translation>Die Arbeitsumgebung konnte keine Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to pick a colour from the screen</source>
        <translation>Die Arbeitsumgebung hat auf die Bitte, eine Farbe vom Bildschirm aufzunehmen, nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>tessaline::ScreenPick</name>
    <message>
        <source>This desktop offers no colour picking from the screen</source>
        <translation>Diese Arbeitsumgebung bietet keine Farbaufnahme vom Bildschirm</translation>
    </message>
</context>
<context>
    <name>tessaline::SwatchEdit</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
</context>
<context>
    <name>tessaline::X11Pick</name>
    <message>
        <source>Another program is holding the mouse or the keyboard, so no colour can be picked from the screen now</source>
        <translation>Ein anderes Programm hält Maus oder Tastatur fest, daher kann gerade keine Farbe vom Bildschirm aufgenommen werden</translation>
    </message>
</context>
</TS>
