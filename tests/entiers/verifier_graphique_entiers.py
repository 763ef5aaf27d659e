#!/usr/bin/env python3
"""Checks the picture of the two-variable integer program.

verifier_graphique_entiers.py PROGRAMME PROBLEME DOSSIER
    max 5 x1 + 4 x2, 6 x1 + 4 x2 <= 24, x1 + 2 x2 <= 6, x1 and x2 integer,
    drawn by branch and bound and by the cuts. In the XML: the 13 integer
    points of the region (counted by hand) at their pixels, the integer
    optimum (4, 0) (id optimum-entier), the strips 1 < x2 < 2 and 3 < x1 < 4
    of the two branchings, the 6 cuts' lines, each through the integer
    points that the hand computation puts on it; the legend's entries for
    the marks each picture holds, and those only (no strip by the cuts, no
    cut by branch and bound), each with its sample. Then both pictures
    rendered by headless Chromium: the optimum's ring red at its pixel, an
    integer point dark at its pixel, a point of a strip darker than the
    region around it; every text's box measured: no two labels overlap and
    the legend stays inside the picture. Exit status 77 (the browser part
    skipped) without chromium.
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "graphique"))
from verifier_graphique import (COULEUR_REGION, HAUTEUR, LARGEUR, echouer, lire_matrice,
                                lire_png, mesurer_etiquettes, placer, proche, trouver_chromium,
                                verifier_chevauchements)

SVG = "{http://www.w3.org/2000/svg}"
POINTS = sorted([(x1, 0) for x1 in range(5)] + [(x1, 1) for x1 in range(4)] +
                [(x1, 2) for x1 in range(3)] + [(0, 3)])
# The cuts as the run writes them, each with two integer points on its line.
COUPES = [((6, 5, 25), (0, 5), (5, -1)), ((7, 5, 28), (4, 0), (-1, 7)),
          ((8, 6, 32), (4, 0), (1, 4)), ((8, 7, 33), (0, 33 / 7), (4, 1 / 7)),
          ((9, 7, 36), (4, 0), (-3, 9)), ((10, 8, 40), (4, 0), (0, 5))]


def dessiner(programme, probleme, dossier, nom, options):
    chemin = os.path.join(dossier, nom + ".svg")
    r = subprocess.run([programme, "-f", "--graphique", chemin] + options + [probleme],
                       stdout=subprocess.DEVNULL)
    if r.returncode != 0:
        echouer("%s : statut %d" % (nom, r.returncode))
    return chemin


def verifier_xml(chemin, nom, avecBandes):
    racine = ET.parse(chemin).getroot()
    matrice = lire_matrice(racine, nom)
    cercles = [c for c in racine.iter(SVG + "circle") if c.get("class") == "point-entier"]
    vus = sorted((round(float(c.get("cx")), 1), round(float(c.get("cy")), 1)) for c in cercles)
    attendus = sorted(tuple(round(v, 1) for v in placer(matrice, p)) for p in POINTS)
    if vus != attendus:
        echouer("%s : points entiers %s au lieu de %s" % (nom, vus, attendus))
    optimum = [c for c in racine.iter(SVG + "circle") if c.get("id") == "optimum-entier"]
    if len(optimum) != 1:
        echouer("%s : %d marques optimum-entier" % (nom, len(optimum)))
    x, y = placer(matrice, (4, 0))
    if abs(float(optimum[0].get("cx")) - x) > 0.05 or abs(float(optimum[0].get("cy")) - y) > 0.05:
        echouer("%s : optimum-entier hors de (4, 0)" % nom)
    bandes = [p for p in racine.iter(SVG + "polygon") if p.get("class") == "bande"]
    if avecBandes:
        lues = []
        for b in bandes:
            coins = [tuple(float(v) for v in c.split(",")) for c in b.get("points").split()]
            xs = sorted(set(c[0] for c in coins))
            ys = sorted(set(c[1] for c in coins))
            lues.append(("x1", xs[0], xs[-1]) if xs[-1] - xs[0] == 1 else ("x2", ys[0], ys[-1]))
        if sorted(lues) != [("x1", 3.0, 4.0), ("x2", 1.0, 2.0)]:
            echouer("%s : bandes %s" % (nom, lues))
    elif bandes:
        echouer("%s : des bandes sans séparation" % nom)
    lignes = [l for g in racine.iter(SVG + "g") if g.get("class") == "coupe"
              for l in g.iter(SVG + "line")]
    if len(lignes) != (0 if avecBandes else len(COUPES)):
        echouer("%s : %d coupes dessinées" % (nom, len(lignes)))
    for ligne, ((a, b, c), _, _) in zip(lignes, COUPES):
        for bout in (("x1", "y1"), ("x2", "y2")):
            u, v = float(ligne.get(bout[0])), float(ligne.get(bout[1]))
            if abs(a * u + b * v - c) > 1e-3 * c:
                echouer("%s : la coupe %s x1 + %s x2 = %s ne passe pas par (%g, %g)"
                        % (nom, a, b, c, u, v))
    verifier_legende(racine, nom, avecBandes)
    return matrice


# The legend's entries of the integer marks, each with its sample: the
# integer points' small disc, the strip over the region, the cut's dashed
# line, the integer optimum's ring.
ENTREES_ENTIERES = ["points entiers", "bande exclue par une séparation", "coupe",
                    "optimum entier"]


def verifier_legende(racine, nom, avecBandes):
    legende = next(g for g in racine.iter(SVG + "g") if g.get("id") == "legende")
    textes = [t.text for t in legende.iter(SVG + "text")]
    attendues = ["points entiers", "bande exclue par une séparation" if avecBandes else "coupe",
                 "optimum entier"]
    lues = [t for t in textes if t in ENTREES_ENTIERES]
    if lues != attendues:
        echouer("%s : légende des marques entières %s au lieu de %s" % (nom, lues, attendues))
    # The other entries come first, the usual ones of an optimum.
    if textes[:len(textes) - 3] != ["région réalisable", "côté exclu d'une contrainte",
                                    "contrainte", "ligne de niveau", "sens d'amélioration",
                                    "points des tableaux", "optimum"]:
        echouer("%s : légende %s" % (nom, textes))
    enfants = list(legende)
    for texte, echantillon in (("points entiers", lambda e: e.tag == SVG + "circle" and
                                e.get("r") == "2.5" and e.get("fill") == "#252525"),
                               ("optimum entier", lambda e: e.tag == SVG + "circle" and
                                e.get("fill") == "none" and e.get("stroke") == "#d62728"),
                               ("coupe", lambda e: e.tag == SVG + "line" and
                                e.get("stroke") == "#6a3d9a" and e.get("stroke-dasharray")),
                               ("bande exclue par une séparation", lambda e: e.tag == SVG + "rect"
                                and e.get("fill") == "#737373")):
        if texte not in textes:
            continue
        i = next(k for k, e in enumerate(enfants) if e.text == texte)
        if not echantillon(enfants[i - 1]):
            echouer("%s : l'échantillon de « %s » est %s" % (nom, texte, enfants[i - 1].attrib))
        # Sample and text on one row.
        y = float(enfants[i].get("y"))
        if not 424 <= y - 4 <= 472:
            echouer("%s : « %s » hors des rangs de la légende (y = %g)" % (nom, texte, y))


def verifier_etiquettes(chromium, dossier, noms):
    """Every text's box, measured by Chromium: apart, and inside the picture."""
    boites = mesurer_etiquettes(chromium, dossier,
                                {nom: os.path.join(dossier, nom + ".svg") for nom in noms})
    for nom in noms:
        textes = boites[nom]
        for a in textes:
            if a[1] < 0 or a[2] < 0 or a[1] + a[3] > LARGEUR or a[2] + a[4] > HAUTEUR:
                echouer("%s : « %s » sort de l'image" % (nom, a[0]))
        verifier_chevauchements(nom, textes)
    print("étiquettes des images sans chevauchement, dans l'image")


def verifier_navigateur(chromium, dossier, rendus):
    for nom, matrice, avecBandes in rendus:
        png = os.path.join(dossier, nom + ".png")
        profil = tempfile.mkdtemp(prefix="profil_", dir=dossier)
        r = subprocess.run(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
             "--force-device-scale-factor=1", "--user-data-dir=" + profil,
             "--window-size=%d,%d" % (LARGEUR, HAUTEUR), "--screenshot=" + png,
             "file://" + os.path.abspath(os.path.join(dossier, nom + ".svg"))],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=90)
        if r.returncode != 0:
            echouer("chromium a fini avec le statut %d sur %s" % (r.returncode, nom))
        largeur, hauteur, pixels = lire_png(png)

        def couleur(point, dx=0, dy=0):
            x, y = placer(matrice, point)
            return pixels[int(round(y)) + dy][int(round(x)) + dx]

        # The ring of optimum-entier, 8 pixels from (4, 0), straight up: its
        # red, the edges of its 1.5 pixels smoothed.
        anneau = couleur((4, 0), 0, -8)
        if not (anneau[0] > 0xB0 and anneau[1] < 0x80 and anneau[2] < 0x80):
            echouer("%s : l'anneau de l'optimum entier est %s" % (nom, couleur((4, 0), 0, -8)))
        if max(couleur((1, 1))) > 0x50:
            echouer("%s : le point entier (1, 1) est %s" % (nom, couleur((1, 1))))
        if avecBandes:
            dans, autour = couleur((3.5, 0.5)), couleur((2.5, 0.5))
            if not proche(autour, COULEUR_REGION) or sum(dans) >= sum(autour) - 30:
                echouer("%s : la bande %s n'est pas plus sombre que la région %s"
                        % (nom, dans, autour))
    verifier_etiquettes(chromium, dossier, [nom for nom, _, _ in rendus])
    print("images des programmes en nombres entiers vérifiées dans chromium")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    programme, probleme, dossier = sys.argv[1:]
    os.makedirs(dossier, exist_ok=True)
    rendus = []
    for nom, options, avecBandes in (("separation", [], True), ("coupes", ["--coupes"], False)):
        chemin = dessiner(programme, probleme, dossier, nom, options)
        rendus.append((nom, verifier_xml(chemin, nom, avecBandes), avecBandes))
    print("images des programmes en nombres entiers lues en XML")
    chromium = trouver_chromium()
    if chromium is None:
        print("chromium absent : test sauté")
        sys.exit(77)
    verifier_navigateur(chromium, dossier, rendus)


if __name__ == "__main__":
    main()
