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
    <name>tessaline::ContrastSample</name>
    <message>
        <source>Aa  The quick brown fox jumps</source>
        <translation>Aa  El veloz murciélago hindú</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
</context>
<context>
    <name>tessaline::ContrastWindow</name>
    <message>
        <source>AA normal text</source>
        <translation>AA texto normal</translation>
    </message>
    <message>
        <source>AA large text</source>
        <translation>AA texto grande</translation>
    </message>
    <message>
        <source>AAA normal text</source>
        <translation>AAA texto normal</translation>
    </message>
    <message>
        <source>AAA large text</source>
        <translation>AAA texto grande</translation>
    </message>
    <message>
        <source>Non-text</source>
        <translation>No textual</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Text and background</source>
        <translation>Texto y fondo</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>Swap text and background</source>
        <translation>Intercambiar el texto y el fondo</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Relación de contraste</translation>
    </message>
    <message>
        <source>Contrast ratio:</source>
        <translation>Relación de contraste:</translation>
    </message>
    <message>
        <source>APCA Lc, for information</source>
        <translation>APCA Lc, a título informativo</translation>
    </message>
    <message>
        <source>APCA Lc (for information):</source>
        <translation>APCA Lc (informativo):</translation>
    </message>
    <message>
        <source>Against white</source>
        <translation>Frente al blanco</translation>
    </message>
    <message>
        <source>Against white:</source>
        <translation>Frente al blanco:</translation>
    </message>
    <message>
        <source>Against black</source>
        <translation>Frente al negro</translation>
    </message>
    <message>
        <source>Against black:</source>
        <translation>Frente al negro:</translation>
    </message>
    <message>
        <source>Nearest AA</source>
        <translation>Color AA más cercano</translation>
    </message>
    <message>
        <source>Use nearest AA</source>
        <translation>Usar el color AA más cercano</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Nearest AAA</source>
        <translation>Color AAA más cercano</translation>
    </message>
    <message>
        <source>Use nearest AAA</source>
        <translation>Usar el color AAA más cercano</translation>
    </message>
    <message>
        <source>Us&amp;e</source>
        <translation>Usa&amp;r</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1 (muestra)</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>None reaches %1:1</source>
        <translation>Ninguno alcanza %1:1</translation>
    </message>
    <message>
        <source>contrast %1 to 1, passes AA</source>
        <translation>contraste %1 a 1, cumple AA</translation>
    </message>
    <message>
        <source>contrast %1 to 1, fails AA</source>
        <translation>contraste %1 a 1, no cumple AA</translation>
    </message>
    <message>
        <source>Copy &amp;Report</source>
        <translation>Copiar el &amp;informe</translation>
    </message>
    <message>
        <source>Check Contrast…</source>
        <translation>Comprobar el contraste…</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a caption</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>pass</source>
        <comment>in the report</comment>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fail</source>
        <comment>in the report</comment>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>%1 on %2: %3, AA %4, AAA %5 (normal text); APCA Lc %6</source>
        <translation>%1 sobre %2: %3, AA %4, AAA %5 (texto normal); APCA Lc %6</translation>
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
    <name>tessaline::DisplayFailure</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A display&apos;s or platform&apos;s name in quotes, such as &quot;wayland-0&quot;.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>the Wayland connection handed over in WAYLAND_SOCKET</source>
        <translation>la conexión Wayland entregada en WAYLAND_SOCKET</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 is not set)</source>
        <translation>la pantalla Wayland %1 (no se ha definido %2)</translation>
    </message>
    <message>
        <source>Wayland display %1 (%2 and %3 are not set)</source>
        <translation>la pantalla Wayland %1 (no se han definido %2 ni %3)</translation>
    </message>
    <message>
        <source>Wayland display %1</source>
        <translation>la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>X display none (DISPLAY is not set)</source>
        <translation>la pantalla X (no se ha definido DISPLAY)</translation>
    </message>
    <message>
        <source>X display %1</source>
        <translation>la pantalla X %1</translation>
    </message>
    <message>
        <source>the Qt platform %1</source>
        <translation>la plataforma Qt %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1: the picker needs a graphical session</source>
        <translation>%1: el selector necesita una sesión gráfica</translation>
    </message>
    <message>
        <source>could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>no se pudo abrir ninguna pantalla (no se ha definido ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Qt has no platform %1 (it has %2)</source>
        <translation>Qt no tiene la plataforma %1 (tiene %2)</translation>
    </message>
    <message>
        <source>could not start %1</source>
        <translation>no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>could not open %1</source>
        <translation>no se pudo abrir %1</translation>
    </message>
    <message>
        <source>could not open %1 with the Qt platform %2</source>
        <translation>no se pudo abrir %1 con la plataforma Qt %2</translation>
    </message>
    <message>
        <source>%1 (Qt has no platform %2)</source>
        <translation>%1 (Qt no tiene la plataforma %2)</translation>
    </message>
    <message>
        <source>the display</source>
        <translation>la pantalla</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 no respondió en %2 segundos</translation>
    </message>
    <message>
        <source>%1 with the Qt platform %2 did not answer within %3 seconds</source>
        <translation>%1 no respondió en %3 segundos con la plataforma Qt %2</translation>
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
    <name>tessaline::GdiPick</name>
    <message>
        <source>The screen cannot be read now, so no colour can be picked from it</source>
        <translation>La pantalla no se puede leer ahora, así que no se puede tomar ningún color de ella</translation>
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
