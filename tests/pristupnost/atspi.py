#!/usr/bin/python3
"""Walks the real window over AT-SPI, as a screen reader sees it, and fails
on any focusable control without a name.

Usage: atspi.py OBLAKAR  (run by atspi.sh inside its own X server and
session bus)."""
import os
import subprocess
import sys
import time

import pyatspi


def strom(uzel, hloubka=0):
    yield uzel, hloubka
    for i in range(uzel.childCount):
        dite = uzel.getChildAtIndex(i)
        if dite is not None:
            yield from strom(dite, hloubka + 1)


def najdi_aplikaci(jmena, do_kdy):
    while time.time() < do_kdy:
        plocha = pyatspi.Registry.getDesktop(0)
        for i in range(plocha.childCount):
            a = plocha.getChildAtIndex(i)
            if a is not None and a.name in jmena:
                return a
        time.sleep(0.2)
    return None


def main():
    program = sys.argv[1]
    prostredi = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                     LANGUAGE="cs")
    okno = subprocess.Popen([program], env=prostredi)
    try:
        # The window names itself after its launcher (the application's name).
        aplikace = najdi_aplikaci(("cz.oblakar.Oblakar", os.path.basename(program)),
                                  time.time() + 30)
        if aplikace is None:
            print("atspi: the window did not appear on the accessibility bus", file=sys.stderr)
            return 1
        # The window's controls come up with its first layout.
        time.sleep(1.5)
        bez_jmena, graf, videno = [], None, 0
        for uzel, _ in strom(aplikace):
            stav = uzel.getState()
            role = uzel.getRoleName()
            if role == "chart":
                graf = uzel
            if not stav.contains(pyatspi.STATE_SHOWING):
                continue
            videno += 1
            cte = role in ("text", "entry", "spin button", "slider", "label")
            if (stav.contains(pyatspi.STATE_FOCUSABLE) or (cte and uzel.name == "" and
                                                           role != "label")) and not uzel.name.strip():
                bez_jmena.append(f"{role} (popis: {uzel.description!r})")
        print(f"atspi: {videno} objects shown")
        vysledek = 0
        if graf is None or not graf.name or not graf.description:
            print("atspi: the plot is not an object with a name and a description",
                  file=sys.stderr)
            vysledek = 1
        else:
            print(f"atspi: plot: {graf.name}: {graf.description}")
        if bez_jmena:
            print("atspi: focusable controls without a name:", file=sys.stderr)
            for b in bez_jmena:
                print("  " + b, file=sys.stderr)
            vysledek = 1
        return vysledek
    finally:
        okno.terminate()
        okno.wait(10)


if __name__ == "__main__":
    sys.exit(main())
