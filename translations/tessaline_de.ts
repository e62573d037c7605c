<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChannelFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Tessaline Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>colorFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>colorName</name>
    <message>
        <source>near %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::ColorTransfer</name>
    <message>
        <source>The clipboard holds no colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::CommandLine</name>
    <message>
        <source>show this help and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pick a colour from the screen, print it as #RRGGBB and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 --help lists the options)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the option %1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compose a colour from its red, green and blue channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s options, with one dash or two:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and on X11:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::CopyAsMenu</name>
    <message>
        <source>Copy A&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::ErrorBox</name>
    <message>
        <source>%1 of the message&apos;s %2 characters are left out here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::HexLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::Loupe</name>
    <message>
        <source>Pick from Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::PickAction</name>
    <message>
        <source>Pick from Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::PortalPick</name>
    <message>
        <source>The desktop could not pick a colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop did not answer the request to pick a colour from the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::ScreenPick</name>
    <message>
        <source>This desktop offers no colour picking from the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::SwatchEdit</name>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessaline::X11Pick</name>
    <message>
        <source>Another program is holding the mouse or the keyboard, so no colour can be picked from the screen now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
