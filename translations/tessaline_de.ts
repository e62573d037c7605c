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
    <name>tessaline::CopyAsMenu</name>
    <message>
        <source>Copy A&amp;s</source>
        <translation>Kopieren &amp;als</translation>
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
