#!/usr/bin/env python3
"""The JSON record of a typed-problem program's run (--json), against the
text output of the same run.

  verifier_json.py PROGRAM ARGUMENT...
      Runs PROGRAM ARGUMENT... with and without --json: the text output is
      the same; the record parses as strict JSON; read step by step it gives
      every line of the text output again: each text step its line, each
      tableau its heading, its entering and leaving variables, its row
      operations, its costs, its names and every cell (the exact texts in
      exact mode, the floats' texts in float mode), each choice the ratio and
      pivot lines before it. Every number's exact text and float agree; the
      report at the end is the verdict's; a direction, another optimal vertex
      and a combination of constraints hold for the problem as read.
  verifier_json.py --refus PROGRAM ARGUMENT...
      A record that cannot be written is refused before anything is solved:
      status 1, nothing on standard output, "NOM: FICHIER : reason".
"""

import json
import os
import subprocess
import sys
import tempfile
from fractions import Fraction

erreurs = []


def echec(message):
    erreurs.append(message)


def lancer(programme, arguments):
    r = subprocess.run([programme] + arguments, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8")


def refuser_constante(nom):
    raise ValueError("not JSON: " + nom)


def lire_json(chemin):
    with open(chemin, encoding="utf-8") as f:
        # Numbers kept as their texts: they are compared with the text output.
        return json.load(f, parse_float=str, parse_int=str, parse_constant=refuser_constante)


def fraction(texte):
    return Fraction(texte)


class Verificateur:
    def __init__(self, record, lignes):
        self.record = record
        self.exact = record["mode"] == "fractions"
        self.lignes = lignes
        self.no = 0
        self.recentes = []

    def texte(self, nombre):
        """A number's text as the text output of the run's mode writes it."""
        if set(nombre) != {"exact", "flottant"}:
            echec("number with members %s" % sorted(nombre))
        exact, flottant = nombre["exact"], nombre["flottant"]
        if exact is not None and flottant is not None:
            x, f = fraction(exact), float(flottant)
            if abs(float(x) - f) > 1e-4 * max(1.0, abs(f)):
                echec("exact %s and float %s differ" % (exact, flottant))
        if self.exact:
            return exact
        return flottant if flottant is not None else "inf"

    def grand_m(self, m, a):
        """A value b M + a of the big-M method as the text writes it: "-3M + 2",
        "M", "-(2/3)M + 1" in fractions, "-0.666667M + 1" in floats."""
        b, c = self.texte(m), self.texte(a)
        if fraction(m["exact"]) == 0:
            return c
        ampleur = b.lstrip("-")
        if ampleur == "1":
            ampleur = ""
        elif self.exact and "/" in ampleur:
            ampleur = "(" + ampleur + ")"
        t = ("-" if b.startswith("-") else "") + ampleur + "M"
        if fraction(a["exact"]) != 0:
            t += " - " + c.lstrip("-") if c.startswith("-") else " + " + c
        return t

    def oppose(self, nombre):
        """The opposite of a number record, its texts changed as the text writes them."""
        x = -fraction(nombre["exact"])
        f = nombre["flottant"]
        f = "0" if f == "0" else (f[1:] if f.startswith("-") else "-" + f)
        return {"exact": str(x), "flottant": f}

    def operande(self, nombre):
        t = self.texte(nombre)
        return "(" + t + ")" if t.startswith("-") or "/" in t else t

    def ligne(self):
        if self.no >= len(self.lignes):
            echec("the record goes on past the text output")
            return ""
        l = self.lignes[self.no]
        self.no += 1
        self.recentes = (self.recentes + [l])[-6:]
        return l

    def attendre(self, attendue, quoi):
        l = self.ligne()
        if l != attendue:
            echec("%s: line %d is %r, the record gives %r" % (quoi, self.no, l, attendue))

    def attendre_mots(self, mots, quoi):
        l = self.ligne()
        if l.split() != mots:
            echec("%s: line %d is %r, the record gives %s" % (quoi, self.no, l, mots))

    def tableau(self, e):
        titres = {"premier": "Premier tableau ", "final": "Tableau final ",
                  "recalcule": "Tableau recalculé à partir des données "}
        if e["titre"] == "numero":
            self.attendre("Tableau no " + e["numero"], "heading")
        else:
            self.attendre(titres[e["titre"]], "heading")
        if "entrante" in e:
            self.attendre_mots(["Variable", "entrante", e["entrante"], "Variable", "sortante",
                                e["sortante"]], "entering and leaving")
        if "operations" in e:
            op = e["operations"]
            morceaux = ["%s ← %s / %s" % (op["pivot"], op["pivot"], self.operande(op["diviseur"]))]
            for o in op["lignes"]:
                if "coefficientM" in o:
                    # The big-M method: Z ← Z + (3M - 2) L1, the opposite of
                    # the entry b M + a written when b < 0.
                    m, a = o["coefficientM"], o["coefficient"]
                    negatif = fraction(m["exact"]) < 0
                    if negatif:
                        m, a = self.oppose(m), self.oppose(a)
                    t = self.grand_m(m, a)
                    if fraction(a["exact"]) != 0:
                        t = "(" + t + ")"
                    morceaux.append("%s ← %s %s %s %s" % (o["ligne"], o["ligne"],
                                                          "+" if negatif else "-", t, op["pivot"]))
                    continue
                c = fraction(o["coefficient"]["exact"])
                ampleur = o["coefficient"]["flottant"].lstrip("-")
                if self.exact:
                    ampleur = str(abs(c))
                    if abs(c).denominator != 1:
                        ampleur = "(" + ampleur + ")"
                terme = "" if ampleur == "1" else ampleur + " "
                morceaux.append("%s ← %s %s %s%s" % (o["ligne"], o["ligne"],
                                                      "+" if c < 0 else "-", terme, op["pivot"]))
            attendue = "Opérations : " + " ; ".join(morceaux)
            if op["texte"] != attendue:
                echec("operations %r, from their figures %r" % (op["texte"], attendue))
            self.attendre(op["texte"], "row operations")
        n = len(e["variables"])
        # The big-M method: the M parts beside the constant ones.
        zero = {"exact": "0", "flottant": "0"}
        gm = e.get("grandM", {"couts": [zero] * n, "cb": [zero] * len(e["lignes"]),
                              "z": {"valeur": zero, "cellules": [zero] * n}})
        couts = [self.grand_m(m, c) for m, c in zip(gm["couts"], e["couts"])]
        self.attendre_mots(("Cj " + " ".join(couts)).split(), "costs")
        self.attendre_mots(["Base", "Cb", "Valeur"] + e["variables"], "names")
        for r, m in zip(e["lignes"], gm["cb"]):
            if len(r["cellules"]) != n:
                echec("row of %d cells, %d variables" % (len(r["cellules"]), n))
            self.attendre_mots([r["base"]] + self.grand_m(m, r["cb"]).split() +
                               [self.texte(r["valeur"])] +
                               [self.texte(c) for c in r["cellules"]], "row")
        z = [self.grand_m(gm["z"]["valeur"], e["z"]["valeur"])] + [
            self.grand_m(m, c) for m, c in zip(gm["z"]["cellules"], e["z"]["cellules"])]
        self.attendre_mots(("Z " + " ".join(z)).split(), "Z row")
        self.attendre("", "end of tableau")

    def choix(self, e):
        parties = ["%s : %s / %s = %s" % (c["base"], self.operande(c["valeur"]),
                                          self.operande(c["coefficient"]), self.texte(c["rapport"]))
                   for c in e["candidats"]]
        rapports = "Rapports pour %s : %s ; le plus petit est celui de %s" % (
            e["entrante"], " ; ".join(parties), e["pivot"]["base"])
        pivot = "Pivot : %s, colonne de %s, ligne de %s" % (
            self.texte(e["pivot"]["valeur"]), e["entrante"], e["pivot"]["base"])
        for attendue in (rapports, pivot):
            if attendue not in self.recentes:
                echec("choice: %r not among the lines before it %s" % (attendue, self.recentes))
        minimaux = [c for c in e["candidats"] if c["minimal"]]
        if e["egalite"] != (len(minimaux) > 1):
            echec("choice: tie %s with %d smallest ratios" % (e["egalite"], len(minimaux)))
        if not any(c["ligne"] == e["pivot"]["ligne"] and c["minimal"] for c in e["candidats"]):
            echec("choice: the pivot row has not the smallest ratio")
        for c in e["candidats"]:
            v, k, q = (fraction(c[m]["exact"]) for m in ("valeur", "coefficient", "rapport"))
            if k <= 0 or v / k != q:
                echec("choice: ratio %s / %s = %s" % (v, k, q))

    def preuve(self, e):
        prefixes = {"direction non bornee": "Direction non bornée : ",
                    "autre solution optimale": "Autre solution optimale : ",
                    "demi-droite optimale": "Les solutions optimales forment une demi-droite : ",
                    "combinaison impossible": "Preuve : "}
        if not any(l.startswith(prefixes[e["nature"]]) for l in self.recentes):
            echec("proof %s without its line" % e["nature"])
        p = self.record["probleme"]
        lignes = [([fraction(a["exact"]) for a in c["coefficients"]], c["sorte"],
                   fraction(c["constante"]["exact"])) for c in p["contraintes"]]
        couts = [fraction(a["exact"]) for a in p["objectif"]]
        if e["nature"] == "combinaison impossible":
            y = [fraction(m["multiplicateur"]["exact"]) for m in e["multiplicateurs"]]
            somme = [sum(y[i] * lignes[i][0][k] for i in range(len(y))) for k in range(len(couts))]
            cste = sum(y[i] * lignes[i][2] for i in range(len(y)))
            for i, (_, sorte, _) in enumerate(lignes):
                if (sorte == "<=" and y[i] < 0) or (sorte == ">=" and y[i] > 0):
                    echec("proof: multiplier %s of a %s constraint" % (y[i], sorte))
            if [fraction(s["exact"]) for s in e["somme"]["coefficients"]] != somme or \
                    fraction(e["somme"]["constante"]["exact"]) != cste:
                echec("proof: the sum is not the combination")
            if any(s < 0 for s in somme) or cste >= 0:
                echec("proof: %s <= %s is not impossible" % (somme, cste))
            return
        valeurs = [fraction(v["valeur"]["exact"]) for v in e["point"]]
        taux = [fraction(v.get("taux", {"exact": "0"})["exact"]) for v in e["point"]]
        for t in (0, 1, 10, 1000):
            x = [valeurs[k] + t * taux[k] for k in range(len(valeurs))]
            if any(v < 0 for v in x):
                echec("proof: negative variable at t = %d" % t)
            for a, sorte, b in lignes:
                s = sum(a[k] * x[k] for k in range(len(x)))
                if (sorte == "<=" and s > b) or (sorte == ">=" and s < b) or (sorte == "=" and s != b):
                    echec("proof: constraint broken at t = %d" % t)
            z = sum(couts[k] * x[k] for k in range(len(x)))
            z_dit = fraction(e["z"]["valeur"]["exact"]) + t * fraction(
                e["z"].get("taux", {"exact": "0"})["exact"])
            if z != z_dit:
                echec("proof: z is %s at t = %d, the record says %s" % (z, t, z_dit))
            if e["nature"] == "autre solution optimale":
                break

    def verifier(self):
        verdict = None
        preuve = None
        for e in self.record["etapes"]:
            sorte = e["sorte"]
            if sorte in ("titre", "ligne"):
                self.attendre(e["texte"], sorte)
            elif sorte == "vide":
                self.attendre("", "empty line")
            elif sorte == "tableau":
                # The problem's variables are the first columns, by the
                # same names, whole.
                nomsProbleme = self.record["probleme"]["variables"]
                if e["variables"][:len(nomsProbleme)] != nomsProbleme:
                    echec("the problem's variables %s are not the tableau's %s" %
                          (nomsProbleme, e["variables"][:len(nomsProbleme)]))
                self.tableau(e)
            elif sorte == "choix":
                self.choix(e)
            elif sorte == "cycle":
                attendue = "Même base qu'au tableau no %s : le calcul cycle" % e["tableau"]
                if attendue not in self.recentes:
                    echec("cycle without its line")
            elif sorte == "verdict":
                verdict = dict(e)
                del verdict["sorte"]
            elif sorte == "preuve":
                self.preuve(e)
                preuve = dict(e)
                del preuve["sorte"]
            else:
                echec("unknown step %s" % sorte)
        if self.no != len(self.lignes):
            echec("the text output goes on past the record: %r" % self.lignes[self.no:][:3])
        rapport = dict(self.record["rapport"])
        if rapport.pop("preuve") != preuve or rapport != verdict:
            echec("the report is not the verdict and its proof")
        if verdict is not None and verdict["etat"] == "optimum":
            for v in verdict["variables"]:
                if "%s = %s" % (v["nom"], self.texte(v["valeur"])) not in self.lignes:
                    echec("value of %s not in the report" % v["nom"])


def main():
    arguments = sys.argv[1:]
    refus = arguments[:1] == ["--refus"]
    if refus:
        arguments = arguments[1:]
    programme, arguments = arguments[0], arguments[1:]
    nom = os.path.basename(programme)
    if nom.endswith("_san"):
        nom = nom[:-4]
    with tempfile.TemporaryDirectory() as dossier:
        if refus:
            chemin = os.path.join(dossier, "absent", "run.json")
            rc, sortie, messages = lancer(programme, ["--json", chemin] + arguments)
            # Refused before anything is read or solved, as a wrong command
            # line is (status 2).
            if rc != 2 or sortie != "" or messages != "%s: %s : No such file or directory\n" % (
                    nom, chemin):
                echec("unwritable record: status %d, output %r, messages %r" %
                      (rc, sortie[:200], messages))
        else:
            chemin = os.path.join(dossier, "run.json")
            rc, sans, _ = lancer(programme, arguments)
            rc_json, avec, messages = lancer(programme, ["--json", chemin] + arguments)
            if rc != 0 or rc_json != 0 or messages != "":
                echec("status %d without, %d with --json: %s" % (rc, rc_json, messages))
            if sans != avec:
                echec("text output changed by --json")
            try:
                record = lire_json(chemin)
            except (OSError, ValueError) as e:
                echec("record not read: %s" % e)
            else:
                try:
                    Verificateur(record, avec.split("\n")[:-1]).verifier()
                except (KeyError, TypeError, ValueError, ZeroDivisionError) as e:
                    echec("record not as described: %r" % e)
    for e in erreurs[:20]:
        print(e)
    return 1 if erreurs else 0


if __name__ == "__main__":
    sys.exit(main())
