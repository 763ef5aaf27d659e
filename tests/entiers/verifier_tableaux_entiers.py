# verifier_tableaux_entiers.py: checks every tableau of a branch-and-bound
# trace in fractions (tablor-saisie -f) against the problem's data, without
# the program: for the basis each tableau shows, the cells B^-1 [A | b], the
# costs, the Cb column and the objective row are recomputed exactly and
# compared. The problem is read from the echo (a maximisation under <=
# constraints); each cut as it is added ("En variables de décision : 6 x1 + 5
# x2 <= 25"), and each node's bounds from its heading ("Nœud 3 : x1 <= 3
# (depuis le nœud 2)"), after the constraints in the order they come, a >=
# row multiplied by -1 as the dual form writes it.
#   verifier_tableaux_entiers.py SORTIE [NB_LIGNES_MIN]
# NB_LIGNES_MIN: some tableau must have at least this many rows.
import re
import sys
from fractions import Fraction as F

lignes = open(sys.argv[1], encoding='utf-8').read().split('\n')
nbLignesMin = int(sys.argv[2]) if len(sys.argv) > 2 else 0
i = lignes.index('Problème saisi ') + 1
m = re.match(r'Maximiser z = (.*)$', lignes[i])
couts = {}
for t in re.finditer(r'(?:(\d+) )?(x\d+)', m.group(1)):
    couts[t.group(2)] = F(t.group(1) or 1)


def lireSomme(texte):
    lhs = {}
    for t in re.finditer(r'(-|\+)? ?(?:(\d+(?:/\d+)?) )?(x\d+)', texte):
        lhs[t.group(3)] = F(t.group(2) or 1) * (-1 if t.group(1) == '-' else 1)
    return lhs


cons = []
i += 1
while lignes[i].startswith('  ') and '>= 0' not in lignes[i]:
    m = re.match(r'  (.*) <= (\S+)$', lignes[i])
    cons.append((lireSomme(m.group(1)), F(m.group(2)), 'i'))
    i += 1
noeuds = {1: []}
courant = []
nb = 0
plusDeLignes = 0


def parse(v):
    return F(v.strip('()'))


k = 0
while k < len(lignes):
    l = lignes[k]
    m = re.match(r'Nœud (\d+) : (x\d+) (<=|>=) (\S+) \(depuis le nœud (\d+)\) $', l)
    if m:
        n, var, op, val, p = m.groups()
        noeuds[int(n)] = noeuds[int(p)] + [({var: F(1)}, F(val), 'i' if op == '<=' else 's')]
        courant = noeuds[int(n)]
    m = re.match(r'En variables de décision : (.*) (<=|>=) (\S+)$', l)
    if m:
        courant = courant + [(lireSomme(m.group(1)), F(m.group(3)), 'i' if m.group(2) == '<=' else 's')]
    if l.startswith('Nœud 1 : le tableau final de la coupe'):
        noeuds[1] = courant
    if l.startswith('Cj '):
        noms = lignes[k + 1].split()[3:]
        cj = [parse(v) for v in l.split()[1:]]
        rangs = []
        j = k + 2
        while not lignes[j].startswith(' Z'):
            rangs.append(lignes[j].split())
            j += 1
        z = lignes[j].split()[1:]
        probleme = cons + courant
        # Data in the tableau's form: a >= row multiplied by -1, écart +1.
        A = []
        for c, (lhs, b, s) in enumerate(probleme):
            sg = -1 if s == 's' else 1
            ligne = [sg * lhs.get(v, F(0)) if v.startswith('x') else F(1 if v == 'e%d' % (c + 1) else 0) for v in noms]
            A.append((ligne, sg * b))
        assert len(noms) == 2 + len(probleme), (k, noms)
        base = [r[0] for r in rangs]
        assert len(base) == len(probleme), k
        # B^-1 [A | b] by Gauss-Jordan on the basis columns.
        M = [list(a) + [b] for a, b in A]
        cols = [noms.index(v) for v in base]
        for p, cidx in enumerate(cols):
            piv = next(r for r in range(p, len(M)) if M[r][cidx] != 0)
            M[p], M[piv] = M[piv], M[p]
            d = M[p][cidx]
            M[p] = [x / d for x in M[p]]
            for r in range(len(M)):
                if r != p and M[r][cidx] != 0:
                    f = M[r][cidx]
                    M[r] = [x - f * y for x, y in zip(M[r], M[p])]
        c = [couts.get(v, F(0)) for v in noms]
        assert cj == c, (k, 'Cj')
        for p, r in enumerate(rangs):
            cb = couts.get(r[0], F(0))
            assert parse(r[1]) == cb, (k, p, 'Cb')
            assert parse(r[2]) == M[p][-1], (k, p, 'valeur', r[2], M[p][-1])
            for q in range(len(noms)):
                assert parse(r[3 + q]) == M[p][q], (k, p, q, r[3 + q], M[p][q])
        cB = [couts.get(v, F(0)) for v in base]
        assert parse(z[0]) == sum(a * M[p][-1] for p, a in enumerate(cB)), (k, 'z')
        for q in range(len(noms)):
            red = sum(a * M[p][q] for p, a in enumerate(cB)) - c[q]
            assert parse(z[1 + q]) == red, (k, 'Z', q)
        nb += 1
        plusDeLignes = max(plusDeLignes, len(rangs))
        k = j
    k += 1
assert nb > 0, 'aucun tableau'
assert plusDeLignes >= nbLignesMin, (plusDeLignes, nbLignesMin)
print(nb, 'tableaux vérifiés, jusqu\'à', plusDeLignes, 'lignes')
