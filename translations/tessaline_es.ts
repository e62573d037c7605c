<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChannelFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Tessaline Color Picker</source>
        <translation>Selector de color Tessaline</translation>
    </message>
    <message>
        <source>RGB Picker</source>
        <translation>Selector RGB</translation>
    </message>
    <message>
        <source>Green gradient</source>
        <translation>Degradado verde</translation>
    </message>
    <message>
        <source>Blue gradient</source>
        <translation>Degradado azul</translation>
    </message>
    <message>
        <source>Red gradient</source>
        <translation>Degradado rojo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor de rojo</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor de verde</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor de azul</translation>
    </message>
    <message>
        <source>Red colour</source>
        <translation>Color rojo</translation>
    </message>
    <message>
        <source>Green colour</source>
        <translation>Color verde</translation>
    </message>
    <message>
        <source>Blue colour</source>
        <translation>Color azul</translation>
    </message>
    <message>
        <source>Combined colour</source>
        <translation>Color combinado</translation>
    </message>
    <message>
        <source>Windows Palette</source>
        <translation>Paleta de Windows</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <translation>Color elegido</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Hex Value</source>
        <translation>Valor hex</translation>
    </message>
</context>
<context>
    <name>colorFromText</name>
    <message>
        <source>&apos;%1&apos; is not a valid colour value</source>
        <translation>«%1» no es un valor de color válido</translation>
    </message>
</context>
<context>
    <name>colorName</name>
    <message>
        <source>near %1</source>
        <translation>cerca de %1</translation>
    </message>
</context>
<context>
    <name>tessaline::ColorTransfer</name>
    <message>
        <source>The clipboard holds no colour</source>
        <translation>El portapapeles no contiene ningún color</translation>
    </message>
</context>
<context>
    <name>tessaline::CommandLine</name>
    <message>
        <source>show this help and end</source>
        <translation>mostrar esta ayuda y terminar</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>mostrar la versión y terminar</translation>
    </message>
    <message>
        <source>pick a colour from the screen, print it as #RRGGBB and end</source>
        <translation>tomar un color de la pantalla, escribirlo como #RRGGBB y terminar</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>(%1 --help lists the options)</source>
        <translation>(%1 --help muestra las opciones)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>the option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Uso: %1 [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Compose a colour from its red, green and blue channels.</source>
        <translation>Componer un color a partir de sus canales rojo, verde y azul.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s options, with one dash or two:</source>
        <translation>Opciones de Qt, con uno o dos guiones:</translation>
    </message>
    <message>
        <source>and on X11:</source>
        <translation>y en X11:</translation>
    </message>
</context>
<context>
    <name>tessaline::CopyAsMenu</name>
    <message>
        <source>Copy A&amp;s</source>
        <translation>Copiar &amp;como</translation>
    </message>
</context>
<context>
    <name>tessaline::ErrorBox</name>
    <message>
        <source>%1 of the message&apos;s %2 characters are left out here.</source>
        <translation>Aquí se omiten %1 de los %2 caracteres del mensaje.</translation>
    </message>
</context>
<context>
    <name>tessaline::HexLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>tessaline::Loupe</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
</context>
<context>
    <name>tessaline::PickAction</name>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
</context>
<context>
    <name>tessaline::PlatformStart</name>
    <message>
        <source>the screen has %1 bits a pixel; the picker needs a screen of %2 bits or more (thousands of colours)</source>
        <translation>la pantalla tiene %1 bits por píxel; el selector necesita una pantalla de %2 bits o más (miles de colores)</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels go through a colour map (its visual is %1); the picker needs a TrueColor screen</source>
        <translation>los píxeles de la pantalla pasan por un mapa de colores (su visual es %1); el selector necesita una pantalla TrueColor</translation>
    </message>
</context>
<context>
    <name>tessaline::PortalPick</name>
    <message>
        <source>The desktop portal ended before it picked a colour from the screen</source>
        <translation>El portal del escritorio terminó antes de tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>The desktop could not pick a colour from the screen</source>
        <translation>El escritorio no pudo tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to pick a colour from the screen</source>
        <translation>El escritorio no respondió a la petición de tomar un color de la pantalla</translation>
    </message>
</context>
<context>
    <name>tessaline::ScreenPick</name>
    <message>
        <source>This desktop offers no colour picking from the screen</source>
        <translation>Este escritorio no permite tomar colores de la pantalla</translation>
    </message>
</context>
<context>
    <name>tessaline::SwatchEdit</name>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
</context>
<context>
    <name>tessaline::X11Pick</name>
    <message>
        <source>Another program is holding the mouse or the keyboard, so no colour can be picked from the screen now</source>
        <translation>Otro programa retiene el ratón o el teclado, así que ahora no se puede tomar ningún color de la pantalla</translation>
    </message>
</context>
</TS>
