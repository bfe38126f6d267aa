#!/usr/bin/env python3
"""Writes the example lessons: each flight flown by oblakar-let to the step
the lesson opens at, with its title and note from soubor/Ukazky.cpp.

Usage: data/ukazky/vytvor.py BUILD_DIR   (from the source tree's root)
"""
import json
import pathlib
import re
import subprocess
import sys

# Each lesson's runner options: the flight and the step it opens at.
LETY = {
    "vychozi.oblakar": ["--kroky", "0"],
    "zatez-ve-stropu.oblakar": ["--odhod", "12000:0.1", "--kroky", "12000"],
    "vypusteni-a-pristani.oblakar": ["--vypust", "12000:0.95", "--kroky", "12000"],
    "prilis-tezky.oblakar": ["--hmotnost", "30000", "--kroky", "0"],
    "meteobalon.oblakar": ["--objem", "5", "--hmotnost", "3", "--max-objem", "200",
                           "--kroky", "0"],
    "dva-odhozy.oblakar": ["--odhod", "12000:0.2", "--odhod", "25000:0.2", "--kroky", "25000"],
    "podlahy.oblakar": ["--odhod", "12000:1", "--vypust", "20000:1", "--kroky", "20000"],
}


def texty(zdroj):
    """(file, title, note) of every lesson in the C++ table."""
    t = zdroj.read_text(encoding="utf-8")
    vysledek = []
    for m in re.finditer(r'\{"([a-z-]+\.oblakar)",(.*?\))\},', t, re.S):
        kusy = re.findall(r'QT_TRANSLATE_NOOP\(\s*"Ukazky",((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)',
                          m.group(2), re.S)
        spoj = ["".join(json.loads('"' + s + '"') for s in re.findall(r'"((?:[^"\\]|\\.)*)"', k))
                for k in kusy]
        vysledek.append((m.group(1), spoj[0], spoj[1]))
    return vysledek


def main():
    sestaveni = pathlib.Path(sys.argv[1])
    slozka = pathlib.Path(__file__).resolve().parent
    koren = slozka.parent.parent
    for soubor, nazev, poznamka in texty(koren / "soubor" / "Ukazky.cpp"):
        cil = slozka / soubor
        subprocess.run([str(sestaveni / "oblakar-let"), *LETY[soubor], "--souhrn",
                        "--uloz-let", str(cil)], check=True, stdout=subprocess.DEVNULL)
        let = json.loads(cil.read_text(encoding="utf-8"))
        let["nazev"] = nazev
        let["poznamka"] = poznamka
        text = json.dumps(let, ensure_ascii=False, indent=4, sort_keys=True) + "\n"
        # As Qt writes an empty list.
        text = text.replace('"zasahy": []', '"zasahy": [\n    ]')
        cil.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
