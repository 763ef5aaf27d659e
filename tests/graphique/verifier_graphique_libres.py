#!/usr/bin/env python3
"""Checks the pictures of problems with free variables or negative lower bounds.

verifier_graphique_libres.py xml PROGRAMME ENTREES DOSSIER
    each problem of ENTREES drawn by PROGRAMME (tablor-saisie -f --graphique)
    and parsed as XML: the window and the mapping, the region's corners in
    the window, the points of the tableaux given back in the variables as
    read, the optimum, the lines drawn (constraints and negative lower bounds)
    and their labels, the axes through the origin, a single graduation 0
    where both axes cross inside the window, the direction of an unbounded
    run. Every value below is worked out by hand from the problem. The
    float mode draws the same picture.
verifier_graphique_libres.py navigateur PROGRAMME ENTREES DOSSIER
    the same pictures rendered by headless Chromium: the region's colour
    inside it, the veil as dark as the number of constraints and bounds
    that exclude a point outside it, the optimum's colour; then every
    picture in one page whose script measures each text's box: no two
    labels overlap. Exit status 77 (skipped) when chromium is not installed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from verifier_graphique import (COULEUR_OPTIMUM, COULEUR_REGION, HAUTEUR, LARGEUR,
                                couleur_exclue, echouer, lire_matrice, lire_png,
                                mesurer_etiquettes, placer, proche, trouver_chromium,
                                verifier_chevauchements)

SVG = "{http://www.w3.org/2000/svg}"
COULEUR_CONTRAINTE = "#08519c"

# Per problem: the window (x1Min, x1Max, x2Min, x2Max); the region's corners
# in the window, counterclockwise from the lowest x1 (None: empty); the
# points of the tableaux in their order, each with its phase (1 drawn
# hollow); the optimum (None: no optimum); the lines drawn in the plane, each
# by its two ends in the window; the labels that must be written; the
# direction of an unbounded run; points inside the region and points
# outside it with the number of constraints and bounds that exclude each.
CAS = {
    # max -2 x1 + x2, x1 + x2 <= 4, -x1 + x2 <= 2, x1 free. The window:
    # x1 from -2 (a corner) and -2 (c2's intercept) to 4, a tenth more, step
    # 1; x2 up to 4 (c1's intercept), a tenth more.
    "libre": {
        "fenetre": (-3, 5, 0, 5),
        "coins": [(-2, 0), (4, 0), (1, 3)],
        "points": [((0, 0), 0), ((-2, 0), 0)],
        "optimum": (-2, 0),
        "lignes": [((-1, 5), (4, 0)), ((-2, 0), (3, 5))],
        "etiquettes": ["c1", "c2", "z = 4", "max z = -2 x1 + x2", "x1", "x2"],
        "zeros": 1,
        "direction": None,
        "dedans": [(2, 1), (-1, 0.5), (0.6, 2.2)],
        "dehors": [((1, 4), 2), ((4, 3), 1), ((-2.5, 1), 1)],
    },
    # max x1 + 2 x2, x1 + x2 <= 3, -x1 + 2 x2 <= 4, x1 >= -3, x2 >= -2. x1
    # from -4 (c2's intercept, within 3 times the bound -3) to 5 (the corner
    # on x2 = -2), a tenth more, step 2: -6 .. 6; x2 from -2 to 3 (c1's
    # intercept), a tenth more, step 1: -3 .. 4.
    "borne-negative": {
        "fenetre": (-6, 6, -3, 4),
        "coins": [(-3, -2), (5, -2), (2 / 3, 7 / 3), (-3, 0.5)],
        "points": [((-3, -2), 0), ((-3, 0.5), 0), ((2 / 3, 7 / 3), 0)],
        "optimum": (2 / 3, 7 / 3),
        "lignes": [((-1, 4), (6, -3)), ((-6, -1), (4, 4)), ((-3, -3), (-3, 4)),
                   ((-6, -2), (6, -2))],
        "etiquettes": ["c1", "c2", "x1 >= -3", "x2 >= -2", "z = 16/3"],
        "zeros": 1,
        "direction": None,
        "dedans": [(1, 1), (-2, -1), (3, -1)],
        "dehors": [((-4, -1), 1), ((0.5, -2.5), 1), ((-4, -2.5), 2), ((5, 3), 1)],
    },
    # min x1 + x2, x1 - x2 <= 2, x1 + 2 x2 >= -4, -x1 + x2 <= 3, both free.
    # Unbounded region: half more. x1 from -4 (c2's intercept) to 2 (c1's):
    # -6 .. 3, step 2: -6 .. 4; x2 from -2 to 3 (c3's intercept): -3 .. 4.5,
    # step 1: -3 .. 5.
    "deux-libres": {
        "fenetre": (-6, 4, -3, 5),
        "coins": [(-10 / 3, -1 / 3), (0, -2), (4, 2), (4, 5), (2, 5)],
        "points": [((0, 0), 0), ((-3, 0), 0), ((-10 / 3, -1 / 3), 0)],
        "optimum": (-10 / 3, -1 / 3),
        "lignes": [((-1, -3), (4, 2)), ((-6, 1), (2, -3)), ((-6, -3), (2, 5))],
        "etiquettes": ["c1", "c2", "c3", "z = -11/3", "min z = x1 + x2"],
        "zeros": 1,
        "direction": None,
        "dedans": [(1, 1), (2, 3), (-2, -0.5)],
        "dehors": [((1, -2.8), 2), ((-4.5, 0.5), 1), ((-2, 3), 1)],
    },
    # max x1 + x2, -x1 + x2 >= -2, x1 + x2 >= 1, x2 free. Phase 1 ends at
    # (1, 0), phase 2 goes on to (2, 0), where x2_p grows without bound:
    # x1 = 2 + x2_p along c1, the direction (1, 1). Unbounded: half more;
    # x1 up to 2, x2 from -1/2 (a corner) to 1 (a corner and c2's intercept).
    "non-borne": {
        "fenetre": (0, 3, -1, 1.5),
        "coins": [(0, 1), (1.5, -0.5), (3, 1), (3, 1.5), (0, 1.5)],
        "points": [((0, 0), 1), ((1, 0), 1), ((1, 0), 2), ((2, 0), 2)],
        "optimum": None,
        "lignes": [((1, -1), (3, 1)), ((0, 1), (2, -1))],
        "etiquettes": ["c1", "c2", "z non bornée"],
        "zeros": 1,
        "direction": (1, 1),
        "dedans": [(1.5, 1), (2.2, 1.3), (0.5, 1.2)],
        "dehors": [((0.5, -0.3), 1), ((2.6, 0.3), 1), ((1.5, -0.8), 2)],
    },
    # max -x1, x1 - x2 <= 1, x2 <= 3, x1 free: at (0, 0), x1_m enters a
    # column with no positive entry, x1 decreases along (-1, 0). Nothing
    # below 0 on the x1 axis but the region goes on there: a quarter of x1's
    # 4 (a corner); unbounded: half more; x1 step 1: -2 .. 6; x2 up to 3.
    "libre-non-borne": {
        "fenetre": (-2, 6, 0, 5),
        "coins": [(-2, 0), (1, 0), (4, 3), (-2, 3)],
        "points": [((0, 0), 0)],
        "optimum": None,
        "lignes": [((1, 0), (6, 5)), ((-2, 3), (6, 3))],
        "etiquettes": ["c1", "c2", "z non bornée", "max z = -x1"],
        "zeros": 1,
        "direction": (-1, 0),
        "dedans": [(2, 2), (-1, 1.5), (3, 2.5)],
        "dehors": [((3, 0.5), 1), ((1, 4), 1), ((5.5, 4), 2)],
    },
    # max x1 + x2, x1 + x2 <= -3, x1 - x2 <= -1, x1 >= -1, x2 free: no
    # feasible point; phase 1 stays at (-1, 0), its one pivot degenerate. x1 from -3 (c1's intercept,
    # within 3 times the bound) to 0; x2 from -3 (c1's) to 1 (c2's); no
    # corner and a free variable: half more. x1 step 1: -5 .. 0; x2 step 1:
    # -5 .. 2.
    "irrealisable": {
        "fenetre": (-5, 0, -5, 2),
        "coins": None,
        "points": [((-1, 0), 1), ((-1, 0), 1)],
        "optimum": None,
        "lignes": [((-5, 2), (0, -3)), ((-5, -4), (0, 1)), ((-1, -5), (-1, 2))],
        "etiquettes": ["c1", "c2", "x1 >= -1", "aucune solution réalisable"],
        "zeros": 1,
        "direction": None,
        "dedans": [],
        "dehors": [((-4, -4), 2), ((-0.5, 1.5), 1), ((-2, 1), 2), ((-4, 0.5), 1)],
    },
}


def dessiner(programme, entrees, dossier, nom, options):
    chemin = os.path.join(dossier, nom + options.replace(" ", "") + ".svg")
    r = subprocess.run([programme] + options.split() + ["--graphique", chemin,
                                                        os.path.join(entrees, nom + ".lp")],
                       stdout=subprocess.DEVNULL)
    if r.returncode != 0:
        echouer("%s : statut %d" % (nom, r.returncode))
    return chemin


def egaux(p, q, tolerance=1e-9):
    return abs(p[0] - q[0]) <= tolerance and abs(p[1] - q[1]) <= tolerance


def lire_points(texte):
    return [tuple(float(v) for v in p.split(",")) for p in texte.split()]


def verifier_xml(chemin, nom, cas):
    with open(chemin, "rb") as fichier:
        octets = fichier.read()
    racine = ET.fromstring(octets.decode("utf-8"))
    x1min, x1max, x2min, x2max = cas["fenetre"]
    commentaire = "Fenêtre : %s <= x1 <= %s, %s <= x2 <= %s." % tuple(
        ("%g" % v) for v in cas["fenetre"])
    if commentaire not in octets.decode("utf-8"):
        echouer("%s : pas de « %s »" % (nom, commentaire))
    matrice = lire_matrice(racine, nom)
    # The window fills the plane's rectangle, 70 .. 590 across, 380 .. 40 up.
    for point, attendu in (((x1min, x2min), (70, 380)), ((x1max, x2max), (590, 40))):
        lu = placer(matrice, point)
        if not egaux(lu, attendu, 1e-6):
            echouer("%s : le coin %s de la fenêtre en %s" % (nom, point, lu))
    par_id = {el.attrib["id"]: el for el in racine.iter() if "id" in el.attrib}
    groupe = par_id["plan"]

    region = par_id.get("region")
    if cas["coins"] is None:
        if region is not None:
            echouer("%s : une région dessinée" % nom)
    else:
        if region is None or region.tag != SVG + "polygon":
            echouer("%s : pas de polygone id=region" % nom)
        coins = lire_points(region.attrib["points"])
        if len(coins) != len(cas["coins"]) or not all(
                egaux(p, q) for p, q in zip(coins, cas["coins"])):
            echouer("%s : coins %s au lieu de %s" % (nom, coins, cas["coins"]))

    # The constraint lines and the negative bounds' lines, in the plane.
    lignes = [el for el in groupe.iter(SVG + "line")
              if el.attrib.get("stroke") == COULEUR_CONTRAINTE]
    lues = sorted(tuple(sorted([(float(l.attrib["x1"]), float(l.attrib["y1"])),
                                (float(l.attrib["x2"]), float(l.attrib["y2"]))]))
                  for l in lignes)
    attendues = sorted(tuple(sorted(l)) for l in cas["lignes"])
    if len(lues) != len(attendues) or not all(
            egaux(p[0], q[0]) and egaux(p[1], q[1]) for p, q in zip(lues, attendues)):
        echouer("%s : lignes %s au lieu de %s" % (nom, lues, attendues))

    textes = [t.text for t in racine.iter(SVG + "text")]
    for texte in cas["etiquettes"]:
        if texte not in textes:
            echouer("%s : pas d'étiquette « %s » parmi %s" % (nom, texte, textes))
    if textes.count("0") != cas["zeros"]:
        echouer("%s : %d graduations 0" % (nom, textes.count("0")))

    # The axes through the origin, each with its arrow.
    origine = placer(matrice, (0, 0))
    axes = [el for el in racine.iter(SVG + "line")
            if el.attrib.get("marker-end") == "url(#fleche-axe)"]
    horizontal = [a for a in axes if float(a.attrib["y1"]) == float(a.attrib["y2"])]
    vertical = [a for a in axes if float(a.attrib["x1"]) == float(a.attrib["x2"])]
    if (len(axes) != 2 or len(horizontal) != 1 or len(vertical) != 1 or
            abs(float(horizontal[0].attrib["y1"]) - origine[1]) > 0.006 or
            abs(float(vertical[0].attrib["x1"]) - origine[0]) > 0.006):
        echouer("%s : les axes ne passent pas par l'origine %s" % (nom, origine))

    # The points of the tableaux: discs of radius 4 (hollow in phase 1), the
    # optimum's of radius 6; each number of a point written once beside it.
    disques = [c for c in racine.iter(SVG + "circle")
               if c.attrib.get("r") in ("4", "6") and c.get("class") is None]
    if len(disques) != len(cas["points"]):
        echouer("%s : %d disques au lieu de %d" % (nom, len(disques), len(cas["points"])))
    for disque, (point, phase) in zip(disques, cas["points"]):
        lu = (float(disque.attrib["cx"]), float(disque.attrib["cy"]))
        attendu = placer(matrice, point)
        if not egaux(lu, attendu, 0.006):
            echouer("%s : disque en %s au lieu de %s (%s)" % (nom, lu, attendu, point))
        creux = disque.attrib.get("fill") == "#ffffff"
        if creux != (phase == 1):
            echouer("%s : le disque de %s %s" % (nom, point, "creux" if creux else "plein"))
    optimum = par_id.get("optimum")
    if cas["optimum"] is None:
        if optimum is not None:
            echouer("%s : un optimum marqué" % nom)
    else:
        lu = (float(optimum.attrib["cx"]), float(optimum.attrib["cy"]))
        if optimum is None or not egaux(lu, placer(matrice, cas["optimum"]), 0.006):
            echouer("%s : l'optimum n'est pas en %s" % (nom, cas["optimum"]))

    fleches = [el for el in racine.iter(SVG + "line")
               if el.attrib.get("marker-end") == "url(#fleche-non-borne)"]
    if cas["direction"] is None:
        if fleches:
            echouer("%s : une direction non bornée" % nom)
    else:
        if len(fleches) != 1:
            echouer("%s : %d directions non bornées" % (nom, len(fleches)))
        f = fleches[0].attrib
        depart = placer(matrice, cas["points"][-1][0])
        if not egaux((float(f["x1"]), float(f["y1"])), depart, 0.006):
            echouer("%s : la direction ne part pas du dernier point" % nom)
        a, d = matrice[0], matrice[1]
        vx, vy = float(f["x2"]) - float(f["x1"]), float(f["y2"]) - float(f["y1"])
        dx, dy = cas["direction"]
        if abs(vx * (-d * dy) - vy * (a * dx)) > 1e-3 * abs(vx * a * dx) or vx * dx < 0:
            echouer("%s : direction (%g, %g) en pixels au lieu de %s" % (nom, vx, vy,
                                                                        cas["direction"]))
    return matrice


def verifier_navigateur(chromium, dossier, matrices):
    profils = tempfile.mkdtemp(prefix="profils_", dir=dossier)
    processus = {}
    for nom in CAS:
        png = os.path.join(dossier, nom + ".png")
        processus[nom] = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
             "--force-device-scale-factor=1", "--user-data-dir=" + os.path.join(profils, nom),
             "--window-size=%d,%d" % (LARGEUR, HAUTEUR), "--screenshot=" + png,
             "file://" + os.path.abspath(os.path.join(dossier, nom + "-f.svg"))],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for nom, p in processus.items():
        if p.wait(timeout=90) != 0:
            echouer("chromium a fini avec le statut %d sur %s" % (p.returncode, nom))
    shutil.rmtree(profils, ignore_errors=True)
    for nom, cas in CAS.items():
        largeur, hauteur, pixels = lire_png(os.path.join(dossier, nom + ".png"))
        matrice = matrices[nom]

        def couleur(point):
            x, y = placer(matrice, point)
            return pixels[int(y)][int(x)]

        if cas["optimum"] is not None and not proche(couleur(cas["optimum"]), COULEUR_OPTIMUM):
            echouer("%s : couleur %s à l'optimum" % (nom, couleur(cas["optimum"])))
        for point in cas["dedans"]:
            if not proche(couleur(point), COULEUR_REGION):
                echouer("%s : couleur %s en %s, dans la région" % (nom, couleur(point), point))
        for point, nb in cas["dehors"]:
            if not proche(couleur(point), couleur_exclue(nb)):
                echouer("%s : couleur %s en %s, exclu %d fois" % (nom, couleur(point), point, nb))
    print("%d captures vérifiées" % len(CAS))

    boites = mesurer_etiquettes(chromium, dossier,
                                {nom: os.path.join(dossier, nom + "-f.svg") for nom in CAS})
    for nom in CAS:
        verifier_chevauchements(nom, boites[nom])
    print("étiquettes de %d images sans chevauchement" % len(CAS))


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("xml", "navigateur"):
        print(__doc__)
        sys.exit(2)
    mode, programme, entrees, dossier = sys.argv[1:]
    os.makedirs(dossier, exist_ok=True)
    matrices = {}
    for nom, cas in CAS.items():
        exact = dessiner(programme, entrees, dossier, nom, "-f")
        matrices[nom] = verifier_xml(exact, nom, cas)
        flottant = dessiner(programme, entrees, dossier, nom, "")
        with open(exact, "rb") as a, open(flottant, "rb") as b:
            if a.read() != b.read():
                echouer("%s : l'image du mode flottant n'est pas celle du mode exact" % nom)
    print("%d images lues comme XML" % len(CAS))
    if mode == "navigateur":
        chromium = trouver_chromium()
        if chromium is None:
            print("chromium absent : test sauté")
            sys.exit(77)
        verifier_navigateur(chromium, dossier, matrices)


if __name__ == "__main__":
    main()
