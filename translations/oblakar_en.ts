<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Jazyk</name>
    <message>
        <source>u volby --jazyk chybí jazyk (cs nebo en)</source>
        <translation>option --jazyk needs a language (cs or en)</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ volby --jazyk (platí cs nebo en)</source>
        <translation>unknown language “%1” for option --jazyk (use cs or en)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sou&amp;bor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ná&amp;pověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O p&amp;rogramu</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>O programu Oblakar</source>
        <translation>About Oblakar</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Oblakar %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Simulátor svislého letu vodíkového balónu.&lt;/p&gt;&lt;p&gt;Šířeno podle licence GNU GPL verze 3 nebo pozdější.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Oblakar %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A simulator of the vertical flight of a hydrogen balloon.&lt;/p&gt;&lt;p&gt;Distributed under the GNU GPL, version 3 or later.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hmotnost odhazované zátěže:</source>
        <translation>Ballast mass to drop:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>&amp;Odhoď zátěž</source>
        <translation>&amp;Drop ballast</translation>
    </message>
    <message>
        <source>Zbylá zátěž:</source>
        <translation>Ballast left:</translation>
    </message>
    <message>
        <source>Časový interval řešení</source>
        <translation>Solver time step</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Objem vypouštěného vodíku:</source>
        <translation>Gas volume to release:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>&amp;Vypusť vodík</source>
        <translation>&amp;Release gas</translation>
    </message>
    <message>
        <source>Zobrazovat hodnoty po</source>
        <translation>Show values every</translation>
    </message>
    <message>
        <source>intervalech</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>S&amp;TOP</source>
        <translation>S&amp;TOP</translation>
    </message>
    <message>
        <source>&amp;Další hodnota</source>
        <translation>&amp;Next value</translation>
    </message>
    <message>
        <source>&amp;Nový let</source>
        <translation>Ne&amp;w flight</translation>
    </message>
    <message>
        <source>Zobrazovat všechny hodnoty</source>
        <translation>Show every value</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Zrychlení</source>
        <translation>Accel.</translation>
    </message>
    <message>
        <source>Objem</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Teplota</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Parametry balónu</source>
        <translation>Balloon parameters</translation>
    </message>
    <message>
        <source>Objem balónu</source>
        <translation>Balloon volume</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Maximální objem</source>
        <translation>Maximum volume</translation>
    </message>
    <message>
        <source>Hmotnost (bez vodíku)</source>
        <translation>Mass (no hydrogen)</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Atmosferický tlak</source>
        <translation>Ground air pressure</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
</context>
<context>
    <name>TGraf</name>
    <message>
        <source> km</source>
        <translation> km</translation>
    </message>
    <message>
        <source> m/s</source>
        <translation> m/s</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>t / s</source>
        <translation>t / s</translation>
    </message>
    <message>
        <source>Balón je zcela vypuštěn!</source>
        <translation>Balloon fully deflated!</translation>
    </message>
    <message>
        <source>Hmotnost klesla na 0!</source>
        <translation>Mass has dropped to 0!</translation>
    </message>
    <message>
        <source>Chyba výpočtu: let byl ukončen!</source>
        <translation>Calculation error: flight ended!</translation>
    </message>
</context>
<context>
    <name>TSouborLetu</name>
    <message>
        <source>Soubor není let Oblakaře.</source>
        <translation>The file is not an Oblakar flight.</translation>
    </message>
    <message>
        <source>Soubor není let Oblakaře: jeho text není v kódování UTF-8.</source>
        <translation>The file is not an Oblakar flight: its text is not in the UTF-8 encoding.</translation>
    </message>
    <message>
        <source>Soubor je prázdný.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Soubor je příliš velký (%1 MB), let Oblakaře má nejvýše %2 MB.</source>
        <translation>The file is too large (%1 MB); an Oblakar flight has at most %2 MB.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: jeho text je neúplný nebo chybně zapsaný (chyba u znaku %1).</source>
        <translation>The file is damaged: its text is incomplete or malformed (error at character %1).</translation>
    </message>
    <message>
        <source>Soubor je z novější verze Oblakaře (verze %1). Tento program umí verzi %2.</source>
        <translation>The file is from a newer version of Oblakar (version %1). This program reads version %2.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: neznámá verze %1.</source>
        <translation>The file is damaged: unknown version %1.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: chybí údaj „%1“.</source>
        <translation>The file is damaged: the entry “%1” is missing.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má být celé číslo od %2 do %3.</source>
        <translation>The file is damaged: the entry “%1” must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „verze“ má být celé číslo.</source>
        <translation>The file is damaged: the entry “verze” must be a whole number.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má být číslo od 0 do 1 zapsané v uvozovkách.</source>
        <translation>The file is damaged: the entry “%1” must be a number from 0 to 1 written in quotes.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má být skupina údajů.</source>
        <translation>The file is damaged: the entry “%1” must be a group of entries.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má být seznam zásahů.</source>
        <translation>The file is damaged: the entry “%1” must be a list of interventions.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: má %1 zásahů, let jich může mít nejvýše %2.</source>
        <translation>The file is damaged: it has %1 interventions; a flight can have at most %2.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 nemá tvar zásahu.</source>
        <translation>The file is damaged: intervention no. %1 is not an intervention.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásahu č. %1 chybí údaj „%2“.</source>
        <translation>The file is damaged: intervention no. %1 lacks the entry “%2”.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 má neznámý druh (známé jsou „odhod“, „vypusteni“ a „zmenaIntervalu“).</source>
        <translation>The file is damaged: intervention no. %1 is of an unknown kind (the known ones are “odhod”, “vypusteni” and “zmenaIntervalu”).</translation>
    </message>
    <message>
        <source>Soubor je poškozený: krok zásahu č. %1 má být celé číslo od 0 do počtu kroků letu (%2).</source>
        <translation>The file is damaged: the step of intervention no. %1 must be a whole number from 0 to the flight&apos;s number of steps (%2).</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 je z kroku %2, dřívějšího než zásah před ním (krok %3).</source>
        <translation>The file is damaged: intervention no. %1 is at step %2, earlier than the intervention before it (step %3).</translation>
    </message>
    <message>
        <source>Soubor je poškozený: množství zásahu č. %1 má být konečné číslo zapsané v uvozovkách.</source>
        <translation>The file is damaged: the amount of intervention no. %1 must be a finite number written in quotes.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 vypouští podíl %2, povolený je 0 až 1.</source>
        <translation>The file is damaged: intervention no. %1 takes a share of %2; 0 to 1 is allowed.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 mění interval na %2 ms, povolený je celý počet od 10 do 200 ms.</source>
        <translation>The file is damaged: intervention no. %1 sets the time step to %2 ms; a whole number from 10 to 200 ms is allowed.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: zásah č. %1 je z kroku %2, ale let skončil už po kroku %3.</source>
        <translation>The file is damaged: intervention no. %1 is at step %2, but the flight ended after step %3.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: let skončil v kroku %1, ale soubor uvádí počet kroků %2.</source>
        <translation>The file is damaged: the flight ended at step %1, but the file gives %2 steps.</translation>
    </message>
    <message>
        <source>Soubor „%1“ neexistuje.</source>
        <translation>The file “%1” does not exist.</translation>
    </message>
    <message>
        <source>„%1“ je složka, ne soubor s letem.</source>
        <translation>“%1” is a folder, not a flight file.</translation>
    </message>
    <message>
        <source>„%1“ není obyčejný soubor, nejde z něj číst let.</source>
        <translation>“%1” is not a regular file; no flight can be read from it.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nejde otevřít: chybí oprávnění ke čtení.</source>
        <translation>The file “%1” cannot be opened: no permission to read it.</translation>
    </message>
    <message>
        <source>Soubor „%1“ se nepodařilo přečíst.</source>
        <translation>The file “%1” could not be read.</translation>
    </message>
    <message>
        <source>Let nejde uložit do „%1“: je to složka.</source>
        <translation>The flight cannot be saved to “%1”: it is a folder.</translation>
    </message>
    <message>
        <source>Let nejde uložit do „%1“: není to obyčejný soubor.</source>
        <translation>The flight cannot be saved to “%1”: it is not a regular file.</translation>
    </message>
    <message>
        <source>Let nejde uložit do „%1“: do této složky nebo souboru nejde zapisovat.</source>
        <translation>The flight cannot be saved to “%1”: this folder or file is not writable.</translation>
    </message>
    <message>
        <source>Let se nepodařilo uložit do „%1“, disk je možná plný.</source>
        <translation>The flight could not be saved to “%1”; the disk may be full.</translation>
    </message>
    <message>
        <source>Dřívější soubor zůstal beze změny.</source>
        <translation>The earlier file is unchanged.</translation>
    </message>
</context>
</TS>
