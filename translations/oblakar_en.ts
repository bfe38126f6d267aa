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
    <name>Meritko</name>
    <message>
        <source>%1 neudává měřítko od %2 do %3, okno se ukáže bez této proměnné</source>
        <translation>%1 is no scale from %2 to %3; the window is shown without this variable</translation>
    </message>
</context>
<context>
    <name>OModelu</name>
    <message>
        <source>&lt;h2&gt;Model letu balónu&lt;/h2&gt;&lt;p&gt;Program počítá svislý let balónu naplněného vodíkem. Balón se pohybuje jen nahoru a dolů a působí na něj tři síly: vztlak vzduchu, odpor vzduchu a tíha. Z nich program určí zrychlení a pohyb počítá po malých časových krocích Δt (pole „Časový interval řešení“, výchozí 100 ms = 0.1 s).&lt;/p&gt;</source>
        <translation>&lt;h2&gt;The model of the balloon&apos;s flight&lt;/h2&gt;&lt;p&gt;The program computes the vertical flight of a balloon filled with hydrogen. The balloon moves only up and down, and three forces act on it: the buoyancy of the air, the drag of the air and its weight. From them the program finds the acceleration, and it computes the motion in small time steps Δt (the field “Solver time step”, 100 ms = 0.1 s by default).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;1. Atmosféra&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Tlak&lt;/b&gt; vzduchu klesá s výškou h exponenciálně:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;p(h) = p&lt;sub&gt;0&lt;/sub&gt; · e&lt;sup&gt;−h / 7200 m&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;kde p&lt;sub&gt;0&lt;/sub&gt; je tlak u země („Atmosferický tlak“ v parametrech balónu, výchozí 100000 Pa). Na každých 7200 m výšky klesne tlak e-krát, tedy asi na 37 %.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Teplota&lt;/b&gt; vzduchu T(h) je dána ve třech pásmech (h v metrech, T v kelvinech):&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;h &amp;lt; 12000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 293 − 80 · h / 12000&lt;/i&gt;&lt;/td&gt;&lt;td&gt;od 20 °C u země klesá o 6.67 K na kilometr&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;12000 m ≤ h ≤ 23000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 213&lt;/i&gt;&lt;/td&gt;&lt;td&gt;stálých −60 °C&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;h &amp;gt; 23000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 213.16 + 60 · (h − 23000) / 20000&lt;/i&gt;&lt;/td&gt;&lt;td&gt;roste o 3 K na kilometr&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Ve 23 km je tak malý skok o 0.16 K. Údaj „Teplota“ ukazuje T − 273 ve °C.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hustota&lt;/b&gt; vzduchu plyne ze stavové rovnice ideálního plynu:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;ρ = p · M / (R · T)&lt;/p&gt;&lt;p&gt;s molární hmotností vzduchu M = 29 g/mol = 0.029 kg/mol a molární plynovou konstantou R = 8.3143 J/(mol·K). U země při 20 °C a 100000 Pa vychází ρ ≈ 1.19 kg/m&lt;sup&gt;3&lt;/sup&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;1. The atmosphere&lt;/h3&gt;&lt;p&gt;The air &lt;b&gt;pressure&lt;/b&gt; falls exponentially with the altitude h:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;p(h) = p&lt;sub&gt;0&lt;/sub&gt; · e&lt;sup&gt;−h / 7200 m&lt;/sup&gt;&lt;/p&gt;&lt;p&gt;where p&lt;sub&gt;0&lt;/sub&gt; is the pressure at the ground (“Ground air pressure” among the balloon&apos;s parameters, 100000 Pa by default). Every 7200 m of altitude the pressure falls by a factor of e, to about 37 %.&lt;/p&gt;&lt;p&gt;The air &lt;b&gt;temperature&lt;/b&gt; T(h) is given in three bands (h in metres, T in kelvins):&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;h &amp;lt; 12000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 293 − 80 · h / 12000&lt;/i&gt;&lt;/td&gt;&lt;td&gt;from 20 °C at the ground it falls by 6.67 K per kilometre&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;12000 m ≤ h ≤ 23000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 213&lt;/i&gt;&lt;/td&gt;&lt;td&gt;a steady −60 °C&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;h &amp;gt; 23000 m&lt;/td&gt;&lt;td&gt;&lt;i&gt;T = 213.16 + 60 · (h − 23000) / 20000&lt;/i&gt;&lt;/td&gt;&lt;td&gt;rises by 3 K per kilometre&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;At 23 km there is thus a small jump of 0.16 K. The read-out “Temp.” shows T − 273 in °C.&lt;/p&gt;&lt;p&gt;The air &lt;b&gt;density&lt;/b&gt; follows from the equation of state of an ideal gas:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;ρ = p · M / (R · T)&lt;/p&gt;&lt;p&gt;with the molar mass of air M = 29 g/mol = 0.029 kg/mol and the molar gas constant R = 8.3143 J/(mol·K). At the ground, at 20 °C and 100000 Pa, this gives ρ ≈ 1.19 kg/m&lt;sup&gt;3&lt;/sup&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;2. Síly a zrychlení&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Vztlak&lt;/b&gt; (Archimédův zákon) je tíha vzduchu, který balón vytlačí: &lt;i&gt;F&lt;sub&gt;vz&lt;/sub&gt; = ρ · V · g&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Odpor vzduchu&lt;/b&gt; roste s druhou mocninou rychlosti a míří vždy proti pohybu: &lt;i&gt;F&lt;sub&gt;o&lt;/sub&gt; = ½ · C&lt;sub&gt;x&lt;/sub&gt; · ρ · A · v&lt;sup&gt;2&lt;/sup&gt;&lt;/i&gt;, se součinitelem odporu C&lt;sub&gt;x&lt;/sub&gt; = 0.37.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Průřez&lt;/b&gt; balónu roste s objemem: &lt;i&gt;A = (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;&lt;/i&gt; (A v m&lt;sup&gt;2&lt;/sup&gt;, V v m&lt;sup&gt;3&lt;/sup&gt;), tedy úměrně V&lt;sup&gt;2/3&lt;/sup&gt;, jako u tělesa, které se nafukuje a nemění tvar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tíha&lt;/b&gt; je &lt;i&gt;G = m · g&lt;/i&gt;, s tíhovým zrychlením g = 9.81 m/s&lt;sup&gt;2&lt;/sup&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Podle druhého Newtonova zákona je zrychlení balónu (kladné nahoru)&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;a = (F&lt;sub&gt;vz&lt;/sub&gt; − F&lt;sub&gt;o&lt;/sub&gt;) / m − g = ρ / m · (V · g − ½ · C&lt;sub&gt;x&lt;/sub&gt; · A · v · |v|) − g&lt;/p&gt;&lt;p&gt;Součin v · |v| dává odporu znaménko proti pohybu: při stoupání brzdí shora, při klesání zdola.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Hmotnost&lt;/b&gt; m, kterou síly urychlují, je hmotnost balónu bez vodíku m&lt;sub&gt;z&lt;/sub&gt; („Hmotnost (bez vodíku)“, výchozí 1500 kg; odhazováním zátěže klesá) a hmotnost vodíku:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;m = m&lt;sub&gt;z&lt;/sub&gt; + V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; · 8.2099·10&lt;sup&gt;−7&lt;/sup&gt; kg/(m&lt;sup&gt;3&lt;/sup&gt;·Pa)&lt;/p&gt;&lt;p&gt;Číslo 8.2099·10&lt;sup&gt;−7&lt;/sup&gt; je podíl M&lt;sub&gt;v&lt;/sub&gt; / (R · T) pro vodík H&lt;sub&gt;2&lt;/sub&gt; s molární hmotností M&lt;sub&gt;v&lt;/sub&gt; = 2 g/mol při T = 293 K: tolik kilogramů má krychlový metr vodíku při tlaku 1 Pa. Výchozí balón (20000 m&lt;sup&gt;3&lt;/sup&gt; při 100000 Pa) nese 1641.98 kg vodíku, celkem tedy 3141.98 kg.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;2. Forces and acceleration&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Buoyancy&lt;/b&gt; (Archimedes&apos; principle) is the weight of the air the balloon displaces: &lt;i&gt;F&lt;sub&gt;b&lt;/sub&gt; = ρ · V · g&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Drag&lt;/b&gt; grows with the square of the velocity and always points against the motion: &lt;i&gt;F&lt;sub&gt;d&lt;/sub&gt; = ½ · C&lt;sub&gt;x&lt;/sub&gt; · ρ · A · v&lt;sup&gt;2&lt;/sup&gt;&lt;/i&gt;, with the drag coefficient C&lt;sub&gt;x&lt;/sub&gt; = 0.37.&lt;/li&gt;&lt;li&gt;The balloon&apos;s &lt;b&gt;cross-section&lt;/b&gt; grows with its volume: &lt;i&gt;A = (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;&lt;/i&gt; (A in m&lt;sup&gt;2&lt;/sup&gt;, V in m&lt;sup&gt;3&lt;/sup&gt;), that is in proportion to V&lt;sup&gt;2/3&lt;/sup&gt;, as for a body that inflates without changing its shape.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;weight&lt;/b&gt; is &lt;i&gt;G = m · g&lt;/i&gt;, with the gravitational acceleration g = 9.81 m/s&lt;sup&gt;2&lt;/sup&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;By Newton&apos;s second law the balloon&apos;s acceleration (positive upward) is&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;a = (F&lt;sub&gt;b&lt;/sub&gt; − F&lt;sub&gt;d&lt;/sub&gt;) / m − g = ρ / m · (V · g − ½ · C&lt;sub&gt;x&lt;/sub&gt; · A · v · |v|) − g&lt;/p&gt;&lt;p&gt;The product v · |v| gives the drag its sign against the motion: it brakes from above while climbing and from below while descending.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;mass&lt;/b&gt; m that the forces accelerate is the balloon&apos;s mass without hydrogen m&lt;sub&gt;z&lt;/sub&gt; (“Mass (no hydrogen)”, 1500 kg by default; dropping ballast lowers it) plus the mass of the hydrogen:&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;m = m&lt;sub&gt;z&lt;/sub&gt; + V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; · 8.2099·10&lt;sup&gt;−7&lt;/sup&gt; kg/(m&lt;sup&gt;3&lt;/sup&gt;·Pa)&lt;/p&gt;&lt;p&gt;The number 8.2099·10&lt;sup&gt;−7&lt;/sup&gt; is the ratio M&lt;sub&gt;h&lt;/sub&gt; / (R · T) for hydrogen H&lt;sub&gt;2&lt;/sub&gt; with the molar mass M&lt;sub&gt;h&lt;/sub&gt; = 2 g/mol at T = 293 K: the mass in kilograms of one cubic metre of hydrogen at a pressure of 1 Pa. The default balloon (20000 m&lt;sup&gt;3&lt;/sup&gt; at 100000 Pa) carries 1641.98 kg of hydrogen, 3141.98 kg in all.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;3. Objem balónu&lt;/h3&gt;&lt;p&gt;Vodík se s klesajícím tlakem rozpíná podle Boylova–Mariottova zákona (za stálé teploty): V = V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; / p, kde V&lt;sub&gt;0&lt;/sub&gt; je objem vodíku při tlaku u země („Objem balónu“, výchozí 20000 m&lt;sup&gt;3&lt;/sup&gt;). Obal se ale nemůže roztáhnout víc než na „Maximální objem“ V&lt;sub&gt;max&lt;/sub&gt; (výchozí 100000 m&lt;sup&gt;3&lt;/sup&gt;):&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;V = min(V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; / p, V&lt;sub&gt;max&lt;/sub&gt;)&lt;/p&gt;&lt;p&gt;Dokud obal není plný, vztlak na tlaku nezávisí: ρ · V = V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; · M / (R · T). Vzduch s výškou chladne (plyn v modelu ne), a tak vztlak do 12 km dokonce roste. Jakmile je obal plný, objem už neroste a vztlak s řidším vzduchem klesá; balón se ustálí ve výšce, kde se vztlak vyrovná s tíhou, a kolem ní chvíli kmitá. Hmotnost vodíku se plným obalem nemění, přebytečný plyn neuniká. Výchozí balón naplní obal asi v 11.6 km a nejvýš vystoupí asi do 28 km.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;3. The balloon&apos;s volume&lt;/h3&gt;&lt;p&gt;As the pressure falls, the hydrogen expands by Boyle&apos;s law (at constant temperature): V = V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; / p, where V&lt;sub&gt;0&lt;/sub&gt; is the volume of the hydrogen at the ground pressure (“Balloon volume”, 20000 m&lt;sup&gt;3&lt;/sup&gt; by default). The envelope, however, cannot stretch beyond the “Maximum volume” V&lt;sub&gt;max&lt;/sub&gt; (100000 m&lt;sup&gt;3&lt;/sup&gt; by default):&lt;/p&gt;&lt;p class=&quot;vzorec&quot;&gt;V = min(V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; / p, V&lt;sub&gt;max&lt;/sub&gt;)&lt;/p&gt;&lt;p&gt;While the envelope is not full, the buoyancy does not depend on the pressure: ρ · V = V&lt;sub&gt;0&lt;/sub&gt; · p&lt;sub&gt;0&lt;/sub&gt; · M / (R · T). The air cools with altitude (the gas in the model does not), so up to 12 km the buoyancy even grows. Once the envelope is full, the volume grows no more and the buoyancy falls with the thinner air; the balloon settles at the altitude where the buoyancy balances the weight, and oscillates around it for a while. A full envelope does not change the mass of the hydrogen: no surplus gas escapes. The default balloon fills its envelope at about 11.6 km and climbs to about 28 km at most.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;4. Výpočet kroku: Heunova metoda&lt;/h3&gt;&lt;p&gt;Pohybové rovnice dh/dt = v a dv/dt = a(h, v) program řeší Heunovou metodou (prediktor–korektor) s krokem Δt. V každém kroku:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;teplota T = T(h) v počáteční výšce kroku a zrychlení na začátku kroku &lt;i&gt;a&lt;sub&gt;1&lt;/sub&gt; = a(h, v)&lt;/i&gt;, ještě s objemem a průřezem z minulého kroku;&lt;/li&gt;&lt;li&gt;nový objem V a průřez A podle tlaku v počáteční výšce;&lt;/li&gt;&lt;li&gt;&lt;b&gt;prediktor&lt;/b&gt;: odhad konce kroku Eulerovou metodou, &lt;i&gt;h* = h + Δt · v&lt;/i&gt;, &lt;i&gt;v* = v + Δt · a&lt;sub&gt;1&lt;/sub&gt;&lt;/i&gt;, a v tomto odhadu zrychlení &lt;i&gt;a&lt;sub&gt;2&lt;/sub&gt; = a(h*, v*)&lt;/i&gt;;&lt;/li&gt;&lt;li&gt;&lt;b&gt;korektor&lt;/b&gt;: průměr obou zrychlení a obou rychlostí:&lt;br&gt;&lt;i&gt;v&lt;sub&gt;nová&lt;/sub&gt; = v + Δt/2 · (a&lt;sub&gt;1&lt;/sub&gt; + a&lt;sub&gt;2&lt;/sub&gt;)&lt;/i&gt;&lt;br&gt;&lt;i&gt;h&lt;sub&gt;nová&lt;/sub&gt; = h + Δt/2 · (v + v&lt;sub&gt;nová&lt;/sub&gt;)&lt;/i&gt;&lt;/li&gt;&lt;li&gt;čas letu &lt;i&gt;t = t + Δt&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Obě zrychlení se počítají se stejnou teplotou T z počáteční výšky kroku. Údaj „Zrychlení“ ukazuje a&lt;sub&gt;2&lt;/sub&gt;. Chyba metody klesá s druhou mocninou kroku: poloviční krok dá zhruba čtvrtinovou chybu.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;4. One step: Heun&apos;s method&lt;/h3&gt;&lt;p&gt;The program solves the equations of motion dh/dt = v and dv/dt = a(h, v) by Heun&apos;s method (predictor–corrector) with the step Δt. In each step:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;the temperature T = T(h) at the step&apos;s starting altitude, and the acceleration at the start of the step &lt;i&gt;a&lt;sub&gt;1&lt;/sub&gt; = a(h, v)&lt;/i&gt;, still with the volume and cross-section of the previous step;&lt;/li&gt;&lt;li&gt;the new volume V and cross-section A from the pressure at the starting altitude;&lt;/li&gt;&lt;li&gt;&lt;b&gt;predictor&lt;/b&gt;: an estimate of the step&apos;s end by Euler&apos;s method, &lt;i&gt;h* = h + Δt · v&lt;/i&gt;, &lt;i&gt;v* = v + Δt · a&lt;sub&gt;1&lt;/sub&gt;&lt;/i&gt;, and the acceleration at this estimate &lt;i&gt;a&lt;sub&gt;2&lt;/sub&gt; = a(h*, v*)&lt;/i&gt;;&lt;/li&gt;&lt;li&gt;&lt;b&gt;corrector&lt;/b&gt;: the mean of both accelerations and of both velocities:&lt;br&gt;&lt;i&gt;v&lt;sub&gt;new&lt;/sub&gt; = v + Δt/2 · (a&lt;sub&gt;1&lt;/sub&gt; + a&lt;sub&gt;2&lt;/sub&gt;)&lt;/i&gt;&lt;br&gt;&lt;i&gt;h&lt;sub&gt;new&lt;/sub&gt; = h + Δt/2 · (v + v&lt;sub&gt;new&lt;/sub&gt;)&lt;/i&gt;&lt;/li&gt;&lt;li&gt;the flight time &lt;i&gt;t = t + Δt&lt;/i&gt;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Both accelerations use the same temperature T, that of the step&apos;s starting altitude. The read-out “Accel.” shows a&lt;sub&gt;2&lt;/sub&gt;. The method&apos;s error falls with the square of the step: half the step gives roughly a quarter of the error.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;5. Zásahy za letu&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Odhoď zátěž&lt;/b&gt; zmenší zbylou zátěž m&lt;sub&gt;z&lt;/sub&gt; o nastavený podíl (zaokrouhleno na celé kilogramy) a znovu sečte celkovou hmotnost; balón je lehčí a stoupá. Zátěž nikdy neklesne na 0 kg: kdyby měla, zbude 10 kg a v grafu se objeví „Hmotnost klesla na 0!“.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Vypusť vodík&lt;/b&gt; zmenší nynější objem V o nastavený podíl a o stejný podíl i hmotnost vodíku. Zbylý vodík se přepočte na tlak u země, &lt;i&gt;V&lt;sub&gt;0&lt;/sub&gt; = V · p / p&lt;sub&gt;0&lt;/sub&gt;&lt;/i&gt;, a od dalšího kroku se rozpíná z tohoto menšího množství. Balón ztratí vztlak a klesá. Objem nikdy neklesne pod 10&lt;sup&gt;−10&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;: kdyby měl, zůstane na této hodnotě a v grafu se objeví „Balón je zcela vypuštěn!“.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;5. Interventions during the flight&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Drop ballast&lt;/b&gt; lowers the remaining ballast m&lt;sub&gt;z&lt;/sub&gt; by the chosen share (rounded to whole kilograms) and adds up the total mass again; the balloon is lighter and climbs. The ballast never falls to 0 kg: where it would, 10 kg remain and the plot shows “Mass has dropped to 0!”.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Release gas&lt;/b&gt; lowers the present volume V by the chosen share, and the mass of the hydrogen by the same share. The remaining hydrogen is converted to the ground pressure, &lt;i&gt;V&lt;sub&gt;0&lt;/sub&gt; = V · p / p&lt;sub&gt;0&lt;/sub&gt;&lt;/i&gt;, and from the next step it expands from this smaller amount. The balloon loses buoyancy and descends. The volume never falls below 10&lt;sup&gt;−10&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;: where it would, it stays at this value and the plot shows “Balloon fully deflated!”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;6. Konstanty&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;g&lt;/td&gt;&lt;td&gt;9.81 m/s&lt;sup&gt;2&lt;/sup&gt;&lt;/td&gt;&lt;td&gt;tíhové zrychlení&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;C&lt;sub&gt;x&lt;/sub&gt;&lt;/td&gt;&lt;td&gt;0.37&lt;/td&gt;&lt;td&gt;součinitel odporu (bez jednotky)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;R&lt;/td&gt;&lt;td&gt;8.3143 J/(mol·K)&lt;/td&gt;&lt;td&gt;molární plynová konstanta&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;M&lt;/td&gt;&lt;td&gt;29 g/mol&lt;/td&gt;&lt;td&gt;molární hmotnost vzduchu&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;7200 m&lt;/td&gt;&lt;td&gt;výška, na které tlak klesne e-krát&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;8.2099·10&lt;sup&gt;−7&lt;/sup&gt; kg/(m&lt;sup&gt;3&lt;/sup&gt;·Pa)&lt;/td&gt;&lt;td&gt;hmotnost vodíku na m&lt;sup&gt;3&lt;/sup&gt; a Pa (2 g/mol při 293 K)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;5.585&lt;/td&gt;&lt;td&gt;součinitel průřezu v A = (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;10 kg&lt;/td&gt;&lt;td&gt;nejmenší zátěž, která po odhozu zbude&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;10&lt;sup&gt;−10&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;&lt;/td&gt;&lt;td&gt;nejmenší objem po vypuštění vodíku&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;5300 s&lt;/td&gt;&lt;td&gt;nejdelší let&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Δt&lt;/td&gt;&lt;td&gt;10 až 200 ms (výchozí 100 ms)&lt;/td&gt;&lt;td&gt;časový krok výpočtu&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h3&gt;6. Constants&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot;&gt;&lt;tr&gt;&lt;td&gt;g&lt;/td&gt;&lt;td&gt;9.81 m/s&lt;sup&gt;2&lt;/sup&gt;&lt;/td&gt;&lt;td&gt;gravitational acceleration&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;C&lt;sub&gt;x&lt;/sub&gt;&lt;/td&gt;&lt;td&gt;0.37&lt;/td&gt;&lt;td&gt;drag coefficient (no unit)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;R&lt;/td&gt;&lt;td&gt;8.3143 J/(mol·K)&lt;/td&gt;&lt;td&gt;molar gas constant&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;M&lt;/td&gt;&lt;td&gt;29 g/mol&lt;/td&gt;&lt;td&gt;molar mass of air&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;7200 m&lt;/td&gt;&lt;td&gt;altitude over which the pressure falls by a factor of e&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;8.2099·10&lt;sup&gt;−7&lt;/sup&gt; kg/(m&lt;sup&gt;3&lt;/sup&gt;·Pa)&lt;/td&gt;&lt;td&gt;mass of hydrogen per m&lt;sup&gt;3&lt;/sup&gt; and Pa (2 g/mol at 293 K)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;5.585&lt;/td&gt;&lt;td&gt;cross-section factor in A = (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;10 kg&lt;/td&gt;&lt;td&gt;least ballast left after a drop&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;10&lt;sup&gt;−10&lt;/sup&gt; m&lt;sup&gt;3&lt;/sup&gt;&lt;/td&gt;&lt;td&gt;least volume after a release of hydrogen&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;5300 s&lt;/td&gt;&lt;td&gt;longest flight&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Δt&lt;/td&gt;&lt;td&gt;10 to 200 ms (100 ms by default)&lt;/td&gt;&lt;td&gt;time step of the computation&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;7. Konec letu&lt;/h3&gt;&lt;p&gt;Let skončí, když balón klesne pod zem (h &amp;lt; 0, stav „přistál“), nebo když čas letu přesáhne 5300 s (stav „dosažen časový limit 5300 s“). Skončí také, když výpočet přestane dávat čísla, například při nulové hmotnosti nebo nulovém tlaku (stav „chyba výpočtu“). Pak lze začít jen „Nový let“.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;7. The end of a flight&lt;/h3&gt;&lt;p&gt;A flight ends when the balloon sinks below the ground (h &amp;lt; 0, state “landed”), or when the flight time passes 5300 s (state “time limit of 5300 s reached”). It also ends when the computation stops giving numbers, for instance with a zero mass or a zero pressure (state “calculation error”). Then only “New flight” can start again.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;8. Co model zanedbává&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;vítr a jakýkoli vodorovný pohyb: balón se pohybuje jen svisle;&lt;/li&gt;&lt;li&gt;teplotu vodíku: objem se počítá, jako by plyn měl stále stejnou teplotu; že se vodík při rozpínání ochlazuje, od Slunce ohřívá a jeho teplota se liší od teploty vzduchu, model nesleduje;&lt;/li&gt;&lt;li&gt;prasknutí obalu: plný obal vydrží jakýkoli přetlak a přebytečný vodík neuniká ventilem;&lt;/li&gt;&lt;li&gt;unikání (difuzi) vodíku obalem;&lt;/li&gt;&lt;li&gt;vzduch, který balón při pohybu strhává s sebou;&lt;/li&gt;&lt;li&gt;změnu tíhového zrychlení s výškou, vlhkost vzduchu a skutečný průběh tlaku a teploty, který se den ode dne liší;&lt;/li&gt;&lt;li&gt;tvar balónu: průřez i odpor jsou dány jen objemem.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;8. What the model leaves out&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;wind and any horizontal motion: the balloon moves only vertically;&lt;/li&gt;&lt;li&gt;the temperature of the hydrogen: the volume is computed as if the gas always had the same temperature; that hydrogen cools as it expands, warms in the sun and differs in temperature from the air, the model does not follow;&lt;/li&gt;&lt;li&gt;bursting of the envelope: a full envelope withstands any overpressure, and no surplus hydrogen escapes through a valve;&lt;/li&gt;&lt;li&gt;hydrogen leaking (diffusing) through the envelope;&lt;/li&gt;&lt;li&gt;the air that the moving balloon drags along;&lt;/li&gt;&lt;li&gt;the change of the gravitational acceleration with altitude, the humidity of the air, and the real course of pressure and temperature, which differs from day to day;&lt;/li&gt;&lt;li&gt;the balloon&apos;s shape: cross-section and drag follow from the volume alone.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;9. Model a skutečná atmosféra&lt;/h3&gt;&lt;p&gt;Je skutečná atmosféra taková? Tabulka srovnává atmosféru modelu (při tlaku u země 100000 Pa) s mezinárodní standardní atmosférou (US Standard Atmosphere 1976), která popisuje průměrný stav ovzduší ve středních zeměpisných šířkách. Obě strany program počítá: model svými vzorci, standardní atmosféru z jejích vrstev se stálým teplotním gradientem. Rozdíl je odchylka modelu od standardu v procentech.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;9. The model and the real atmosphere&lt;/h3&gt;&lt;p&gt;Is the real atmosphere like this? The table sets the model&apos;s atmosphere (at a ground pressure of 100000 Pa) beside the international standard atmosphere (US Standard Atmosphere 1976), which describes the average state of the air at middle latitudes. The program computes both: the model by its formulas, the standard atmosphere from its layers of constant lapse rate. The difference is the model&apos;s deviation from the standard in per cent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>výška</source>
        <translation>altitude</translation>
    </message>
    <message>
        <source>teplota (K)</source>
        <translation>temperature (K)</translation>
    </message>
    <message>
        <source>tlak (Pa)</source>
        <translation>pressure (Pa)</translation>
    </message>
    <message>
        <source>hustota (kg/m³)</source>
        <translation>density (kg/m³)</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>rozdíl</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>standardní atmosféra 1976</source>
        <translation>standard atmosphere 1976</translation>
    </message>
    <message>
        <source>&lt;p&gt;Co model zjednodušuje, řečeno přímo:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Tlak nedbá teplotních pásem.&lt;/b&gt; Model počítá tlak jedinou exponenciálou se stálou výškou 7200 m, jako by vzduch měl všude stejnou teplotu; ve skutečnosti klesá tlak v chladném vzduchu rychleji. Proto je tlak modelu v 10 km o několik procent nižší a nad 14 km vyšší než standardní (ve 32 km asi o třetinu).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Vodík má stále teplotu země.&lt;/b&gt; Objem se počítá jen z tlaku (Boylův–Mariottův zákon), plyn se s výškou neochlazuje spolu se vzduchem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Průřez není průřez koule.&lt;/b&gt; Koule o objemu V má průřez (1.767 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;; model počítá s (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;, tedy s průřezem asi 1.47krát větším.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Výchozí balón je rychlý.&lt;/b&gt; Stoupá asi 26 m/s, kdežto meteorologický balón stoupá asi 5 m/s (ukázkový let „Meteorologický balón“).&lt;/li&gt;&lt;li&gt;Teplota modelu u země je 20 °C, standardní 15 °C; model zná jen tři pásma, standard do 47 km čtyři vrstvy (pokles o 6.5 K/km do 11 km, stálá teplota do 20 km, pak vzestup o 1 a o 2.8 K/km).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;What the model simplifies, said plainly:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;The pressure ignores the temperature bands.&lt;/b&gt; The model computes the pressure as a single exponential with a constant scale height of 7200 m, as if the air had the same temperature everywhere; in reality the pressure falls faster in cold air. That is why the model&apos;s pressure at 10 km is a few per cent lower, and above 14 km higher, than the standard&apos;s (by about a third at 32 km).&lt;/li&gt;&lt;li&gt;&lt;b&gt;The hydrogen keeps the ground&apos;s temperature.&lt;/b&gt; The volume is computed from the pressure alone (Boyle&apos;s law); the gas does not cool with the air as it climbs.&lt;/li&gt;&lt;li&gt;&lt;b&gt;The cross-section is not a sphere&apos;s.&lt;/b&gt; A sphere of volume V has the cross-section (1.767 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;; the model takes (5.585 · V&lt;sup&gt;2&lt;/sup&gt;)&lt;sup&gt;1/3&lt;/sup&gt;, a cross-section about 1.47 times larger.&lt;/li&gt;&lt;li&gt;&lt;b&gt;The default balloon is fast.&lt;/b&gt; It climbs at about 26 m/s, where a weather balloon climbs at about 5 m/s (the example lesson “A weather balloon”).&lt;/li&gt;&lt;li&gt;The model&apos;s ground temperature is 20 °C, the standard&apos;s 15 °C; the model knows only three bands, the standard four layers up to 47 km (a fall of 6.5 K/km to 11 km, a constant temperature to 20 km, then a rise of 1 and of 2.8 K/km).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>Pristupnost</name>
    <message>
        <source>Podíl odhazované zátěže</source>
        <translation>Share of the ballast to drop</translation>
    </message>
    <message>
        <source>Hmotnost odhazované zátěže v kilogramech</source>
        <translation>Mass of the ballast to drop in kilograms</translation>
    </message>
    <message>
        <source>Podíl vypouštěného vodíku</source>
        <translation>Share of the hydrogen to release</translation>
    </message>
    <message>
        <source>Objem vypouštěného vodíku v metrech krychlových</source>
        <translation>Volume of the hydrogen to release in cubic metres</translation>
    </message>
    <message>
        <source>Zbylá zátěž v kilogramech</source>
        <translation>Remaining ballast in kilograms</translation>
    </message>
    <message>
        <source>Časový interval řešení v milisekundách</source>
        <translation>Solution interval in milliseconds</translation>
    </message>
    <message>
        <source>Zobrazovat hodnoty po tolika intervalech</source>
        <translation>Show the values every so many intervals</translation>
    </message>
    <message>
        <source>Výška v kilometrech</source>
        <translation>Altitude in kilometres</translation>
    </message>
    <message>
        <source>Rychlost v metrech za sekundu</source>
        <translation>Velocity in metres per second</translation>
    </message>
    <message>
        <source>Zrychlení v metrech za sekundu na druhou</source>
        <translation>Acceleration in metres per second squared</translation>
    </message>
    <message>
        <source>Objem v metrech krychlových</source>
        <translation>Volume in cubic metres</translation>
    </message>
    <message>
        <source>Teplota ve stupních Celsia</source>
        <translation>Temperature in degrees Celsius</translation>
    </message>
    <message>
        <source>Čas letu v sekundách</source>
        <translation>Flight time in seconds</translation>
    </message>
    <message>
        <source>Stav letu</source>
        <translation>State of the flight</translation>
    </message>
    <message>
        <source>Graf letu</source>
        <translation>Flight plot</translation>
    </message>
    <message>
        <source>Čas %1 s, výška %2 km, rychlost %3 m/s, zrychlení %4 m/s², teplota %5 °C, %6</source>
        <translation>Time %1 s, altitude %2 km, velocity %3 m/s, acceleration %4 m/s², temperature %5 °C, %6</translation>
    </message>
    <message>
        <source>; vrchol %1 km v %2 s</source>
        <translation>; peak %1 km at %2 s</translation>
    </message>
</context>
<context>
    <name>RadkyCsv</name>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>čas (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>výška (km)</source>
        <translation>altitude (km)</translation>
    </message>
    <message>
        <source>rychlost (m/s)</source>
        <translation>velocity (m/s)</translation>
    </message>
    <message>
        <source>zrychlení (m/s²)</source>
        <translation>acceleration (m/s²)</translation>
    </message>
    <message>
        <source>objem (m³)</source>
        <translation>volume (m³)</translation>
    </message>
    <message>
        <source>teplota (°C)</source>
        <translation>temperature (°C)</translation>
    </message>
    <message>
        <source>tlak v odhadnuté výšce kroku (Pa)</source>
        <translation>pressure at the step&apos;s predicted altitude (Pa)</translation>
    </message>
    <message>
        <source>zátěž (kg)</source>
        <translation>ballast (kg)</translation>
    </message>
    <message>
        <source>celková hmotnost (kg)</source>
        <translation>total mass (kg)</translation>
    </message>
    <message>
        <source>vztlak (N)</source>
        <translation>buoyancy (N)</translation>
    </message>
    <message>
        <source>tíha (N)</source>
        <translation>weight (N)</translation>
    </message>
    <message>
        <source>odpor vzduchu (N)</source>
        <translation>air drag (N)</translation>
    </message>
    <message>
        <source>výsledná síla (N)</source>
        <translation>net force (N)</translation>
    </message>
    <message>
        <source>tlak vzduchu u balónu (Pa)</source>
        <translation>air pressure at the balloon (Pa)</translation>
    </message>
    <message>
        <source>hustota vzduchu (kg/m³)</source>
        <translation>air density (kg/m³)</translation>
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
    <message>
        <source>O &amp;modelu</source>
        <translation>About the &amp;model</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Oblakar %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Simulátor svislého letu vodíkového balónu modelovou atmosférou, s průběžným grafem výšky, rychlosti, zrychlení a teploty.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je šířen bez jakékoli záruky.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Oblakar %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A simulator of the vertical flight of a hydrogen balloon through a model atmosphere, with a live plot of altitude, velocity, acceleration and temperature.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License version 3 or later (GPL-3.0-or-later). The program comes with no warranty of any kind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>O modelu</source>
        <translation>About the model</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zavře toto okno; let běží dál</source>
        <translation>Closes this window; the flight goes on</translation>
    </message>
    <message>
        <source>Jakou část zbylé zátěže odhodí jedno stisknutí „Odhoď zátěž“: po 5 %, od 0 do 100 %</source>
        <translation>What share of the remaining ballast one press of “Drop ballast” drops: in steps of 5 %, from 0 to 100 %</translation>
    </message>
    <message>
        <source>Kolik zátěže odhodí příští stisknutí „Odhoď zátěž“, v kg</source>
        <translation>How much ballast the next press of “Drop ballast” drops, in kg</translation>
    </message>
    <message>
        <source>Odhodí tolik zátěže, kolik ukazuje pole vlevo (kg): balón je lehčí a stoupá</source>
        <translation>Drops as much ballast as the field on the left shows (kg): the balloon is lighter and climbs</translation>
    </message>
    <message>
        <source>Zbylá zátěž: hmotnost balónu bez vodíku, v kg</source>
        <translation>Ballast left: the balloon&apos;s mass without hydrogen, in kg</translation>
    </message>
    <message>
        <source>Časový krok výpočtu: kolik milisekund letu spočítá jeden krok řešení (10 až 200 ms)</source>
        <translation>Time step of the computation: how many milliseconds of flight one step of the solver computes (10 to 200 ms)</translation>
    </message>
    <message>
        <source>Jakou část nynějšího objemu vodíku vypustí jedno stisknutí „Vypusť vodík“: po 5 %, od 0 do 100 %</source>
        <translation>What share of the present hydrogen volume one press of “Release gas” lets out: in steps of 5 %, from 0 to 100 %</translation>
    </message>
    <message>
        <source>Kolik vodíku vypustí příští stisknutí „Vypusť vodík“, v m³</source>
        <translation>How much hydrogen the next press of “Release gas” lets out, in m³</translation>
    </message>
    <message>
        <source>Vypustí tolik vodíku, kolik ukazuje pole vlevo (m³): balón ztratí vztlak a klesá</source>
        <translation>Lets out as much hydrogen as the field on the left shows (m³): the balloon loses buoyancy and descends</translation>
    </message>
    <message>
        <source>Kolik kroků řešení proběhne mezi dvěma obnoveními údajů a grafu (2 až 1000)</source>
        <translation>How many solver steps run between two updates of the read-outs and the plot (2 to 1000)</translation>
    </message>
    <message>
        <source>Spustí let, nebo pokračuje v pozastaveném letu</source>
        <translation>Starts the flight, or resumes a paused one</translation>
    </message>
    <message>
        <source>Pozastaví let; START nebo „Další hodnota“ v něm pokračuje</source>
        <translation>Pauses the flight; START or “Next value” resumes it</translation>
    </message>
    <message>
        <source>Spočítá jen další dávku kroků (podle „Zobrazovat hodnoty po“) a obnoví údaje a graf</source>
        <translation>Computes just the next batch of steps (as “Show values every” sets) and updates the read-outs and the plot</translation>
    </message>
    <message>
        <source>Otevře parametry balónu a připraví nový let od země</source>
        <translation>Opens the balloon&apos;s parameters and prepares a new flight from the ground</translation>
    </message>
    <message>
        <source>Obnovovat údaje a graf po každém kroku řešení (let poběží pomaleji)</source>
        <translation>Update the read-outs and the plot after every solver step (the flight runs slower)</translation>
    </message>
    <message>
        <source>Výška balónu nad zemí, v km</source>
        <translation>The balloon&apos;s height above the ground, in km</translation>
    </message>
    <message>
        <source>Svislá rychlost balónu, v m/s (kladná nahoru, záporná dolů)</source>
        <translation>The balloon&apos;s vertical velocity, in m/s (positive upward, negative downward)</translation>
    </message>
    <message>
        <source>Svislé zrychlení balónu, v m/s² (kladné nahoru)</source>
        <translation>The balloon&apos;s vertical acceleration, in m/s² (positive upward)</translation>
    </message>
    <message>
        <source>Nynější objem vodíku v balónu, v m³</source>
        <translation>The present volume of hydrogen in the balloon, in m³</translation>
    </message>
    <message>
        <source>Teplota vzduchu ve výšce balónu, ve °C</source>
        <translation>The air temperature at the balloon&apos;s height, in °C</translation>
    </message>
    <message>
        <source>Doba letu od startu, v s</source>
        <translation>Flight time since the start, in s</translation>
    </message>
    <message>
        <source>Stav letu: připraven, letí, pozastaven, nebo proč let skončil</source>
        <translation>State of the flight: ready, flying, paused, or why the flight ended</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>přistál</source>
        <translation>landed</translation>
    </message>
    <message>
        <source>dosažen časový limit %1 s</source>
        <translation>time limit of %1 s reached</translation>
    </message>
    <message>
        <source>chyba výpočtu</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>letí</source>
        <translation>flying</translation>
    </message>
    <message>
        <source>pozastaven změnou velikosti okna</source>
        <translation>paused by a window resize</translation>
    </message>
    <message>
        <source>připraven</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>pozastaven</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>&amp;Otevřít let…</source>
        <translation>&amp;Open flight…</translation>
    </message>
    <message>
        <source>&amp;Uložit let…</source>
        <translation>&amp;Save flight…</translation>
    </message>
    <message>
        <source>Exportovat data do &amp;CSV…</source>
        <translation>Export data to &amp;CSV…</translation>
    </message>
    <message>
        <source>Exportovat graf do P&amp;NG…</source>
        <translation>Export plot to P&amp;NG…</translation>
    </message>
    <message>
        <source>Kopírovat &amp;graf</source>
        <translation>Cop&amp;y plot</translation>
    </message>
    <message>
        <source>Otevřít let</source>
        <translation>Open flight</translation>
    </message>
    <message>
        <source>Lety Oblakaře (*.oblakar)</source>
        <translation>Oblakar flights (*.oblakar)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Uložit let</source>
        <translation>Save flight</translation>
    </message>
    <message>
        <source>Exportovat data do CSV</source>
        <translation>Export data to CSV</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Exportovat graf do PNG</source>
        <translation>Export plot to PNG</translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Let nejde otevřít</source>
        <translation>The flight cannot be opened</translation>
    </message>
    <message>
        <source>Let nejde uložit</source>
        <translation>The flight cannot be saved</translation>
    </message>
    <message>
        <source>Exportují se data letu…</source>
        <translation>Exporting the flight&apos;s data…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export dat</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>Data nejde uložit</source>
        <translation>The data cannot be saved</translation>
    </message>
    <message>
        <source>Obrázek nejde uložit</source>
        <translation>The image cannot be saved</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Zátěž klesla na nulu; model dál počítá s nejmenší zátěží %1 kg.</source>
        <translation>The ballast has dropped to zero; the model goes on with the least ballast of %1 kg.</translation>
    </message>
    <message>
        <source>Obrázek nejde nakreslit: v systému chybí písmo pro texty grafu.</source>
        <translation>The image cannot be drawn: the system has no font for the plot&apos;s texts.</translation>
    </message>
    <message>
        <source>Ukázkové &amp;lety</source>
        <translation>E&amp;xample lessons</translation>
    </message>
    <message>
        <source>Exportovat data pro tabulkový p&amp;rocesor (CSV)…</source>
        <translation>Export data for a sp&amp;readsheet (CSV)…</translation>
    </message>
    <message>
        <source>Středníky, desetinné čárky a jednotky v záhlaví, jak je čte český tabulkový procesor</source>
        <translation>Semicolons, decimal commas and units in the header, as a Czech spreadsheet reads them</translation>
    </message>
    <message>
        <source>Exportovat do &amp;sešitu (XLSX)…</source>
        <translation>Export to a &amp;workbook (XLSX)…</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Síly a veličiny</source>
        <translation>&amp;Forces and quantities</translation>
    </message>
    <message>
        <source>Ukázkové lety chybí</source>
        <translation>The example lessons are missing</translation>
    </message>
    <message>
        <source>Složka s ukázkovými lety nebyla nalezena (hledána v: %1).</source>
        <translation>The folder of the example lessons was not found (looked for in: %1).</translation>
    </message>
    <message>
        <source>Poznámka k letu</source>
        <translation>A note on the flight</translation>
    </message>
    <message>
        <source>Exportovat do sešitu</source>
        <translation>Export to a workbook</translation>
    </message>
    <message>
        <source>Řádek listu po kolika krocích letu:</source>
        <translation>A row of the sheet every how many of the flight&apos;s steps:</translation>
    </message>
    <message>
        <source>Vytváří se sešit…</source>
        <translation>Making the workbook…</translation>
    </message>
    <message>
        <source>Export do sešitu</source>
        <translation>Export to a workbook</translation>
    </message>
    <message>
        <source>Sešit nejde uložit</source>
        <translation>The workbook cannot be saved</translation>
    </message>
    <message>
        <source>Sešity XLSX (*.xlsx)</source>
        <translation>XLSX workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>&amp;Křivky</source>
        <translation>&amp;Traces</translation>
    </message>
    <message>
        <source>výška (km)</source>
        <translation>altitude (km)</translation>
    </message>
    <message>
        <source>rychlost (m/s)</source>
        <translation>velocity (m/s)</translation>
    </message>
    <message>
        <source>zrychlení (m/s²)</source>
        <translation>acceleration (m/s²)</translation>
    </message>
    <message>
        <source>teplota (°C)</source>
        <translation>temperature (°C)</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Kolik sekund letu uběhne za sekundu: 1× je skutečný čas, max počítá, jak nejrychleji počítač stačí</source>
        <translation>How many seconds of flight pass in one second: 1× is real time, max computes as fast as the computer can</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>&amp;Značky zásahů</source>
        <translation>&amp;Intervention marks</translation>
    </message>
    <message>
        <source>Neuložený let</source>
        <translation>Unsaved flight</translation>
    </message>
    <message>
        <source>Let ještě není uložený. Uložit ho?</source>
        <translation>The flight is not saved yet. Save it?</translation>
    </message>
    <message>
        <source>Let „%1“ se od uložení změnil. Uložit ho?</source>
        <translation>The flight “%1” has changed since it was saved. Save it?</translation>
    </message>
    <message>
        <source>Bez uložení se let i se zásahy ztratí.</source>
        <translation>Without saving, the flight and its interventions are lost.</translation>
    </message>
    <message>
        <source>&amp;angličtina</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;čeština</source>
        <translation>&amp;Czech</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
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
    <message>
        <source>Parametry balónu pro nový let; platí po stisknutí OK</source>
        <translation>The balloon&apos;s parameters for a new flight; they apply once OK is pressed</translation>
    </message>
    <message>
        <source>Objem vodíku v balónu při tlaku u země, v m³</source>
        <translation>The volume of hydrogen in the balloon at the ground pressure, in m³</translation>
    </message>
    <message>
        <source>Největší objem, na který se obal balónu může rozepnout, v m³</source>
        <translation>The largest volume the balloon&apos;s envelope can stretch to, in m³</translation>
    </message>
    <message>
        <source>Hmotnost balónu bez vodíku (obal, koš, náklad a zátěž), v kg</source>
        <translation>The balloon&apos;s mass without hydrogen (envelope, basket, load and ballast), in kg</translation>
    </message>
    <message>
        <source>Atmosférický tlak u země, v Pa</source>
        <translation>The air pressure at the ground, in Pa</translation>
    </message>
    <message>
        <source>Převezme parametry a připraví s nimi nový let</source>
        <translation>Takes the parameters and prepares a new flight with them</translation>
    </message>
    <message>
        <source>Zavře okno beze změny; let pokračuje, jak byl</source>
        <translation>Closes the window without a change; the flight goes on as it was</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TGraf</name>
    <message>
        <source>výška</source>
        <translation>altitude</translation>
    </message>
    <message>
        <source>rychlost</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>zrychlení</source>
        <translation>acceleration</translation>
    </message>
    <message>
        <source>teplota</source>
        <translation>temperature</translation>
    </message>
    <message>
        <source>objem</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>největší objem</source>
        <translation>largest volume</translation>
    </message>
    <message>
        <source>hmotnost</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>tlak</source>
        <translation>pressure</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>zásahů</source>
        <translation>interventions</translation>
    </message>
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
    <message>
        <source>−%1 kg</source>
        <translation>−%1 kg</translation>
    </message>
    <message>
        <source>−%1 % H₂</source>
        <translation>−%1 % H₂</translation>
    </message>
</context>
<context>
    <name>TKrivky</name>
    <message>
        <source>vztlak</source>
        <translation>buoyancy</translation>
    </message>
    <message>
        <source>tíha</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>odpor vzduchu</source>
        <translation>air drag</translation>
    </message>
    <message>
        <source>výsledná síla</source>
        <translation>net force</translation>
    </message>
    <message>
        <source>tlak vzduchu</source>
        <translation>air pressure</translation>
    </message>
    <message>
        <source>hustota vzduchu</source>
        <translation>air density</translation>
    </message>
    <message>
        <source>objem</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>celková hmotnost</source>
        <translation>total mass</translation>
    </message>
    <message>
        <source>%1: %2 až %3 %4</source>
        <translation>%1: %2 to %3 %4</translation>
    </message>
</context>
<context>
    <name>TKurzorGrafu</name>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Zrychlení</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Teplota</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Objem</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>let</source>
        <translation>flight</translation>
    </message>
</context>
<context>
    <name>TPorovnaniOkna</name>
    <message>
        <source>Porovn&amp;at s letem…</source>
        <translation>Compare with &amp;flight…</translation>
    </message>
    <message>
        <source>&amp;Ponechat let pro porovnání</source>
        <translation>&amp;Keep flight for comparison</translation>
    </message>
    <message>
        <source>O&amp;debrat porovnání</source>
        <translation>Re&amp;move comparison</translation>
    </message>
    <message>
        <source>Sér&amp;ie letů…</source>
        <translation>Ser&amp;ies of flights…</translation>
    </message>
    <message>
        <source>Let nejde porovnat</source>
        <translation>The flight cannot be compared</translation>
    </message>
    <message>
        <source>Porovnávat lze nejvýš %1 lety najednou. Nejdřív některé porovnání odeberte (Soubor, Odebrat porovnání).</source>
        <translation>At most %1 flights can be compared at once. Remove a comparison first (File, Remove comparison).</translation>
    </message>
    <message>
        <source>let %1</source>
        <translation>flight %1</translation>
    </message>
    <message>
        <source>série %1</source>
        <translation>series %1</translation>
    </message>
    <message>
        <source>Odebrat &amp;všechna</source>
        <translation>Remove &amp;all</translation>
    </message>
</context>
<context>
    <name>TSesit</name>
    <message>
        <source>Sešit nejde uložit do „%1“: je to složka.</source>
        <translation>The workbook cannot be saved to “%1”: it is a folder.</translation>
    </message>
    <message>
        <source>Sešit nejde uložit do „%1“: není to obyčejný soubor.</source>
        <translation>The workbook cannot be saved to “%1”: it is not a regular file.</translation>
    </message>
    <message>
        <source>Sešit nejde uložit do „%1“: do této složky nebo souboru nejde zapisovat.</source>
        <translation>The workbook cannot be saved to “%1”: this folder or file cannot be written.</translation>
    </message>
    <message>
        <source>Sešit se nepodařilo uložit do „%1“, disk je možná plný.</source>
        <translation>The workbook could not be saved to “%1”; the disk may be full.</translation>
    </message>
    <message>
        <source>Dřívější soubor zůstal beze změny.</source>
        <translation>The earlier file was left unchanged.</translation>
    </message>
    <message>
        <source>Sešit by měl %1 řádků, list jich pojme nejvýše %2. Zvolte řádek nejvýše po %3 krocích nebo víc.</source>
        <translation>The workbook would have %1 rows; a sheet holds at most %2. Choose a row every %3 steps or more.</translation>
    </message>
    <message>
        <source>Sešit se nepodařilo vytvořit (knihovna xlsxwriter: %1).</source>
        <translation>The workbook could not be made (the xlsxwriter library: %1).</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>čas (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>výška (km)</source>
        <translation>altitude (km)</translation>
    </message>
    <message>
        <source>rychlost (m/s)</source>
        <translation>velocity (m/s)</translation>
    </message>
    <message>
        <source>zrychlení (m/s²)</source>
        <translation>acceleration (m/s²)</translation>
    </message>
    <message>
        <source>teplota (°C)</source>
        <translation>temperature (°C)</translation>
    </message>
    <message>
        <source>objem (m³)</source>
        <translation>volume (m³)</translation>
    </message>
    <message>
        <source>vztlak (N)</source>
        <translation>buoyancy (N)</translation>
    </message>
    <message>
        <source>tíha (N)</source>
        <translation>weight (N)</translation>
    </message>
    <message>
        <source>odpor vzduchu (N)</source>
        <translation>air drag (N)</translation>
    </message>
    <message>
        <source>výsledná síla (N)</source>
        <translation>net force (N)</translation>
    </message>
    <message>
        <source>celková hmotnost (kg)</source>
        <translation>total mass (kg)</translation>
    </message>
    <message>
        <source>tlak vzduchu (Pa)</source>
        <translation>air pressure (Pa)</translation>
    </message>
    <message>
        <source>hustota vzduchu (kg/m³)</source>
        <translation>air density (kg/m³)</translation>
    </message>
    <message>
        <source>odhoz zátěže</source>
        <translation>ballast drop</translation>
    </message>
    <message>
        <source>vypuštění vodíku</source>
        <translation>hydrogen release</translation>
    </message>
    <message>
        <source>změna intervalu řešení</source>
        <translation>change of the solution interval</translation>
    </message>
    <message>
        <source>podíl objemu</source>
        <translation>share of the volume</translation>
    </message>
    <message>
        <source>Let</source>
        <translation>Flight</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Zásahy</source>
        <translation>Interventions</translation>
    </message>
    <message>
        <source>údaj</source>
        <translation>item</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>objem vodíku při tlaku u země</source>
        <translation>hydrogen volume at ground pressure</translation>
    </message>
    <message>
        <source>největší objem obalu</source>
        <translation>largest envelope volume</translation>
    </message>
    <message>
        <source>hmotnost bez vodíku</source>
        <translation>mass without hydrogen</translation>
    </message>
    <message>
        <source>tlak vzduchu u země</source>
        <translation>air pressure at the ground</translation>
    </message>
    <message>
        <source>interval řešení na začátku</source>
        <translation>solution interval at the start</translation>
    </message>
    <message>
        <source>podíl jednoho odhozu</source>
        <translation>share of one drop</translation>
    </message>
    <message>
        <source>podíl jednoho vypuštění</source>
        <translation>share of one release</translation>
    </message>
    <message>
        <source>počet kroků letu</source>
        <translation>the flight&apos;s number of steps</translation>
    </message>
    <message>
        <source>řádek v listu Let po</source>
        <translation>a row of the sheet Flight every</translation>
    </message>
    <message>
        <source>krocích</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>název</source>
        <translation>title</translation>
    </message>
    <message>
        <source>poznámka</source>
        <translation>note</translation>
    </message>
    <message>
        <source>č.</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>po kroku</source>
        <translation>after step</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>množství</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>výška</source>
        <translation>altitude</translation>
    </message>
    <message>
        <source>Výška balónu</source>
        <translation>The balloon&apos;s altitude</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Chart</translation>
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
        <source>Let nejde uložit do „%1“: má %2 zásahů, soubor letu jich pojme nejvýše %3.</source>
        <translation>The flight cannot be saved to “%1”: it has %2 interventions, a flight file holds at most %3.</translation>
    </message>
    <message>
        <source>Let nejde uložit do „%1“: množství zásahu č. %2 není konečné číslo, soubor letu ho nepojme.</source>
        <translation>The flight cannot be saved to “%1”: the amount of intervention no. %2 is not a finite number, which a flight file cannot hold.</translation>
    </message>
    <message>
        <source>Soubor není let Oblakaře: jeho údaje jsou do sebe vnořené víc než %1krát (chyba u znaku %2).</source>
        <translation>The file is not an Oblakar flight: its data are nested more than %1 levels deep (error at character %2).</translation>
    </message>
    <message>
        <source>Soubor nejde přečíst: nestačí paměť.</source>
        <translation>The file cannot be read: not enough memory.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nejde přečíst: nestačí paměť.</source>
        <translation>The file “%1” cannot be read: not enough memory.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nejde otevřít: do složky, ve které leží, chybí oprávnění ke vstupu.</source>
        <translation>The file “%1” cannot be opened: there is no permission to enter the folder it is in.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nejde otevřít: symbolické odkazy na cestě k němu tvoří smyčku.</source>
        <translation>The file “%1” cannot be opened: the symbolic links on the way to it form a loop.</translation>
    </message>
    <message>
        <source>Soubor „%1“ neexistuje: část cesty k němu není složka.</source>
        <translation>The file “%1” does not exist: a part of the path to it is not a folder.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nejde otevřít: jeho jméno je příliš dlouhé.</source>
        <translation>The file “%1” cannot be opened: its name is too long.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má být text.</source>
        <translation>The file is damaged: the item “%1” must be text.</translation>
    </message>
    <message>
        <source>Soubor je poškozený: údaj „%1“ má nejvýše %2 znaků, tento jich má %3.</source>
        <translation>The file is damaged: the item “%1” may have at most %2 characters; this one has %3.</translation>
    </message>
</context>
<context>
    <name>TTisk</name>
    <message>
        <source>odhoz zátěže</source>
        <translation>ballast drop</translation>
    </message>
    <message>
        <source>vypuštění vodíku</source>
        <translation>hydrogen release</translation>
    </message>
    <message>
        <source>změna intervalu</source>
        <translation>time step change</translation>
    </message>
    <message>
        <source>Let ještě neskončil.</source>
        <translation>The flight has not ended yet.</translation>
    </message>
    <message>
        <source>Let dosáhl nejdelší doby letu 5300 s.</source>
        <translation>The flight reached the longest flight time of 5300 s.</translation>
    </message>
    <message>
        <source>Balón přistál: klesl zpět na zem.</source>
        <translation>The balloon landed: it came back down to the ground.</translation>
    </message>
    <message>
        <source>Let byl ukončen chybou výpočtu.</source>
        <translation>The flight was ended by a calculation error.</translation>
    </message>
    <message>
        <source>… a další %1 zásahy</source>
        <translation>… and %1 more interventions</translation>
    </message>
    <message>
        <source>… a dalších %1 zásahů</source>
        <translation>… and %1 more interventions</translation>
    </message>
    <message>
        <source>Zásahy během letu (%1)</source>
        <translation>Interventions during the flight (%1)</translation>
    </message>
    <message>
        <source>Během letu nebyl proveden žádný zásah.</source>
        <translation>No intervention was made during the flight.</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>čas (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>zásah</source>
        <translation>intervention</translation>
    </message>
    <message>
        <source>množství</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>Let vodíkového balónu</source>
        <translation>Flight of a hydrogen balloon</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Oblakar: simulace svislého letu vodíkového balónu</source>
        <translation>Oblakar: simulation of the vertical flight of a hydrogen balloon</translation>
    </message>
    <message>
        <source>Parametry startu</source>
        <translation>Starting parameters</translation>
    </message>
    <message>
        <source>Objem vodíku při zemi</source>
        <translation>Hydrogen volume at the ground</translation>
    </message>
    <message>
        <source>Největší objem balónu</source>
        <translation>Largest balloon volume</translation>
    </message>
    <message>
        <source>Hmotnost bez vodíku</source>
        <translation>Mass without hydrogen</translation>
    </message>
    <message>
        <source>Tlak při zemi</source>
        <translation>Pressure at the ground</translation>
    </message>
    <message>
        <source>Časový interval řešení</source>
        <translation>Solver time step</translation>
    </message>
    <message>
        <source>Stav na konci</source>
        <translation>State at the end</translation>
    </message>
    <message>
        <source>Čas letu</source>
        <translation>Flight time</translation>
    </message>
    <message>
        <source>Počet kroků</source>
        <translation>Number of steps</translation>
    </message>
    <message>
        <source>Výška</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Zrychlení</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Objem</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Teplota vzduchu</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>Zbylá zátěž</source>
        <translation>Ballast left</translation>
    </message>
    <message>
        <source>Konec letu</source>
        <translation>End of the flight</translation>
    </message>
    <message>
        <source>PDF se nepodařilo vytvořit.</source>
        <translation>The PDF could not be made.</translation>
    </message>
</context>
<context>
    <name>TTiskOkna</name>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Exportovat do PD&amp;F…</source>
        <translation>Export to P&amp;DF…</translation>
    </message>
    <message>
        <source>Exportovat do PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>let.pdf</source>
        <translation>flight.pdf</translation>
    </message>
    <message>
        <source>Tisk letu</source>
        <translation>Print the flight</translation>
    </message>
    <message>
        <source>Oblakar</source>
        <translation>Oblakar</translation>
    </message>
    <message>
        <source>Tisk se nepodařilo spustit: tiskárna není dostupná.</source>
        <translation>Printing could not start: no printer is available.</translation>
    </message>
    <message>
        <source>Tisk nejde spustit: v systému chybí písmo pro texty stránky.</source>
        <translation>Printing cannot start: the system has no font for the page&apos;s texts.</translation>
    </message>
    <message>
        <source>PDF nejde vytvořit: v systému chybí písmo pro texty stránky.</source>
        <translation>The PDF cannot be made: the system has no font for the page&apos;s texts.</translation>
    </message>
    <message>
        <source>Tisk v t&amp;mavém zobrazení</source>
        <translation>Print in the dark &amp;view</translation>
    </message>
</context>
<context>
    <name>TZobrazeniOkna</name>
    <message>
        <source>K&amp;urzor v grafu</source>
        <translation>Plot c&amp;ursor</translation>
    </message>
    <message>
        <source>Tabulka &amp;hodnot…</source>
        <translation>Table of &amp;values…</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>Full scree&amp;n</translation>
    </message>
    <message>
        <source>Světlý graf s čarami různých stylů, popisky a stupnicemi pro promítání a tisk</source>
        <translation>A light plot with lines of different styles, a legend and scales, for projecting and printing</translation>
    </message>
    <message>
        <source>Pro &amp;projektor</source>
        <translation>For the &amp;projector</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
</context>
<context>
    <name>Tempo</name>
    <message>
        <source>u volby --tempo chybí tempo (%1 nebo max)</source>
        <translation>option --tempo needs a speed (%1 or max)</translation>
    </message>
    <message>
        <source>neznámé tempo „%1“ volby --tempo (platí %2 nebo max)</source>
        <translation>unknown speed “%1” for option --tempo (use %2 or max)</translation>
    </message>
</context>
<context>
    <name>Ukazky</name>
    <message>
        <source>Výchozí let</source>
        <translation>The default flight</translation>
    </message>
    <message>
        <source>Balón s 20000 m³ vodíku a 1500 kg nákladu stojí na zemi; stiskněte START. Sledujte síly: na začátku vztlak mnohonásobně převyšuje tíhu a zrychlení je přes 60 m/s², ale odpor vzduchu je během několika sekund vyrovná a balón stoupá skoro stálou rychlostí. Ve výšce asi 11.6 km dosáhne obal největšího objemu, vztlak začne slábnout a balón se po několika zhoupnutích ustálí kolem 28 km.

Otázka pro třídu: proč se balón nezastaví hned ve výšce, kde se vztlak vyrovná tíze?</source>
        <translation>A balloon with 20000 m³ of hydrogen and a load of 1500 kg stands on the ground; press START. Watch the forces: at first the buoyancy is many times the weight and the acceleration is over 60 m/s², but within a few seconds the air&apos;s drag balances them and the balloon climbs at an almost steady speed. At about 11.6 km the envelope reaches its largest volume, the buoyancy starts to weaken, and after a few swings the balloon settles at about 28 km.

A question for the class: why does the balloon not stop right at the altitude where the buoyancy equals the weight?</translation>
    </message>
    <message>
        <source>Odhoz zátěže ve stropu</source>
        <translation>A ballast drop at the ceiling</translation>
    </message>
    <message>
        <source>Balón se vznáší ve své nejvyšší výšce, ve stropu kolem 28 km, a v čase 1200 s odhodí desetinu zátěže (150 kg). Let se otevře právě v tu chvíli; stiskněte START. Sledujte výslednou sílu: po odhozu je kladná, balón vystoupá výš a rozkmitá se kolem nového stropu.

Otázka pro třídu: obal má už největší objem a hustota vzduchu klesá asi o 13 % na kilometr. Zhruba o kolik metrů musí balón vystoupat, aby vztlak znovu vyrovnal o 5 % menší tíhu?</source>
        <translation>The balloon floats at its highest altitude, at the ceiling of about 28 km, and at 1200 s it drops a tenth of its ballast (150 kg). The flight opens at that very moment; press START. Watch the net force: after the drop it is positive, the balloon climbs higher and swings about a new ceiling.

A question for the class: the envelope is already at its largest volume and the air&apos;s density falls by about 13 % per kilometre. Roughly how many metres must the balloon climb for the buoyancy to balance a weight 5 % smaller again?</translation>
    </message>
    <message>
        <source>Vypuštění vodíku a přistání</source>
        <translation>A hydrogen release and a landing</translation>
    </message>
    <message>
        <source>Ve stropu v čase 1200 s balón vypustí 95 % vodíku. Let se otevře právě v tu chvíli; stiskněte START. Sledujte: vztlak klesne pod tíhu, balón začne padat a odpor vzduchu ho brzy zbrzdí na stálou rychlost klesání; jak vzduch houstne, klesá pomaleji, až dosedne na zem.

Otázka pro třídu: tíha je po celou dobu větší než vztlak; proč balón nepadá stále rychleji?</source>
        <translation>At the ceiling, at 1200 s, the balloon lets out 95 % of its hydrogen. The flight opens at that very moment; press START. Watch: the buoyancy falls below the weight, the balloon starts to fall and the air&apos;s drag soon brakes it to a steady speed of descent; as the air gets denser it sinks more slowly, until it touches the ground.

A question for the class: the weight is larger than the buoyancy all the time; why does the balloon not fall faster and faster?</translation>
    </message>
    <message>
        <source>Příliš těžký balón</source>
        <translation>A balloon too heavy to lift</translation>
    </message>
    <message>
        <source>Balón nese 30000 kg nákladu, víc, než jeho vodík unese. Před startem ukazují síly, že tíha převyšuje vztlak; po stisku START let skončí hned prvním krokem.

Otázka pro třídu: jaký nejtěžší náklad by 20000 m³ vodíku u země ještě zvedlo? (Vztlak vydělte tíhovým zrychlením a odečtěte hmotnost vodíku.)</source>
        <translation>The balloon carries a load of 30000 kg, more than its hydrogen can lift. Before the start the forces show that the weight exceeds the buoyancy; after START the flight ends with its very first step.

A question for the class: what is the heaviest load 20000 m³ of hydrogen would still lift at the ground? (Divide the buoyancy by the gravitational acceleration and subtract the hydrogen&apos;s mass.)</translation>
    </message>
    <message>
        <source>Meteorologický balón</source>
        <translation>A weather balloon</translation>
    </message>
    <message>
        <source>Malý balón s 5 m³ vodíku a 3 kg nákladu, jako balóny, které vypouštějí meteorologové se sondou. Stoupá asi 5 m/s, tedy zhruba pětkrát pomaleji než výchozí balón, a ke stropu kolem 32 km mu to trvá přes hodinu. Sledujte rychlost: jak vzduch řídne, odpor slábne a balón stoupá rychleji.

Otázka pro třídu: skutečný meteorologický balón se nafukuje, až ve výšce kolem 30 km praskne. Co v tomto modelu místo prasknutí zastaví jeho výstup?</source>
        <translation>A small balloon with 5 m³ of hydrogen and a load of 3 kg, like the balloons meteorologists launch with a radiosonde. It climbs at about 5 m/s, some five times slower than the default balloon, and takes more than an hour to reach its ceiling at about 32 km. Watch the velocity: as the air thins, the drag weakens and the balloon climbs faster.

A question for the class: a real weather balloon expands until it bursts at about 30 km. What stops its climb in this model instead of bursting?</translation>
    </message>
    <message>
        <source>Dva odhozy: strop po schodech</source>
        <translation>Two drops: the ceiling in steps</translation>
    </message>
    <message>
        <source>Balón s otevřeným obalem, jaké se používaly při výškových letech, drží výšku, dokud nese stejnou zátěž; výš se dostane jen odhozem. Tento balón odhodí pětinu zátěže v čase 1200 s a další pětinu v čase 2500 s, takže strop stoupne ze 28.0 km na 28.6 km a pak na 29.2 km. Let se otevře po druhém odhozu; stiskněte START.

Otázka pro třídu: proč je druhý schod skoro stejně vysoký jako první, ačkoli druhý odhoz je o pětinu menší?</source>
        <translation>A balloon with an open envelope, of the kind used for high-altitude flights, holds its altitude as long as it carries the same load; it gets higher only by dropping ballast. This balloon drops a fifth of its ballast at 1200 s and another fifth at 2500 s, so its ceiling rises from 28.0 km to 28.6 km and then to 29.2 km. The flight opens after the second drop; press START.

A question for the class: why is the second step almost as high as the first, although the second drop is a fifth smaller?</translation>
    </message>
    <message>
        <source>Podlahy zátěže a vodíku</source>
        <translation>The floors of ballast and hydrogen</translation>
    </message>
    <message>
        <source>Balón v čase 1200 s odhodí všechnu zátěž a v čase 2000 s vypustí všechen vodík. Program obojí omezí: ze zátěže zůstane 10 kg a z objemu 10⁻¹⁰ m³; graf to oznámí nápisem. Let se otevře po vypuštění; stiskněte START a sledujte pád.

Otázka pro třídu: balón bez vodíku nemá skoro žádný průřez, a tak ho vzduch nebrzdí. Jakou rychlostí by dopadl z výšky 32 km volným pádem, a co by na skutečném pádu změnil odpor vzduchu?</source>
        <translation>At 1200 s the balloon drops all its ballast and at 2000 s it lets out all its hydrogen. The program limits both: 10 kg of ballast stay, and 10⁻¹⁰ m³ of volume; the plot says so in a label. The flight opens after the release; press START and watch the fall.

A question for the class: a balloon without hydrogen has almost no cross-section, so the air does not brake it. At what speed would it land falling freely from 32 km, and what would the air&apos;s drag change in a real fall?</translation>
    </message>
</context>
<context>
    <name>Ulozeni</name>
    <message>
        <source>Sešit</source>
        <translation>The workbook</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: název obsahuje bajty, které nejsou text v kódování UTF-8.</source>
        <translation>%1 cannot be saved to “%2”: the name holds bytes that are not UTF-8 text.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: je to složka.</source>
        <translation>%1 cannot be saved to “%2”: it is a folder.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: není to obyčejný soubor.</source>
        <translation>%1 cannot be saved to “%2”: it is not a regular file.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: je to odkaz, který vede v kruhu.</source>
        <translation>%1 cannot be saved to “%2”: it is a link that leads round in a circle.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: složka neexistuje.</source>
        <translation>%1 cannot be saved to “%2”: the folder does not exist.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: je to odkaz do složky, která neexistuje.</source>
        <translation>%1 cannot be saved to “%2”: it is a link into a folder that does not exist.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: část cesty není složka.</source>
        <translation>%1 cannot be saved to “%2”: a part of the path is not a folder.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: do této složky nebo souboru nejde zapisovat.</source>
        <translation>%1 cannot be saved to “%2”: this folder or file is not writable.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: disk je jen pro čtení.</source>
        <translation>%1 cannot be saved to “%2”: the disk is read-only.</translation>
    </message>
    <message>
        <source>%1 nejde uložit do „%2“: název je příliš dlouhý.</source>
        <translation>%1 cannot be saved to “%2”: the name is too long.</translation>
    </message>
    <message>
        <source>%1 se nepodařilo uložit do „%2“: na disku není místo.</source>
        <translation>%1 could not be saved to “%2”: there is no space left on the disk.</translation>
    </message>
    <message>
        <source>%1 se nepodařilo uložit do „%2“, disk je možná plný.</source>
        <translation>%1 could not be saved to “%2”; the disk may be full.</translation>
    </message>
    <message>
        <source>%1 se nepodařilo vytvořit.</source>
        <translation>%1 could not be made.</translation>
    </message>
    <message>
        <source>Dřívější soubor zůstal beze změny.</source>
        <translation>The earlier file is unchanged.</translation>
    </message>
    <message>
        <source>Let</source>
        <translation>The flight</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>The data</translation>
    </message>
    <message>
        <source>Obrázek</source>
        <translation>The image</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>The PDF</translation>
    </message>
</context>
<context>
    <name>Volby</name>
    <message>
        <source>jen s --obrazek: nakreslí pod let i let ze souboru
(proletěný do konce) jako porovnání, jako okno;
lze zadat až čtyřikrát</source>
        <translation>only with --obrazek: also draws the flight of the file
(flown to its end) under the flight as a comparison,
as the window does; may be given up to four times</translation>
    </message>
    <message>
        <source>proletí POČET letů (1 až 10000), P rovnoměrně
od OD do DO, vše ostatní z voleb nebo z --let;
P je objem, max-objem, hmotnost, tlak,
interval, krokN (krok N-tého zásahu) nebo podilN
(podíl N-tého odhozu či vypuštění, 0 až 1)
Sloupce: hodnota, vrchol, cas_vrcholu, strop (prázdný,
když se balón nevznáší), rychlost_max, rychlost_min
a stav na konci zapsaný jako v --souhrn: kroky, cas,
vyska, rychlost, zrychleni, objem, objem0, teplota,
tlak, zatez, hmotnost, konec. Let, který skončí
chybou výpočtu, je řádek s konec chyba (kód 3).</source>
        <translation>flies COUNT flights (1 to 10000), P evenly from
FROM to TO, all else from the options or from --let;
P is objem, max-objem, hmotnost, tlak,
interval, krokN (the step of the N-th intervention)
or podilN (the share of the N-th drop or release,
0 to 1)
Columns: hodnota, vrchol, cas_vrcholu, strop (empty
when the balloon does not float), rychlost_max,
rychlost_min and the state at the end written as by
--souhrn: kroky, cas, vyska, rychlost, zrychleni,
objem, objem0, teplota, tlak, zatez, hmotnost,
konec. A flight that ends in a numerical failure is
a row with konec chyba (code 3).</translation>
    </message>
    <message>
        <source>jen se --serie: počet vláken (1 až 1024, výchozí
všechna jádra); výstup je na něm nezávislý</source>
        <translation>only with --serie: the number of threads (1 to
1024, default all cores); the output does not
depend on it</translation>
    </message>
    <message>
        <source>Série letů (místo jednoho letu tabulka CSV, jeden řádek na let):</source>
        <translation>A series of flights (a CSV table instead of one flight, one row per flight):</translation>
    </message>
    <message>
        <source>přidá do tabulky za její sloupce síly na balón
a vzduch u něj (viz níže)</source>
        <translation>adds to the table, after its columns, the forces on
the balloon and the air at it (see below)</translation>
    </message>
    <message>
        <source>není desetinné číslo</source>
        <translation>is not a decimal number</translation>
    </message>
    <message>
        <source>má znaménko minus</source>
        <translation>has a minus sign</translation>
    </message>
    <message>
        <source>je záporný</source>
        <translation>is negative</translation>
    </message>
    <message>
        <source>je větší než 1</source>
        <translation>is greater than 1</translation>
    </message>
    <message>
        <source>SOUBOR.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>ŠxV</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>KÓD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>A quoted value, in the quotation marks of the language.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>neočekávaný argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>neznámá volba --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>u volby --%1 chybí hodnota %2</source>
        <translation>option --%1 lacks its value %2</translation>
    </message>
    <message>
        <source>u volby --%1 chybí hodnota %2: %3 je volba</source>
        <translation>option --%1 lacks its value %2: %3 is an option</translation>
    </message>
    <message>
        <source>volba --%1 nemá hodnotu</source>
        <translation>option --%1 takes no value</translation>
    </message>
    <message>
        <source>neznámá volba %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>hodnota %1 volby --%2</source>
        <translation>value %1 of option --%2</translation>
    </message>
    <message>
        <source>není celé číslo od %1 do %2</source>
        <translation>is not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>nemá tvar K:MS (K celé číslo od 0, MS od %1 do %2)</source>
        <translation>is not of the form K:MS (K a whole number from 0, MS from %1 to %2)</translation>
    </message>
    <message>
        <source>nemá tvar K:P (K celé číslo od 0, P podíl od 0 do 1)</source>
        <translation>is not of the form K:P (K a whole number from 0, P a share from 0 to 1)</translation>
    </message>
    <message>
        <source>: krok %1 není celé číslo od 0 do %2</source>
        <translation>: step %1 is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>: interval %1 není celé číslo od %2 do %3 ms</source>
        <translation>: time step %1 is not a whole number from %2 to %3 ms</translation>
    </message>
    <message>
        <source>: podíl %1 %2 (podíl je od 0 do 1)</source>
        <translation>: share %1 %2 (a share is from 0 to 1)</translation>
    </message>
    <message>
        <source>chybné volání: %1</source>
        <translation>malformed call: %1</translation>
    </message>
    <message>
        <source>chybné volání u volby --%1</source>
        <translation>malformed call at option --%1</translation>
    </message>
    <message>
        <source>zásah --%1 %2 má menší krok než předchozí zásah (%3); kroky zásahů nesmí klesat</source>
        <translation>intervention --%1 %2 has a smaller step than the intervention before it (%3); the interventions&apos; steps must not decrease</translation>
    </message>
    <message>
        <source>volby --kazdy a --souhrn nelze použít zároveň</source>
        <translation>options --kazdy and --souhrn cannot be used together</translation>
    </message>
    <message>
        <source>volba --obrazek potřebuje název souboru</source>
        <translation>option --obrazek needs a file name</translation>
    </message>
    <message>
        <source>název souboru %1 volby --obrazek není platný text v kódování UTF-8</source>
        <translation>file name %1 of option --obrazek is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>volba --rozmer platí jen s volbou --obrazek</source>
        <translation>option --rozmer applies only with option --obrazek</translation>
    </message>
    <message>
        <source>nemá tvar ŠxV od %1x%2 do %3x%4</source>
        <translation>is not of the form WxH from %1x%2 to %3x%4</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>volba --%1 potřebuje název souboru</source>
        <translation>option --%1 needs a file name</translation>
    </message>
    <message>
        <source>název souboru %1 volby --%2 není platný text v kódování UTF-8</source>
        <translation>file name %1 of option --%2 is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>volbu --%1 nelze použít s volbou --let: počáteční parametry a interval jsou v souboru letu</source>
        <translation>option --%1 cannot be used with option --let: the starting parameters and the time step are in the flight file</translation>
    </message>
    <message>
        <source>Použití: oblakar-let [volby]
Proletí jeden let vodíkového balónu týmž modelem a grafem jako okno Oblakaře
a vypíše ho, např. pro tabulkový procesor.

Hodnota volby se píše za ni (--objem 5000) nebo za rovnítko (--objem=5000).
Samostatný argument začínající „--“ není nikdy hodnotou předchozí volby, ale
volbou: soubor s takovým názvem zapište jako ./--název nebo --obrazek=--název.
</source>
        <translation>Usage: oblakar-let [options]
Flies one flight of a hydrogen balloon with the same model and plot as the
Oblakar window and writes it out, e.g. for a spreadsheet.

An option&apos;s value follows it (--objem 5000) or an equals sign (--objem=5000).
A separate argument starting with &quot;--&quot; is never the value of the option
before it but an option: write a file of such a name as ./--name or
--obrazek=--name.
</translation>
    </message>
    <message>
        <source>Tabulka CSV na standardním výstupu má hlavičku
  krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost
a jeden řádek po každém kroku (jednotky SI, teplota v K, po zásazích daného
kroku); čísla se načtou zpět přesně, nekonečné hodnoty jako nan, inf, -inf.
S --vse následují sloupce vztlak,tiha,odpor,vysledna (N, kladné nahoru),
tlak_vzduchu (Pa) a hustota (kg/m³) u balónu v jeho výšce a rychlosti.
Souhrn JSON: kroky, cas, vyska, rychlost, zrychleni, objem, objem0, teplota,
tlak, zatez, hmotnost (nekonečná hodnota je null), konec (&quot;cas&quot;, &quot;zem&quot;,
&quot;chyba&quot; nebo &quot;kroky&quot;), popisky (texty, které let nakreslil do grafu:
{&quot;cas&quot;, &quot;text&quot;}) a rozsahy (vyska_max_km, rychlost_max, rychlost_min).

Návratové kódy:
  0  let skončil, nebo byl zastaven volbou --kroky
  2  chybné volání (jeden řádek na standardní chybový výstup, nic na výstup)
  3  numerická chyba výpočtu (výstup je přesto vypsán)
  4  výstup nebo obrázek nelze zapsat: zavřený nebo plný výstup, plný disk,
     nedostatek paměti (jeden řádek na standardní chybový výstup; přednost
     před kódem 3)
Chybové hlášení je vždy jeden řádek: řídicí a neviditelné znaky i bajty, které
nejsou UTF-8, v něm stojí zapsané jako \n, \t, \e, \xHH nebo \u{HHHH}.
Zavřená roura (např. | head) může běh ukončit signálem SIGPIPE; obrázek je
v tu chvíli už celý zapsaný.
</source>
        <translation>The CSV table on standard output has the header
  krok,cas,vyska,rychlost,zrychleni,objem,teplota,tlak,zatez,hmotnost
and one row after each step (SI units, temperature in K, after the step&apos;s
interventions); the numbers read back exactly, non-finite values as nan, inf,
-inf.
With --vse the columns vztlak,tiha,odpor,vysledna (N, upward positive),
tlak_vzduchu (Pa) and hustota (kg/m³) follow, at the balloon&apos;s altitude and
velocity.
JSON summary: kroky, cas, vyska, rychlost, zrychleni, objem, objem0, teplota,
tlak, zatez, hmotnost (a non-finite value is null), konec (&quot;cas&quot;, &quot;zem&quot;,
&quot;chyba&quot; or &quot;kroky&quot;), popisky (the texts the flight drew on the plot, in
Czech: {&quot;cas&quot;, &quot;text&quot;}) and rozsahy (vyska_max_km, rychlost_max,
rychlost_min).

Exit codes:
  0  the flight ended, or was stopped by --kroky
  2  malformed call (one line on standard error, nothing on the output)
  3  numerical failure of the computation (the output is written all the same)
  4  the output or the image cannot be written: closed or full output, full
     disk, lack of memory (one line on standard error; takes precedence over
     code 3)
An error message is always one line: control and invisible characters and
bytes that are not UTF-8 are written in it as \n, \t, \e, \xHH or \u{HHHH}.
A closed pipe (e.g. | head) may end the run by the signal SIGPIPE; the image
is written whole by then.
</translation>
    </message>
    <message>
        <source>Počáteční parametry (celá čísla v rozsahu 32 bitů, jako v dialogu nastavení):</source>
        <translation>Starting parameters (whole numbers within 32 bits, as in the settings dialog):</translation>
    </message>
    <message>
        <source>Zásahy, provedené za letu po K krocích (K celé číslo od 0; v pořadí zadání
napříč všemi třemi volbami nesmí K klesat, zásahy se stejným K platí v tomto
pořadí; zásah, k jehož kroku let nedoletí, se neprovede):</source>
        <translation>Interventions, made during the flight after K steps (K a whole number from 0;
in the order given, across all three options, K must not decrease; those with
the same K apply in this order; one whose step the flight does not reach is
not made):</translation>
    </message>
    <message>
        <source>Soubor letu (*.oblakar, jak ho ukládá okno):</source>
        <translation>Flight file (*.oblakar, as the window saves it):</translation>
    </message>
    <message>
        <source>Průběh a výstup:</source>
        <translation>Course and output:</translation>
    </message>
    <message>
        <source>objem vodíku při tlaku u země, m³ (výchozí 20000)</source>
        <translation>hydrogen volume at the ground pressure, m³ (default 20000)</translation>
    </message>
    <message>
        <source>největší objem obalu, m³ (výchozí 100000)</source>
        <translation>largest volume of the envelope, m³ (default 100000)</translation>
    </message>
    <message>
        <source>hmotnost bez vodíku, kg (výchozí 1500)</source>
        <translation>mass without hydrogen, kg (default 1500)</translation>
    </message>
    <message>
        <source>tlak vzduchu u země, Pa (výchozí 100000)</source>
        <translation>air pressure at the ground, Pa (default 100000)</translation>
    </message>
    <message>
        <source>interval řešení, 10 až 200 ms (výchozí 100)</source>
        <translation>solver time step, 10 to 200 ms (default 100)</translation>
    </message>
    <message>
        <source>odhodí podíl P (0 až 1) zátěže</source>
        <translation>drops the share P (0 to 1) of the ballast</translation>
    </message>
    <message>
        <source>vypustí podíl P (0 až 1) objemu
P je desetinné číslo s tečkou (např. 0.25 nebo 25e-2)
bez znaménka minus; od 0 do 1 musí být přesně, jak
je zapsané (1.00000000000000000001 je víc než 1),
a zaokrouhlí se až potom (1e-400 je 0)</source>
        <translation>releases the share P (0 to 1) of the volume
P is a decimal number with a point (e.g. 0.25 or
25e-2) without a minus sign; it must be from 0 to 1
exactly as written (1.00000000000000000001 is more
than 1), and is rounded only then (1e-400 is 0)</translation>
    </message>
    <message>
        <source>nastaví interval řešení MS (10 až 200 ms)</source>
        <translation>sets the solver time step to MS (10 to 200 ms)</translation>
    </message>
    <message>
        <source>proletí let ze souboru: jeho parametry, interval
a zásahy v jejich krocích, pak dál do konce letu
(nebo do --kroky N); s --kroky rovným počtu kroků
souboru dá --souhrn stav, který ukazovalo okno.
Parametry a --interval nelze zadat zároveň (jsou
v souboru); --odhod, --vypust a --zmena-intervalu
let ze souboru jen prodlouží: jejich K musí být
aspoň počet kroků souboru. Jinak, i u poškozeného
souboru, skončí kódem 2.</source>
        <translation>flies the flight of the file: its parameters, time
step and interventions at their steps, then on to
the end of the flight (or to --kroky N); with --kroky
equal to the file&apos;s number of steps, --souhrn gives
the state the window showed. The parameters and
--interval cannot be given with it (they are in the
file); --odhod, --vypust and --zmena-intervalu only
extend the file&apos;s flight: their K must be at least
the file&apos;s number of steps. Otherwise, and with a
damaged file, it ends with code 2.</translation>
    </message>
    <message>
        <source>zapíše proletěný let do souboru letu (i bez --let)</source>
        <translation>writes the flown flight into a flight file (also
without --let)</translation>
    </message>
    <message>
        <source>zastaví let po N krocích (N od 0), i když let trvá</source>
        <translation>stops the flight after N steps (N from 0), even if it
goes on</translation>
    </message>
    <message>
        <source>vypíše jen kroky dělitelné N (N od 1) a vždy poslední</source>
        <translation>writes only the steps divisible by N (N from 1), and
always the last</translation>
    </message>
    <message>
        <source>místo tabulky vypíše stav na konci letu jako JSON</source>
        <translation>instead of the table, writes the state at the end of
the flight as JSON</translation>
    </message>
    <message>
        <source>uloží i graf na konci letu, jak ho ukazuje okno;
soubor se zapíše celý dřív než výstup, a když to
nejde, nezůstane po něm nic (dřívější soubor toho
jména zůstane beze změny); kreslí se bez displeje,
ať QT_QPA_PLATFORM říká cokoli</source>
        <translation>also saves the plot at the end of the flight, as the
window shows it; the file is written whole before the
output, and where that fails, nothing of it is left
(an earlier file of that name stays unchanged); it is
drawn without a display, whatever QT_QPA_PLATFORM says</translation>
    </message>
    <message>
        <source>jen s --obrazek: klientská plocha okna, výchozí
1000x700, od 700x560 do 10000x10000; obrázek je pás
grafu mezi panely, Š × (V − 140) bodů</source>
        <translation>only with --obrazek: the window&apos;s client area, default
1000x700, from 700x560 to 10000x10000; the image is
the plot&apos;s band between the panels, W × (H − 140)
pixels</translation>
    </message>
    <message>
        <source>jazyk textů, cs nebo en (výchozí podle systému);
výstup je v obou stejný</source>
        <translation>language of the texts, cs or en (default from the
system); the output is the same in both</translation>
    </message>
    <message>
        <source>vypíše tuto nápovědu (jsou-li ostatní volby správné)</source>
        <translation>writes this help (if the other options are valid)</translation>
    </message>
    <message>
        <source>vypíše verzi (jsou-li ostatní volby správné)</source>
        <translation>writes the version (if the other options are valid)</translation>
    </message>
    <message>
        <source>volby --vse a --souhrn nelze použít zároveň</source>
        <translation>options --vse and --souhrn cannot be used together</translation>
    </message>
    <message>
        <source>P=OD:DO:POČET</source>
        <translation>P=FROM:TO:COUNT</translation>
    </message>
    <message>
        <source>hodnota %1 volby --serie nemá tvar PARAM=OD:DO:POČET</source>
        <translation>value %1 of option --serie is not of the form PARAM=FROM:TO:COUNT</translation>
    </message>
    <message>
        <source>zásah parametru %1 volby --serie musí být číslo od 1</source>
        <translation>the intervention of parameter %1 of option --serie must be a number from 1</translation>
    </message>
    <message>
        <source>neznámý parametr %1 volby --serie (objem, max-objem, hmotnost, tlak, interval, krokN, podilN)</source>
        <translation>unknown parameter %1 of option --serie (objem, max-objem, hmotnost, tlak, interval, krokN, podilN)</translation>
    </message>
    <message>
        <source>hodnota %1 volby --serie: %2 není podíl od 0 do 1</source>
        <translation>value %1 of option --serie: %2 is not a share from 0 to 1</translation>
    </message>
    <message>
        <source>hodnota %1 volby --serie: %2 není celé číslo</source>
        <translation>value %1 of option --serie: %2 is not an integer</translation>
    </message>
    <message>
        <source>hodnota %1 volby --serie: počet letů %2 není celé číslo od 1 do %3</source>
        <translation>value %1 of option --serie: the number of flights %2 is not an integer from 1 to %3</translation>
    </message>
    <message>
        <source>volba --porovnat platí jen s volbou --obrazek</source>
        <translation>option --porovnat applies only with option --obrazek</translation>
    </message>
    <message>
        <source>volbu --porovnat lze zadat nejvýš %1krát</source>
        <translation>option --porovnat may be given at most %1 times</translation>
    </message>
    <message>
        <source>volba --porovnat potřebuje název souboru</source>
        <translation>option --porovnat needs a file name</translation>
    </message>
    <message>
        <source>volba --vlakna platí jen s volbou --serie</source>
        <translation>option --vlakna applies only with option --serie</translation>
    </message>
    <message>
        <source>hodnota %1 volby --vlakna není celé číslo od 1 do %2</source>
        <translation>value %1 of option --vlakna is not an integer from 1 to %2</translation>
    </message>
    <message>
        <source>volbu --%1 nelze použít s volbou --serie</source>
        <translation>option --%1 cannot be used with option --serie</translation>
    </message>
    <message>
        <source>volbu --serie lze zadat jen jednou</source>
        <translation>option --serie may be given only once</translation>
    </message>
    <message>
        <source>volba --serie: %1</source>
        <translation>option --serie: %1</translation>
    </message>
    <message>
        <source>volba --projektor platí jen s volbou --obrazek</source>
        <translation>option --projektor is valid only with option --obrazek</translation>
    </message>
    <message>
        <source>jen s --obrazek: graf pro projektor a papír (světlé
pozadí, čáry a popisky podle velikosti), jak ho okno
ukazuje v zobrazení Pro projektor</source>
        <translation>only with --obrazek: the plot for a projector and paper
(a light background, lines and labels scaled to the size),
as the window shows it in the projector view</translation>
    </message>
</context>
<context>
    <name>Vystup</name>
    <message>
        <source>na obrázek %1x%2 nestačí paměť</source>
        <translation>not enough memory for a %1x%2 image</translation>
    </message>
    <message>
        <source>na uložení obrázku %1x%2 nestačí paměť</source>
        <translation>not enough memory to save the %1x%2 image</translation>
    </message>
    <message>
        <source>výstup nelze zapsat</source>
        <translation>the output cannot be written</translation>
    </message>
    <message>
        <source>obrázek nelze nakreslit, Qt selhalo: %1</source>
        <translation>the image cannot be drawn, Qt failed: %1</translation>
    </message>
    <message>
        <source>standardní výstup je zavřený, není kam psát</source>
        <translation>standard output is closed, there is nowhere to write</translation>
    </message>
    <message>
        <source>zásah v kroku %1 nepokračuje v letu ze souboru %2, který má už %3 kroků; zásahy k letu ze souboru musí mít krok aspoň %3</source>
        <translation>the intervention at step %1 does not continue the flight of the file %2, which has %3 steps already; interventions to a flight from a file must have a step of at least %3</translation>
    </message>
    <message>
        <source>obrázek nelze nakreslit: v systému chybí písmo pro texty grafu</source>
        <translation>the image cannot be drawn: the system has no font for the plot&apos;s texts</translation>
    </message>
</context>
<context>
    <name>Zadani</name>
    <message>
        <source>Použití: oblakar [volby] [SOUBOR]
Otevře okno simulátoru svislého letu vodíkového balónu; se SOUBOREM letu
(*.oblakar, jak ho okno ukládá) v něm otevře uložený let.

  --jazyk KÓD     jazyk textů okna, cs nebo en (výchozí podle systému)
  --tempo N|max   tempo letu: N sekund letu za sekundu (1, 2, 5, 10, 20,
                  50, 100, 200 nebo 500), nebo max (výchozí)
  --porovnat SOUBOR
                  nakreslí pod let i let ze SOUBORU jako porovnání; lze
                  zadat až čtyřikrát
  --projektor     začne v zobrazení pro projektor (světlý graf)
  -h, --help      vypíše tuto nápovědu a skončí
  --version       vypíše verzi a skončí
  --              další argument je SOUBOR, i když začíná „-“

Obecné volby knihovny Qt: -platform, -platformpluginpath, -platformtheme,
-plugin, -display, -style, -stylesheet, -qwindowgeometry, -qwindowtitle,
-qwindowicon, -session a -reverse.

Nápověda a verze se vypíšou, jen jsou-li ostatní volby správné; ony
i chybné volání displej nepotřebují a okno neotevřou.
Návratové kódy:
  0  okno bylo zavřeno, nebo byla vypsána nápověda či verze
  2  chybné volání: neznámá volba, druhý soubor, neznámý jazyk či tempo (jeden
     řádek na standardní chybový výstup)
  4  nápovědu nebo verzi nelze zapsat na standardní výstup
</source>
        <translation>Usage: oblakar [options] [FILE]
Opens the window of the simulator of a hydrogen balloon&apos;s vertical flight;
with a flight FILE (*.oblakar, as the window saves it), opens that flight.

  --jazyk CODE    language of the window&apos;s texts, cs or en (default: the
                  system&apos;s)
  --tempo N|max   the flight&apos;s pace: N seconds of flight a second (1, 2, 5,
                  10, 20, 50, 100, 200 or 500), or max (the default)
  --porovnat FILE
                  also draws the flight of FILE under the flight as a
                  comparison; may be given up to four times
  --projektor     starts in the projector view (a light plot)
  -h, --help      prints this help and exits
  --version       prints the version and exits
  --              the next argument is the FILE, even if it starts with “-”

General options of the Qt library: -platform, -platformpluginpath,
-platformtheme, -plugin, -display, -style, -stylesheet, -qwindowgeometry,
-qwindowtitle, -qwindowicon, -session and -reverse.

The help and the version are printed only if the other options are valid;
they and a malformed call need no display and open no window.
Exit codes:
  0  the window was closed, or the help or the version was printed
  2  malformed call: an unknown option, a second file, an unknown language
     or pace (one line on standard error)
  4  the help or the version cannot be written to standard output
</translation>
    </message>
    <message>
        <source>název souboru letu je prázdný</source>
        <translation>the flight file&apos;s name is empty</translation>
    </message>
    <message>
        <source>u volby %1 chybí hodnota</source>
        <translation>option %1 needs a value</translation>
    </message>
</context>
<context>
    <name>oblakar::TModelTabulky</name>
    <message>
        <source>Čas [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Výška [km]</source>
        <translation>Altitude [km]</translation>
    </message>
    <message>
        <source>Rychlost [m/s]</source>
        <translation>Velocity [m/s]</translation>
    </message>
    <message>
        <source>Zrychlení [m/s²]</source>
        <translation>Acceleration [m/s²]</translation>
    </message>
    <message>
        <source>Teplota [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>Objem [m³]</source>
        <translation>Volume [m³]</translation>
    </message>
</context>
<context>
    <name>oblakar::TOknoSerie</name>
    <message>
        <source>Tabulku nejde uložit do „%1“.</source>
        <translation>The table cannot be saved to “%1”.</translation>
    </message>
    <message>
        <source>chyba</source>
        <translation>error</translation>
    </message>
    <message>
        <source>časový limit</source>
        <translation>time limit</translation>
    </message>
    <message>
        <source>přistál</source>
        <translation>landed</translation>
    </message>
    <message>
        <source>chyba výpočtu</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>letí</source>
        <translation>flying</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>konec</source>
        <translation>end</translation>
    </message>
    <message>
        <source>čas konce [s]</source>
        <translation>end time [s]</translation>
    </message>
    <message>
        <source>kroky</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>vrchol [km]</source>
        <translation>peak [km]</translation>
    </message>
    <message>
        <source>čas vrcholu [s]</source>
        <translation>peak time [s]</translation>
    </message>
    <message>
        <source>strop [km]</source>
        <translation>ceiling [km]</translation>
    </message>
    <message>
        <source>největší rychlost [m/s]</source>
        <translation>highest velocity [m/s]</translation>
    </message>
    <message>
        <source>nejmenší rychlost [m/s]</source>
        <translation>lowest velocity [m/s]</translation>
    </message>
    <message>
        <source>výška na konci [km]</source>
        <translation>final altitude [km]</translation>
    </message>
    <message>
        <source>rychlost na konci [m/s]</source>
        <translation>final velocity [m/s]</translation>
    </message>
    <message>
        <source>objem na konci [m³]</source>
        <translation>final volume [m³]</translation>
    </message>
    <message>
        <source>zátěž na konci [kg]</source>
        <translation>final ballast [kg]</translation>
    </message>
    <message>
        <source>Série letů</source>
        <translation>Series of flights</translation>
    </message>
    <message>
        <source>Objem vodíku [m³]</source>
        <translation>Hydrogen volume [m³]</translation>
    </message>
    <message>
        <source>Největší objem [m³]</source>
        <translation>Largest volume [m³]</translation>
    </message>
    <message>
        <source>Hmotnost bez vodíku [kg]</source>
        <translation>Mass without hydrogen [kg]</translation>
    </message>
    <message>
        <source>Tlak u země [Pa]</source>
        <translation>Ground pressure [Pa]</translation>
    </message>
    <message>
        <source>Časový interval řešení [ms]</source>
        <translation>Solution interval [ms]</translation>
    </message>
    <message>
        <source>odhozu zátěže</source>
        <translation>ballast drop</translation>
    </message>
    <message>
        <source>vypuštění vodíku</source>
        <translation>hydrogen release</translation>
    </message>
    <message>
        <source>Krok %1. zásahu (%2)</source>
        <translation>Step of intervention %1 (%2)</translation>
    </message>
    <message>
        <source>Podíl %1. zásahu (%2)</source>
        <translation>Share of intervention %1 (%2)</translation>
    </message>
    <message>
        <source>Měněná veličina:</source>
        <translation>Varied quantity:</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Počet letů:</source>
        <translation>Number of flights:</translation>
    </message>
    <message>
        <source>&amp;Spustit sérii</source>
        <translation>&amp;Run series</translation>
    </message>
    <message>
        <source>Graf sloupce:</source>
        <translation>Plot column:</translation>
    </message>
    <message>
        <source>&amp;Porovnat vybrané</source>
        <translation>&amp;Compare selected</translation>
    </message>
    <message>
        <source>&amp;Exportovat do CSV…</source>
        <translation>&amp;Export to CSV…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Exportovat tabulku série</source>
        <translation>Export the series table</translation>
    </message>
    <message>
        <source>Data CSV (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <source>Od a Do musí být čísla.</source>
        <translation>From and To must be numbers.</translation>
    </message>
    <message>
        <source>Sérii nejde spustit: %1.</source>
        <translation>The series cannot be run: %1.</translation>
    </message>
    <message>
        <source>Létají lety série…</source>
        <translation>Flying the series…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> podle hodnoty</source>
        <translation> against the value</translation>
    </message>
</context>
<context>
    <name>oblakar::TTabulkaHodnot</name>
    <message>
        <source>Tabulka hodnot</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>&amp;Rozestup řádků:</source>
        <translation>Row &amp;spacing:</translation>
    </message>
    <message>
        <source>každý krok</source>
        <translation>every step</translation>
    </message>
    <message>
        <source>1 s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>10 s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>Rozestup řádků</source>
        <translation>Row spacing</translation>
    </message>
    <message>
        <source>Hodnoty letu</source>
        <translation>Values of the flight</translation>
    </message>
    <message>
        <source>Čas, výška, rychlost, zrychlení, teplota a objem letu po řádcích; šipky posouvají i kurzor grafu.</source>
        <translation>The flight&apos;s time, altitude, velocity, acceleration, temperature and volume by rows; the arrow keys also move the plot&apos;s cursor.</translation>
    </message>
</context>
<context>
    <name>oblakar::ui::TOknoSil</name>
    <message>
        <source>Síly a veličiny</source>
        <translation>Forces and quantities</translation>
    </message>
    <message>
        <source>Vztlak</source>
        <translation>Buoyancy</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Vztlak vzduchu ρ · V · g, kladný nahoru</source>
        <translation>The air&apos;s buoyancy ρ · V · g, positive upward</translation>
    </message>
    <message>
        <source>Tíha</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tíha balónu −m · g, i s vodíkem</source>
        <translation>The balloon&apos;s weight −m · g, hydrogen included</translation>
    </message>
    <message>
        <source>Odpor vzduchu</source>
        <translation>Air drag</translation>
    </message>
    <message>
        <source>Odpor vzduchu −½ · Cx · ρ · A · v · |v|, vždy proti pohybu</source>
        <translation>The air drag −½ · Cx · ρ · A · v · |v|, always against the motion</translation>
    </message>
    <message>
        <source>Výsledná síla</source>
        <translation>Net force</translation>
    </message>
    <message>
        <source>Součet tří sil, m · a; kladná zrychluje nahoru</source>
        <translation>The sum of the three forces, m · a; a positive one accelerates upward</translation>
    </message>
    <message>
        <source>Zrychlení F / m</source>
        <translation>Acceleration F / m</translation>
    </message>
    <message>
        <source>m/s²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>Výsledná síla dělená hmotností: zrychlení, se kterým model právě počítá krok</source>
        <translation>The net force divided by the mass: the acceleration the model computes its step with now</translation>
    </message>
    <message>
        <source>Celková hmotnost</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Hmotnost balónu bez vodíku a hmotnost vodíku</source>
        <translation>The balloon&apos;s mass without hydrogen plus the hydrogen&apos;s mass</translation>
    </message>
    <message>
        <source>Tlak vzduchu</source>
        <translation>Air pressure</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Tlak vzduchu ve výšce balónu</source>
        <translation>The air pressure at the balloon&apos;s altitude</translation>
    </message>
    <message>
        <source>Hustota vzduchu</source>
        <translation>Air density</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>Hustota vzduchu ve výšce balónu, p · M / (R · T)</source>
        <translation>The air density at the balloon&apos;s altitude, p · M / (R · T)</translation>
    </message>
    <message>
        <source>Síly kladné nahoru, ve výšce a rychlosti balónu</source>
        <translation>Forces positive upward, at the balloon&apos;s altitude and velocity</translation>
    </message>
</context>
</TS>
