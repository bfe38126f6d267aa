/*
 * Assembles the explanation of the model as one HTML string: a style block, an introduction, eight
 * numbered sections and the part that TextAtmosfery adds. Nothing is cached, so a second call
 * after a language change gives the text in the new language, which is how TForm1::PrelozTexty
 * refreshes an open window. The formulas and numbers are typed in by hand and not taken from the
 * calculation, so a change of the simulation has to be repeated here and in the translations.
 */
#include "ui/OModelu.h"

#include <QCoreApplication>

#include "ui/Atmosfera.h"

namespace oblakar {

namespace {

// A formula on a line of its own.
constexpr const char* Styl =
    "<style>"
    "p.vzorec { margin-left: 30px; font-style: italic; }"
    "td { padding: 2px 8px; }"
    "</style>";

}  // namespace

// The Czech source of a section is its key in the context "OModelu". Changing one character, even
// within a tag, makes the lookup miss and that section appears in Czech until its translation is
// updated; the division into sections keeps this to one of them. The style block stands first and
// outside the translations, so it holds for all that follows.
QString TextOModelu() {
  QString s = QString::fromLatin1(Styl);

  // Field names quoted in the text, such as „Časový interval řešení“, repeat the labels of the
  // window. Renaming a label calls for the same change here.
  s += QCoreApplication::translate(
      "OModelu",
      "<h2>Model letu balónu</h2>"
      "<p>Program počítá svislý let balónu naplněného vodíkem. Balón se pohybuje jen nahoru "
      "a dolů a působí na něj tři síly: vztlak vzduchu, odpor vzduchu a tíha. Z nich program "
      "určí zrychlení a pohyb počítá po malých časových krocích Δt (pole „Časový interval "
      "řešení“, výchozí 100 ms = 0.1 s).</p>");

  // The bands of temperature meet at 12000 m, where 293 − 80 gives 213 K, and part at 23000 m,
  // where the upper formula starts from 213.16 K. The density at the ground can be checked by
  // hand: 100000 · 0.029 / (8.3143 · 293) = 2900 / 2436.1 ≈ 1.19. Kelvins and degrees differ by
  // 273 throughout, so 20 °C is 293 K.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>1. Atmosféra</h3>"
      "<p><b>Tlak</b> vzduchu klesá s výškou h exponenciálně:</p>"
      "<p class=\"vzorec\">p(h) = p<sub>0</sub> · e<sup>−h / 7200 m</sup></p>"
      "<p>kde p<sub>0</sub> je tlak u země („Atmosferický tlak“ v parametrech balónu, výchozí "
      "100000 Pa). Na každých 7200 m výšky klesne tlak e-krát, tedy asi na 37 %.</p>"
      "<p><b>Teplota</b> vzduchu T(h) je dána ve třech pásmech (h v metrech, T v kelvinech):</p>"
      "<table border=\"1\" cellspacing=\"0\">"
      "<tr><td>h &lt; 12000 m</td><td><i>T = 293 − 80 · h / 12000</i></td>"
      "<td>od 20 °C u země klesá o 6.67 K na kilometr</td></tr>"
      "<tr><td>12000 m ≤ h ≤ 23000 m</td><td><i>T = 213</i></td>"
      "<td>stálých −60 °C</td></tr>"
      "<tr><td>h &gt; 23000 m</td><td><i>T = 213.16 + 60 · (h − 23000) / 20000</i></td>"
      "<td>roste o 3 K na kilometr</td></tr>"
      "</table>"
      "<p>Ve 23 km je tak malý skok o 0.16 K. Údaj „Teplota“ ukazuje T − 273 ve °C.</p>"
      "<p><b>Hustota</b> vzduchu plyne ze stavové rovnice ideálního plynu:</p>"
      "<p class=\"vzorec\">ρ = p · M / (R · T)</p>"
      "<p>s molární hmotností vzduchu M = 29 g/mol = 0.029 kg/mol a molární plynovou "
      "konstantou R = 8.3143 J/(mol·K). U země při 20 °C a 100000 Pa vychází "
      "ρ ≈ 1.19 kg/m<sup>3</sup>.</p>");

  // For the default balloon at rest on the ground, the displaced air is 1.19 · 20000 = 23800 kg
  // against a mass of 3141.98 kg, so a = 9.81 · (23800 / 3141.98 − 1) ≈ 64.5 m/s². The sign of the
  // drag comes from v · |v|: at v = −2 it is −4, and the minus before it turns the drag upwards.
  // The hydrogen's factor is 0.002 / (8.3143 · 293) = 8.2099·10⁻⁷.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>2. Síly a zrychlení</h3>"
      "<ul>"
      "<li><b>Vztlak</b> (Archimédův zákon) je tíha vzduchu, který balón vytlačí: "
      "<i>F<sub>vz</sub> = ρ · V · g</i>.</li>"
      "<li><b>Odpor vzduchu</b> roste s druhou mocninou rychlosti a míří vždy proti pohybu: "
      "<i>F<sub>o</sub> = ½ · C<sub>x</sub> · ρ · A · v<sup>2</sup></i>, "
      "se součinitelem odporu C<sub>x</sub> = 0.37.</li>"
      "<li><b>Průřez</b> balónu roste s objemem: "
      "<i>A = (5.585 · V<sup>2</sup>)<sup>1/3</sup></i> (A v m<sup>2</sup>, V v "
      "m<sup>3</sup>), tedy úměrně V<sup>2/3</sup>, jako u tělesa, které se nafukuje a "
      "nemění tvar.</li>"
      "<li><b>Tíha</b> je <i>G = m · g</i>, s tíhovým zrychlením g = 9.81 m/s<sup>2</sup>.</li>"
      "</ul>"
      "<p>Podle druhého Newtonova zákona je zrychlení balónu (kladné nahoru)</p>"
      "<p class=\"vzorec\">a = (F<sub>vz</sub> − F<sub>o</sub>) / m − g "
      "= ρ / m · (V · g − ½ · C<sub>x</sub> · A · v · |v|) − g</p>"
      "<p>Součin v · |v| dává odporu znaménko proti pohybu: při stoupání brzdí shora, "
      "při klesání zdola.</p>"
      "<p><b>Hmotnost</b> m, kterou síly urychlují, je hmotnost balónu bez vodíku "
      "m<sub>z</sub> („Hmotnost (bez vodíku)“, výchozí 1500 kg; odhazováním zátěže klesá) "
      "a hmotnost vodíku:</p>"
      "<p class=\"vzorec\">m = m<sub>z</sub> + V<sub>0</sub> · p<sub>0</sub> · "
      "8.2099·10<sup>−7</sup> kg/(m<sup>3</sup>·Pa)</p>"
      "<p>Číslo 8.2099·10<sup>−7</sup> je podíl M<sub>v</sub> / (R · T) pro vodík "
      "H<sub>2</sub> s molární hmotností M<sub>v</sub> = 2 g/mol při T = 293 K: tolik "
      "kilogramů má krychlový metr vodíku při tlaku 1 Pa. Výchozí balón (20000 m<sup>3</sup> při "
      "100000 Pa) nese "
      "1641.98 kg vodíku, celkem tedy 3141.98 kg.</p>");

  // Both heights follow from the formulas above. The default envelope is full when the pressure
  // has dropped to a fifth, 20000 / 100000, which is at 7200 · ln 5 ≈ 11590 m. From there the
  // volume is fixed, and buoyancy balances weight when the air's density is 3141.98 / 100000 ≈
  // 0.0314 kg/m³, near 28 km. Other defaults would need both figures worked out again.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>3. Objem balónu</h3>"
      "<p>Vodík se s klesajícím tlakem rozpíná podle Boylova–Mariottova zákona (za stálé "
      "teploty): V = V<sub>0</sub> · p<sub>0</sub> / p, kde V<sub>0</sub> je objem vodíku při "
      "tlaku u země („Objem balónu“, výchozí 20000 m<sup>3</sup>). Obal se ale nemůže "
      "roztáhnout víc než na „Maximální objem“ V<sub>max</sub> (výchozí 100000 m<sup>3</sup>):"
      "</p>"
      "<p class=\"vzorec\">V = min(V<sub>0</sub> · p<sub>0</sub> / p, V<sub>max</sub>)</p>"
      "<p>Dokud obal není plný, vztlak na tlaku nezávisí: ρ · V = V<sub>0</sub> · "
      "p<sub>0</sub> · M / (R · T). Vzduch s výškou chladne (plyn v modelu ne), a tak vztlak do "
      "12 km dokonce roste. Jakmile je obal plný, objem už neroste a vztlak "
      "s řidším vzduchem klesá; balón se ustálí ve výšce, kde se vztlak vyrovná s tíhou, a "
      "kolem ní chvíli kmitá. Hmotnost vodíku se plným obalem nemění, přebytečný plyn "
      "neuniká. Výchozí balón naplní obal asi v 11.6 km a nejvýš vystoupí asi do 28 km.</p>");

  // The list gives the order of the calculation, and the order matters: a₁ still uses the previous
  // step's volume, and the new speed must be known before the new height, which averages the old
  // speed with the corrected one and not with the estimate v*. With v = 0, a₁ = 2, a₂ = 1.8 and a
  // step of 0.1 s, the new speed is 0.05 · 3.8 = 0.19 m/s and the height grows by 0.05 · 0.19 =
  // 0.0095 m.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>4. Výpočet kroku: Heunova metoda</h3>"
      "<p>Pohybové rovnice dh/dt = v a dv/dt = a(h, v) program řeší Heunovou metodou "
      "(prediktor–korektor) s krokem Δt. V každém kroku:</p>"
      "<ol>"
      "<li>teplota T = T(h) v počáteční výšce kroku a zrychlení na začátku kroku "
      "<i>a<sub>1</sub> = a(h, v)</i>, ještě s objemem a průřezem z minulého kroku;</li>"
      "<li>nový objem V a průřez A podle tlaku v počáteční výšce;</li>"
      "<li><b>prediktor</b>: odhad konce kroku Eulerovou metodou, "
      "<i>h* = h + Δt · v</i>, <i>v* = v + Δt · a<sub>1</sub></i>, a v tomto odhadu "
      "zrychlení <i>a<sub>2</sub> = a(h*, v*)</i>;</li>"
      "<li><b>korektor</b>: průměr obou zrychlení a obou rychlostí:<br>"
      "<i>v<sub>nová</sub> = v + Δt/2 · (a<sub>1</sub> + a<sub>2</sub>)</i><br>"
      "<i>h<sub>nová</sub> = h + Δt/2 · (v + v<sub>nová</sub>)</i></li>"
      "<li>čas letu <i>t = t + Δt</i>.</li>"
      "</ol>"
      "<p>Obě zrychlení se počítají se stejnou teplotou T z počáteční výšky kroku. Údaj "
      "„Zrychlení“ ukazuje a<sub>2</sub>. Chyba metody klesá s druhou mocninou kroku: "
      "poloviční krok dá zhruba čtvrtinovou chybu.</p>");

  // Dropping 5 % of 1500 kg takes off 75 kg and leaves 1425 kg. Venting has to be carried back to
  // the ground's pressure, because the next step computes the volume from V₀ again and would
  // otherwise undo it. With an envelope not yet full, at half the ground's pressure 20000 m³ have
  // become 40000 m³; venting 10 % leaves 36000 m³, and V₀ = 36000 · 0.5 = 18000 m³.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>5. Zásahy za letu</h3>"
      "<p><b>Odhoď zátěž</b> zmenší zbylou zátěž m<sub>z</sub> o nastavený podíl "
      "(zaokrouhleno na celé kilogramy) a znovu sečte celkovou hmotnost; balón je lehčí a "
      "stoupá. Zátěž nikdy neklesne na 0 kg: kdyby měla, zbude 10 kg a v grafu se objeví "
      "„Hmotnost klesla na 0!“.</p>"
      "<p><b>Vypusť vodík</b> zmenší nynější objem V o nastavený podíl a o stejný podíl i "
      "hmotnost vodíku. Zbylý vodík se přepočte na tlak u země, "
      "<i>V<sub>0</sub> = V · p / p<sub>0</sub></i>, a od dalšího kroku se rozpíná z tohoto "
      "menšího množství. Balón ztratí vztlak a klesá. Objem nikdy neklesne pod "
      "10<sup>−10</sup> m<sup>3</sup>: kdyby měl, zůstane na této hodnotě a v grafu se objeví "
      "„Balón je zcela vypuštěn!“.</p>");

  // The table repeats values that the sections above use in their formulas, so both places have to
  // change together. Quantities without a symbol leave the first cell empty to keep the three
  // columns aligned. The limits also bound the work of a flight: 5300 s take 53000 steps at 100 ms
  // and 530000 at 10 ms.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>6. Konstanty</h3>"
      "<table border=\"1\" cellspacing=\"0\">"
      "<tr><td>g</td><td>9.81 m/s<sup>2</sup></td><td>tíhové zrychlení</td></tr>"
      "<tr><td>C<sub>x</sub></td><td>0.37</td><td>součinitel odporu (bez jednotky)</td></tr>"
      "<tr><td>R</td><td>8.3143 J/(mol·K)</td><td>molární plynová konstanta</td></tr>"
      "<tr><td>M</td><td>29 g/mol</td><td>molární hmotnost vzduchu</td></tr>"
      "<tr><td></td><td>7200 m</td><td>výška, na které tlak klesne e-krát</td></tr>"
      "<tr><td></td><td>8.2099·10<sup>−7</sup> kg/(m<sup>3</sup>·Pa)</td>"
      "<td>hmotnost vodíku na m<sup>3</sup> a Pa (2 g/mol při 293 K)</td></tr>"
      "<tr><td></td><td>5.585</td><td>součinitel průřezu v A = (5.585 · V<sup>2</sup>)"
      "<sup>1/3</sup></td></tr>"
      "<tr><td></td><td>10 kg</td><td>nejmenší zátěž, která po odhozu zbude</td></tr>"
      "<tr><td></td><td>10<sup>−10</sup> m<sup>3</sup></td>"
      "<td>nejmenší objem po vypuštění vodíku</td></tr>"
      "<tr><td></td><td>5300 s</td><td>nejdelší let</td></tr>"
      "<tr><td>Δt</td><td>10 až 200 ms (výchozí 100 ms)</td><td>časový krok výpočtu</td></tr>"
      "</table>");

  // Both limits are strict in the text: a balloon standing at h = 0 has not landed, which matters
  // because a flight starts from the ground.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>7. Konec letu</h3>"
      "<p>Let skončí, když balón klesne pod zem (h &lt; 0, stav „přistál“), nebo když čas "
      "letu přesáhne 5300 s (stav „dosažen časový limit 5300 s“). Skončí také, když výpočet "
      "přestane dávat čísla, například při nulové hmotnosti nebo nulovém tlaku (stav „chyba "
      "výpočtu“). Pak lze začít jen „Nový let“.</p>");

  // These omissions support formulas above: the constant temperature of hydrogen is what allows
  // Boyle's law in section 3 and the fixed 293 K in the hydrogen's factor. If the model begins to
  // cover one of them, its item goes and the section resting on it changes as well.
  s += QCoreApplication::translate(
      "OModelu",
      "<h3>8. Co model zanedbává</h3>"
      "<ul>"
      "<li>vítr a jakýkoli vodorovný pohyb: balón se pohybuje jen svisle;</li>"
      "<li>teplotu vodíku: objem se počítá, jako by plyn měl stále stejnou teplotu; že se "
      "vodík při rozpínání ochlazuje, od Slunce ohřívá a jeho teplota se liší od teploty "
      "vzduchu, model nesleduje;</li>"
      "<li>prasknutí obalu: plný obal vydrží jakýkoli přetlak a přebytečný vodík neuniká "
      "ventilem;</li>"
      "<li>unikání (difuzi) vodíku obalem;</li>"
      "<li>vzduch, který balón při pohybu strhává s sebou;</li>"
      "<li>změnu tíhového zrychlení s výškou, vlhkost vzduchu a skutečný průběh tlaku a "
      "teploty, který se den ode dne liší;</li>"
      "<li>tvar balónu: průřez i odpor jsou dány jen objemem.</li>"
      "</ul>");
  // The sections above contain no image, so the chart is referred to from this part. A document
  // showing the string needs PridejGrafAtmosfery called on it, as TForm1::UkazOModelu does.
  s += TextAtmosfery();
  return s;
}

}  // namespace oblakar
