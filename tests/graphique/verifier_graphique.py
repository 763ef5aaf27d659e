#!/usr/bin/env python3
"""Checks the SVG pictures that graphique_exemples writes.

verifier_graphique.py xml EXEMPLES DOSSIER
    every picture parsed as XML: its size, its one mapping of the plane to
    the pixels, the region's corners and the optimum's marker where the
    problems put them (values worked out by hand, below).
    The improvement arrow square to the level line as drawn, the optimal
    edge where the optimum is not unique, the legend.
verifier_graphique.py navigateur EXEMPLES DOSSIER
    four pictures (bounded, unbounded, infeasible, multiple optima)
    rendered by headless Chromium; in the screenshots, the optimum's colour
    at its pixel, the region's colour inside the region and not outside it,
    where the veil of the excluded sides is as dark as the number of
    constraints that exclude the point; the optimal edge's colour along it.
    Then every picture in one page, whose script measures each text's box:
    no two labels overlap. Exit status 77 (skipped) when chromium is not
    installed.
"""

import json

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

SVG = "{http://www.w3.org/2000/svg}"
LARGEUR, HAUTEUR = 640, 480
COULEUR_REGION = (0x9E, 0xCA, 0xE1)
COULEUR_OPTIMUM = (0xD6, 0x27, 0x28)
BLANC = (0xFF, 0xFF, 0xFF)
COULEUR_ARETE = (0x7B, 0x32, 0x94)
# The veil of an excluded side: #737373 at opacity 0.22, over white; k
# veils over one another.
def couleur_exclue(k):
    v = round(255 + (0x73 - 255) * (1 - 0.78 ** k))
    return (v, v, v)

# Per picture: the optimum (None: no marker), the region's corners in the
# window (counterclockwise from the lowest x1, then x2; None: no polygon),
# points well inside the region, and points of the window well outside it
# with the number of constraints that exclude each; the optimal edge's ends
# (None: a single optimum).
CAS = {
    "borne": {
        "optimum": (2, 6),
        "coins": [(0, 0), (4, 0), (4, 3), (2, 6), (0, 6)],
        "dedans": [(1, 1), (3, 2), (1, 5), (3.5, 0.5)],
        "dehors": [((5, 1), 1), ((3, 5), 1), ((6, 7), 3), ((5, 8), 3), ((1, 8), 2)],
        "arete": None,
    },
    # Window 0 .. 3 on both axes: the region cut by its top and right edges.
    "non_borne": {
        "optimum": None,
        "coins": [(0, 2), (2, 0), (3, 0), (3, 3), (1, 3)],
        "dedans": [(2.5, 1), (2, 2.5), (1, 2.5), (2.8, 0.2)],
        "dehors": [((0.5, 0.5), 1), ((0.25, 2.75), 1), ((1, 0.5), 1)],
        "arete": None,
    },
    # No point is feasible: every one is shaded, the band 2 < x1 + x2 < ...
    # where both constraints exclude it twice.
    "irrealisable": {
        "optimum": None,
        "coins": None,
        "dedans": [],
        "dehors": [((0.5, 0.5), 1), ((1.5, 2), 2), ((3, 0.5), 2), ((4, 2.5), 1)],
        "arete": None,
    },
    "degenere": {"optimum": (2, 0), "coins": [(0, 0), (2, 0), (0, 2)], "arete": None},
    "regime": {"optimum": (3.75, 0), "coins": None, "arete": None},
    "segment": {"optimum": (0, 2), "coins": None, "arete": None},
    "point": {"optimum": (0.5, 0.5), "coins": None, "arete": None},
    "multiple": {
        "optimum": (3, 1),
        "coins": [(0, 0), (3, 0), (3, 1), (0, 4)],
        "dedans": [(1, 1), (2.5, 0.5), (0.5, 3)],
        "dehors": [((3.5, 0.2), 1), ((1, 3.6), 1), ((3.6, 2), 2)],
        "arete": ((3, 1), (0, 4)),
    },
}
RENDUS = ["borne", "non_borne", "irrealisable", "multiple"]


def echouer(message):
    print("ÉCHEC : " + message)
    sys.exit(1)


def ecrire_exemples(exemples, dossier):
    os.makedirs(dossier, exist_ok=True)
    r = subprocess.run([exemples, dossier])
    if r.returncode != 0:
        echouer("graphique_exemples a fini avec le statut %d" % r.returncode)


def lire_matrice(racine, nom):
    """The mapping (a, d, e, f): px = e + a x1, py = f - d x2."""
    transformes = [el for el in racine.iter() if "transform" in el.attrib]
    if len(transformes) != 1:
        echouer("%s : %d transformations au lieu d'une" % (nom, len(transformes)))
    m = re.fullmatch(r"matrix\(([^ ]+) 0 0 ([^ ]+) ([^ ]+) ([^ ]+)\)",
                     transformes[0].attrib["transform"])
    if not m:
        echouer("%s : transformation illisible %s" % (nom, transformes[0].attrib["transform"]))
    a, moins_d, e, f = (float(v) for v in m.groups())
    if a <= 0 or moins_d >= 0:
        echouer("%s : la matrice ne met pas x1 vers la droite et x2 vers le haut" % nom)
    return a, -moins_d, e, f


def placer(matrice, point):
    a, d, e, f = matrice
    return e + a * point[0], f - d * point[1]


def verifier_xml(dossier):
    for nom, cas in CAS.items():
        chemin = os.path.join(dossier, nom + ".svg")
        with open(chemin, "rb") as fichier:
            octets = fichier.read()
        octets.decode("utf-8")
        racine = ET.fromstring(octets)
        if racine.tag != SVG + "svg":
            echouer("%s : racine %s" % (nom, racine.tag))
        for attribut, valeur in (("width", "640"), ("height", "480"), ("viewBox", "0 0 640 480")):
            if racine.attrib.get(attribut) != valeur:
                echouer("%s : %s=%r" % (nom, attribut, racine.attrib.get(attribut)))
        matrice = lire_matrice(racine, nom)
        par_id = {el.attrib["id"]: el for el in racine.iter() if "id" in el.attrib}

        optimum = par_id.get("optimum")
        if cas["optimum"] is None:
            if optimum is not None:
                echouer("%s : un optimum marqué" % nom)
        else:
            if optimum is None or optimum.tag != SVG + "circle":
                echouer("%s : pas de cercle id=optimum" % nom)
            attendu = placer(matrice, cas["optimum"])
            lu = (float(optimum.attrib["cx"]), float(optimum.attrib["cy"]))
            if max(abs(lu[0] - attendu[0]), abs(lu[1] - attendu[1])) > 0.01:
                echouer("%s : optimum en %s au lieu de %s" % (nom, lu, attendu))

        region = par_id.get("region")
        textes = "".join(t for el in racine.iter(SVG + "text") for t in el.itertext())
        vide = "aucune solution réalisable" in textes
        if nom == "irrealisable":
            if region is not None or not vide:
                echouer("%s : région dessinée, ou pas de message" % nom)
        elif region is None or vide:
            echouer("%s : pas de région, ou un message de région vide" % nom)
        if cas["coins"] is not None:
            if region.tag != SVG + "polygon" or region.attrib.get("fill") != "#9ecae1":
                echouer("%s : la région n'est pas un polygone plein #9ecae1" % nom)
            coins = [tuple(float(v) for v in p.split(","))
                     for p in region.attrib["points"].split()]
            if len(coins) != len(cas["coins"]) or any(
                    abs(p[0] - q[0]) > 1e-9 or abs(p[1] - q[1]) > 1e-9
                    for p, q in zip(coins, cas["coins"])):
                echouer("%s : coins %s au lieu de %s" % (nom, coins, cas["coins"]))
        arete = par_id.get("arete-optimale")
        if cas["arete"] is None:
            if arete is not None:
                echouer("%s : une arête optimale sans optimums multiples" % nom)
        else:
            if arete is None or arete.tag != SVG + "line":
                echouer("%s : pas de ligne id=arete-optimale" % nom)
            bouts = sorted([(float(arete.attrib["x1"]), float(arete.attrib["y1"])),
                            (float(arete.attrib["x2"]), float(arete.attrib["y2"]))])
            if any(abs(p[0] - q[0]) > 1e-9 or abs(p[1] - q[1]) > 1e-9
                   for p, q in zip(bouts, sorted(cas["arete"]))):
                echouer("%s : arête optimale %s au lieu de %s" % (nom, bouts, cas["arete"]))
        if "legende" not in par_id or par_id["legende"].tag != SVG + "g":
            echouer("%s : pas de groupe id=legende" % nom)
        verifier_amelioration(racine, matrice, nom, cas["optimum"] is not None)
        # The region is drawn first among the shapes of the plane.
        if region is not None and region.tag == SVG + "polygon":
            groupe = next(el for el in racine.iter() if "transform" in el.attrib)
            if list(groupe)[0] is not region:
                echouer("%s : la région n'est pas dessinée la première" % nom)
    xmllint = shutil.which("xmllint")
    if xmllint:
        fichiers = [os.path.join(dossier, nom + ".svg") for nom in CAS]
        if subprocess.run([xmllint, "--noout"] + fichiers).returncode != 0:
            echouer("xmllint refuse un fichier")
    print("%d images lues comme XML" % len(CAS))


def lire_png(chemin):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    with open(chemin, "rb") as fichier:
        donnees = fichier.read()
    if donnees[:8] != b"\x89PNG\r\n\x1a\n":
        echouer("%s n'est pas un PNG" % chemin)
    pos, idat = 8, b""
    while pos < len(donnees):
        longueur, sorte = struct.unpack(">I4s", donnees[pos:pos + 8])
        corps = donnees[pos + 8:pos + 8 + longueur]
        if sorte == b"IHDR":
            largeur, hauteur, profondeur, couleur, _, _, entrelace = struct.unpack(">IIBBBBB", corps)
        elif sorte == b"IDAT":
            idat += corps
        pos += 12 + longueur
    if profondeur != 8 or couleur not in (2, 6) or entrelace != 0:
        echouer("%s : PNG de profondeur %d, couleur %d" % (chemin, profondeur, couleur))
    nb = 3 if couleur == 2 else 4
    brut = zlib.decompress(idat)
    pas = largeur * nb
    lignes, precedente = [], bytearray(pas)
    for y in range(hauteur):
        debut = y * (pas + 1)
        filtre, ligne = brut[debut], bytearray(brut[debut + 1:debut + 1 + pas])
        for i in range(pas):
            gauche = ligne[i - nb] if i >= nb else 0
            haut = precedente[i]
            coin = precedente[i - nb] if i >= nb else 0
            if filtre == 1:
                ligne[i] = (ligne[i] + gauche) & 0xFF
            elif filtre == 2:
                ligne[i] = (ligne[i] + haut) & 0xFF
            elif filtre == 3:
                ligne[i] = (ligne[i] + (gauche + haut) // 2) & 0xFF
            elif filtre == 4:
                p = gauche + haut - coin
                pa, pb, pc = abs(p - gauche), abs(p - haut), abs(p - coin)
                predit = gauche if pa <= pb and pa <= pc else (haut if pb <= pc else coin)
                ligne[i] = (ligne[i] + predit) & 0xFF
        lignes.append([tuple(ligne[x * nb:x * nb + 3]) for x in range(largeur)])
        precedente = ligne
    return largeur, hauteur, lignes


def verifier_amelioration(racine, matrice, nom, a_optimum):
    """The improvement arrow is square to the level line, on the page."""
    fleches = [el for el in racine.iter(SVG + "line")
               if el.attrib.get("marker-end") == "url(#fleche-objectif)"]
    niveaux = [el for el in racine.iter(SVG + "line")
               if el.attrib.get("stroke-dasharray") == "7 5"]
    if not a_optimum:
        return
    if len(fleches) != 1 or len(niveaux) != 1:
        echouer("%s : %d flèches d'amélioration, %d lignes de niveau" %
                (nom, len(fleches), len(niveaux)))
    f, n = fleches[0].attrib, niveaux[0].attrib
    fx, fy = float(f["x2"]) - float(f["x1"]), float(f["y2"]) - float(f["y1"])
    p = placer(matrice, (float(n["x1"]), float(n["y1"])))
    q = placer(matrice, (float(n["x2"]), float(n["y2"])))
    nx, ny = q[0] - p[0], q[1] - p[1]
    cosinus = (fx * nx + fy * ny) / ((fx * fx + fy * fy) * (nx * nx + ny * ny)) ** 0.5
    if abs(cosinus) > 1e-3:
        echouer("%s : la flèche fait un angle de cosinus %g avec la ligne de niveau" %
                (nom, cosinus))


def proche(c1, c2):
    return max(abs(a - b) for a, b in zip(c1, c2)) <= 3


def trouver_chromium():
    for nom in ("chromium", "chromium-browser"):
        chemin = shutil.which(nom)
        if chemin:
            return chemin
    return None


def verifier_navigateur(dossier):
    chromium = trouver_chromium()
    if chromium is None:
        print("chromium absent : test sauté")
        sys.exit(77)
    # The three screenshots at once, each browser with its own profile.
    profils = tempfile.mkdtemp(prefix="profils_", dir=dossier)
    processus = {}
    for nom in RENDUS:
        png = os.path.join(dossier, nom + ".png")
        if os.path.exists(png):
            os.remove(png)
        processus[nom] = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
             "--force-device-scale-factor=1", "--user-data-dir=" + os.path.join(profils, nom),
             "--window-size=%d,%d" % (LARGEUR, HAUTEUR), "--screenshot=" + png,
             "file://" + os.path.abspath(os.path.join(dossier, nom + ".svg"))],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for nom, p in processus.items():
        if p.wait(timeout=90) != 0:
            echouer("chromium a fini avec le statut %d sur %s" % (p.returncode, nom))
    shutil.rmtree(profils, ignore_errors=True)

    for nom in RENDUS:
        cas = CAS[nom]
        largeur, hauteur, pixels = lire_png(os.path.join(dossier, nom + ".png"))
        if (largeur, hauteur) != (LARGEUR, HAUTEUR):
            echouer("%s : capture de %dx%d" % (nom, largeur, hauteur))
        with open(os.path.join(dossier, nom + ".svg"), "rb") as fichier:
            matrice = lire_matrice(ET.fromstring(fichier.read()), nom)

        def couleur(point):
            x, y = placer(matrice, point)
            if not (0 <= x < largeur and 0 <= y < hauteur):
                echouer("%s : %s hors de l'image" % (nom, point))
            return pixels[int(y)][int(x)]

        if cas["optimum"] is not None:
            c = couleur(cas["optimum"])
            if not proche(c, COULEUR_OPTIMUM):
                echouer("%s : couleur %s à l'optimum %s" % (nom, c, cas["optimum"]))
        else:
            if any(proche(c, COULEUR_OPTIMUM) for ligne in pixels for c in ligne):
                echouer("%s : la couleur de l'optimum est dessinée" % nom)
        for point in cas["dedans"]:
            c = couleur(point)
            if not proche(c, COULEUR_REGION):
                echouer("%s : couleur %s en %s, dans la région" % (nom, c, point))
        for point, nb_exclus in cas["dehors"]:
            c = couleur(point)
            if not proche(c, couleur_exclue(nb_exclus)):
                echouer("%s : couleur %s en %s, hors de la région, exclu %d fois" %
                        (nom, c, point, nb_exclus))
        if cas["arete"] is not None:
            p, q = cas["arete"]
            for t in (0.3, 0.5, 0.7):
                milieu = (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))
                c = couleur(milieu)
                if not proche(c, COULEUR_ARETE):
                    echouer("%s : couleur %s en %s, sur l'arête optimale" % (nom, c, milieu))
        if not cas["dedans"]:
            if any(proche(c, COULEUR_REGION) for ligne in pixels for c in ligne):
                echouer("%s : la couleur de la région est dessinée" % nom)
    print("%d captures vérifiées" % len(RENDUS))
    verifier_etiquettes(chromium, dossier)


# The page that measures the labels: every picture inline, and a script that
# writes the box of each of their texts into the page, which Chromium dumps.
PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
%s
<pre id="boites"></pre>
<script>
var boites = {};
document.querySelectorAll("svg").forEach(function (svg) {
  boites[svg.id] = Array.from(svg.querySelectorAll("text")).map(function (t) {
    var b = t.getBBox();
    return [t.textContent, b.x, b.y, b.width, b.height];
  });
});
document.getElementById("boites").textContent = JSON.stringify(boites);
</script></body></html>
"""


def mesurer_etiquettes(chromium, dossier, chemins):
    """The box of every text of each picture, as Chromium lays it out:
    {name: [[text, x, y, width, height], ...]}, one page holding every
    picture of chemins ({name: path of its SVG})."""
    svgs = []
    for nom, chemin in chemins.items():
        with open(chemin, encoding="utf-8") as fichier:
            texte = fichier.read()
        svgs.append(texte[texte.index("<svg"):].replace("<svg ", '<svg id="%s" ' % nom, 1))
    page = os.path.join(dossier, "etiquettes.html")
    with open(page, "w", encoding="utf-8") as fichier:
        fichier.write(PAGE % "\n".join(svgs))
    profil = tempfile.mkdtemp(prefix="profil_", dir=dossier)
    r = subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                        "--user-data-dir=" + profil, "--dump-dom",
                        "file://" + os.path.abspath(page)],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=90)
    shutil.rmtree(profil, ignore_errors=True)
    m = re.search(r'<pre id="boites">(.*?)</pre>', r.stdout.decode("utf-8"), re.S)
    if r.returncode != 0 or not m:
        echouer("chromium n'a pas mesuré les étiquettes (statut %d)" % r.returncode)
    boites = json.loads(m.group(1).replace("&quot;", '"').replace("&amp;", "&")
                        .replace("&lt;", "<").replace("&gt;", ">"))
    for nom in chemins:
        if not boites.get(nom):
            echouer("%s : aucune étiquette mesurée" % nom)
    return boites


def verifier_chevauchements(nom, textes):
    """No two texts of a picture overlap."""
    for i in range(len(textes)):
        for j in range(i + 1, len(textes)):
            a, b = textes[i], textes[j]
            # Boxes that share more than a pixel's breadth.
            l = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
            h = min(a[2] + a[4], b[2] + b[4]) - max(a[2], b[2])
            if l > 1 and h > 1:
                echouer("%s : « %s » et « %s » se chevauchent" % (nom, a[0], b[0]))


def verifier_etiquettes(chromium, dossier):
    boites = mesurer_etiquettes(chromium, dossier,
                                {nom: os.path.join(dossier, nom + ".svg") for nom in CAS})
    for nom in CAS:
        verifier_chevauchements(nom, boites[nom])
    print("étiquettes de %d images sans chevauchement" % len(CAS))


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("xml", "navigateur"):
        print(__doc__)
        sys.exit(2)
    mode, exemples, dossier = sys.argv[1:]
    ecrire_exemples(exemples, dossier)
    if mode == "xml":
        verifier_xml(dossier)
    else:
        verifier_navigateur(dossier)


if __name__ == "__main__":
    main()
