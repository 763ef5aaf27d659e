// graphique.cpp: the graphical method for a problem of two decision
// variables. The feasible region is computed in exact arithmetic (GMP's
// rationals) as the hull of the feasible intersections of its lines; the
// window, the graduations and the picture follow from it and from the points
// of the run. The picture is an SVG text; positions in pixels are computed in
// double from the exact values, by the one mapping that the SVG states.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Lines and half-planes
// ---------------------------------------------------------------------------

// The line a x1 + b x2 = c, and the side of it that is allowed.
struct Droite {
    mpq_class a;  // coefficient of x1
    mpq_class b;  // coefficient of x2
    mpq_class c;  // constant
    char sorte;   // 'i': a x1 + b x2 <= c; 's': >= c; 'e': = c
};

// A point of the plane, exact.
struct PointPlan {
    mpq_class x1;  // abscissa
    mpq_class x2;  // ordinate
};

int bornerNbCo(const ProOptLinExact& pro) { return std::clamp(pro.nbCo, 0, 20); }

// The constraint lines of the problem, then x1 >= 0 and x2 >= 0, then the
// window's far edges when fen is given.
std::vector<Droite> listerDroites(const ProOptLinExact& pro, const FenetreGraphique* fen) {
    std::vector<Droite> droites;
    for (int k = 0; k < bornerNbCo(pro); k++) {
        const ContrainteExacte& co = pro.contraintes[k];
        const char sorte = co.typeCo == 's' || co.typeCo == 'e' ? co.typeCo : 'i';
        droites.push_back({co.coeffs[0], co.coeffs[1], co.cste, sorte});
    }
    droites.push_back({1, 0, 0, 's'});
    droites.push_back({0, 1, 0, 's'});
    if (fen != nullptr) {
        droites.push_back({1, 0, fen->x1Max, 'i'});
        droites.push_back({0, 1, fen->x2Max, 'i'});
    }
    return droites;
}

bool respecterDroite(const Droite& d, const mpq_class& x1, const mpq_class& x2) {
    const mpq_class s = d.a * x1 + d.b * x2;
    if (d.sorte == 's') {
        return s >= d.c;
    }
    if (d.sorte == 'e') {
        return s == d.c;
    }
    return s <= d.c;
}

bool respecterDroites(const std::vector<Droite>& droites, const mpq_class& x1,
                      const mpq_class& x2) {
    for (const Droite& d : droites) {
        if (!respecterDroite(d, x1, x2)) {
            return false;
        }
    }
    return true;
}

// Whether a direction (dx1, dx2), not zero, can be followed from any feasible
// point forever: it keeps x1, x2 >= 0 and every constraint.
bool suivreDirection(const std::vector<Droite>& droites, const mpq_class& dx1,
                     const mpq_class& dx2) {
    if ((dx1 == 0 && dx2 == 0) || dx1 < 0 || dx2 < 0) {
        return false;
    }
    for (const Droite& d : droites) {
        const mpq_class s = d.a * dx1 + d.b * dx2;
        if ((d.sorte == 'i' && s > 0) || (d.sorte == 's' && s < 0) || (d.sorte == 'e' && s != 0)) {
            return false;
        }
    }
    return true;
}

// Whether the (non-empty) region holds a half-line. The directions it can
// follow form a cone inside the quadrant; when that cone is not reduced to 0,
// one of its edges lies on an axis or along a constraint line.
bool chercherDirectionInfinie(const std::vector<Droite>& droites) {
    if (suivreDirection(droites, 1, 0) || suivreDirection(droites, 0, 1)) {
        return true;
    }
    for (const Droite& d : droites) {
        if (suivreDirection(droites, d.b, -d.a) || suivreDirection(droites, -d.b, d.a)) {
            return true;
        }
    }
    return false;
}

bool precederPoint(const PointPlan& p, const PointPlan& q) {
    return p.x1 < q.x1 || (p.x1 == q.x1 && p.x2 < q.x2);
}

// Sign of the turn o -> p -> q: positive counterclockwise.
mpq_class tournerPoints(const PointPlan& o, const PointPlan& p, const PointPlan& q) {
    return (p.x1 - o.x1) * (q.x2 - o.x2) - (p.x2 - o.x2) * (q.x1 - o.x1);
}

// The region cut out by the lines: every feasible intersection of two of
// them, and their convex hull (monotone chain), counterclockwise from the
// lowest point in (x1, x2) order. A hull with no area keeps its two ends.
RegionRealisable calculerRegion(const std::vector<Droite>& droites) {
    std::vector<PointPlan> candidats;
    const size_t nbDroites = droites.size();
    for (size_t i = 0; i < nbDroites; i++) {
        for (size_t j = i + 1; j < nbDroites; j++) {
            const Droite& d = droites[i];
            const Droite& e = droites[j];
            const mpq_class det = d.a * e.b - e.a * d.b;
            if (det == 0) {
                continue;
            }
            PointPlan p{(d.c * e.b - e.c * d.b) / det, (d.a * e.c - e.a * d.c) / det};
            if (respecterDroites(droites, p.x1, p.x2)) {
                candidats.push_back(p);
            }
        }
    }
    std::sort(candidats.begin(), candidats.end(), precederPoint);
    candidats.erase(std::unique(candidats.begin(), candidats.end(),
                                [](const PointPlan& p, const PointPlan& q) {
                                    return p.x1 == q.x1 && p.x2 == q.x2;
                                }),
                    candidats.end());

    std::vector<PointPlan> coque;
    if (candidats.size() <= 2) {
        coque = candidats;
    } else {
        // Lower chain from left to right, then upper chain back.
        for (int passe = 0; passe < 2; passe++) {
            const size_t debut = coque.size();
            for (size_t k = 0; k < candidats.size(); k++) {
                const PointPlan& p =
                    passe == 0 ? candidats[k] : candidats[candidats.size() - 1 - k];
                while (coque.size() >= debut + 2 &&
                       tournerPoints(coque[coque.size() - 2], coque.back(), p) <= 0) {
                    coque.pop_back();
                }
                coque.push_back(p);
            }
            coque.pop_back();  // the chain's last point starts the other chain
        }
    }

    RegionRealisable region;
    region.nbSommets = std::min(static_cast<int>(coque.size()), nbSommetsMax);
    for (int k = 0; k < region.nbSommets; k++) {
        region.x1[k] = coque[k].x1;
        region.x2[k] = coque[k].x2;
    }
    region.estNonBornee = region.nbSommets > 0 && chercherDirectionInfinie(droites);
    return region;
}

// ---------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------

// The smallest step 1, 2 or 5 times a power of 10 that is at least t (> 0).
mpq_class arrondirPas(const mpq_class& t) {
    mpq_class p = 1;
    while (p * 10 <= t) {
        p *= 10;
    }
    while (p > t) {
        p /= 10;
    }
    if (p == t) {
        return p;
    }
    for (int facteur : {2, 5, 10}) {
        if (p * facteur >= t) {
            return p * facteur;
        }
    }
    return p * 10;
}

// The multiple of pas at or above v.
mpq_class arrondirMultiple(const mpq_class& v, const mpq_class& pas) {
    const mpq_class q = v / pas;
    mpz_class n;
    mpz_cdiv_q(n.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(n) * pas;
}

// The extent along one axis: the farthest point or corner, widened to the
// intercepts within reason.
mpq_class mesurerEtendue(mpq_class etendue, const std::vector<mpq_class>& intercepts) {
    mpq_class limite = 3 * etendue;
    if (etendue == 0) {
        for (const mpq_class& v : intercepts) {
            if (limite == 0 || v < limite) {
                limite = v;
            }
        }
        limite *= 3;
    }
    for (const mpq_class& v : intercepts) {
        if (v <= limite && v > etendue) {
            etendue = v;
        }
    }
    return etendue;
}

// ---------------------------------------------------------------------------
// SVG text
// ---------------------------------------------------------------------------

// Layout of the picture, in pixels: the plane's window fills the rectangle
// from (gauche, haut) to (gauche + largeurPlan, haut + hauteurPlan).
const int largeurSvg = 640;
const int hauteurSvg = 480;
const double gauche = 70;
const double haut = 40;
const double largeurPlan = 520;
const double hauteurPlan = 390;

const char* const couleurRegion = "#9ecae1";
const char* const couleurContrainte = "#08519c";
const char* const couleurObjectif = "#e6550d";
const char* const couleurRun = "#252525";
const char* const couleurOptimum = "#d62728";
const char* const couleurNonBorne = "#31a354";
const char* const couleurMessage = "#a50f15";

// The mapping of the plane to the pixels: px = e + a x1, py = f - d x2.
struct Echelle {
    double a;  // pixels per unit of x1
    double d;  // pixels per unit of x2
    double e;  // pixel abscissa of x1 = 0
    double f;  // pixel ordinate of x2 = 0
};

double placerX(const Echelle& ech, const mpq_class& x1) { return ech.e + ech.a * x1.get_d(); }
double placerY(const Echelle& ech, const mpq_class& x2) { return ech.f - ech.d * x2.get_d(); }

// A pixel position or length, to the hundredth, without trailing zeros.
void ajouterReel(std::string& svg, double v) {
    if (std::fabs(v) < 0.005) {
        v = 0;
    }
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, v, std::chars_format::fixed, 2).ptr;
    const char* dernier = fin;
    while (dernier[-1] == '0') {
        dernier--;
    }
    if (dernier[-1] == '.') {
        dernier--;
    }
    svg.append(texte, static_cast<size_t>(dernier - texte));
}

// A factor of the mapping, with 12 significant digits.
void ajouterFacteur(std::string& svg, double v) {
    char texte[64];
    const auto fin =
        std::to_chars(texte, texte + sizeof texte, v, std::chars_format::general, 12).ptr;
    svg.append(texte, static_cast<size_t>(fin - texte));
}

// Text content or attribute value, escaped for XML.
void ajouterTexte(std::string& svg, const std::string& texte) {
    for (char c : texte) {
        switch (c) {
            case '&':
                svg += "&amp;";
                break;
            case '<':
                svg += "&lt;";
                break;
            case '>':
                svg += "&gt;";
                break;
            case '"':
                svg += "&quot;";
                break;
            case '\'':
                svg += "&apos;";
                break;
            default:
                svg += c;
        }
    }
}

// An exact value in decimals when it has a finite decimal form ("0.25",
// "-3"), as a fraction otherwise ("71/3").
std::string formaterValeur(const mpq_class& v) {
    mpz_class num = v.get_num();
    mpz_class den = v.get_den();
    int nbDecimales = 0;
    mpz_class puissance = 1;
    while (puissance % den != 0 && nbDecimales < 40) {
        puissance *= 10;
        nbDecimales++;
    }
    if (puissance % den != 0) {
        return v.get_str();
    }
    mpz_class entier = num * (puissance / den);
    const bool negatif = entier < 0;
    std::string chiffres = mpz_class(abs(entier)).get_str();
    if (nbDecimales > 0) {
        if (static_cast<int>(chiffres.size()) <= nbDecimales) {
            chiffres.insert(0, nbDecimales + 1 - chiffres.size(), '0');
        }
        chiffres.insert(chiffres.size() - nbDecimales, ".");
    }
    return negatif ? "-" + chiffres : chiffres;
}

// A label's number: as formaterValeur writes it, or estArrondi as the text
// of its nearest float.
std::string formaterEtiquette(const mpq_class& v, bool estArrondi) {
    if (!estArrondi) {
        return formaterValeur(v);
    }
    char texte[32];
    const int longueur = texteNombreArrondi(texte, v);
    if (longueur < 0) {
        return sgn(v) < 0 ? "-inf" : "inf";
    }
    return std::string(texte, static_cast<std::size_t>(longueur));
}

// A text at a pixel position. ancre: start, middle or end.
void ajouterEtiquette(std::string& svg, double x, double y, const char* ancre,
                      const std::string& texte, const char* couleur, int taille = 12) {
    svg += "<text x=\"";
    ajouterReel(svg, x);
    svg += "\" y=\"";
    ajouterReel(svg, y);
    svg += "\" text-anchor=\"";
    svg += ancre;
    svg += "\" font-size=\"";
    svg += std::to_string(taille);
    svg += "\" fill=\"";
    svg += couleur;
    svg += "\">";
    ajouterTexte(svg, texte);
    svg += "</text>\n";
}

// A segment between two pixel positions; marqueur: id of the arrowhead at its
// end, or null.
void ajouterSegment(std::string& svg, double x1, double y1, double x2, double y2,
                    const char* couleur, double epaisseur, const char* marqueur,
                    const char* pointilles = nullptr) {
    svg += "<line x1=\"";
    ajouterReel(svg, x1);
    svg += "\" y1=\"";
    ajouterReel(svg, y1);
    svg += "\" x2=\"";
    ajouterReel(svg, x2);
    svg += "\" y2=\"";
    ajouterReel(svg, y2);
    svg += "\" stroke=\"";
    svg += couleur;
    svg += "\" stroke-width=\"";
    ajouterReel(svg, epaisseur);
    svg += "\"";
    if (pointilles != nullptr) {
        svg += " stroke-dasharray=\"";
        svg += pointilles;
        svg += "\"";
    }
    if (marqueur != nullptr) {
        svg += " marker-end=\"url(#";
        svg += marqueur;
        svg += ")\"";
    }
    svg += "/>\n";
}

// A segment in plane coordinates, inside the mapped group: its stroke keeps
// its width in pixels.
void ajouterSegmentPlan(std::string& svg, const PointPlan& p, const PointPlan& q,
                        const char* couleur, double epaisseur, const char* pointilles,
                        const char* id = nullptr) {
    svg += "<line";
    if (id != nullptr) {
        svg += " id=\"";
        svg += id;
        svg += "\"";
    }
    svg += " x1=\"";
    ajouterFacteur(svg, p.x1.get_d());
    svg += "\" y1=\"";
    ajouterFacteur(svg, p.x2.get_d());
    svg += "\" x2=\"";
    ajouterFacteur(svg, q.x1.get_d());
    svg += "\" y2=\"";
    ajouterFacteur(svg, q.x2.get_d());
    svg += "\" stroke=\"";
    svg += couleur;
    svg += "\" stroke-width=\"";
    ajouterReel(svg, epaisseur);
    svg += "\" stroke-linecap=\"round\" vector-effect=\"non-scaling-stroke\"";
    if (pointilles != nullptr) {
        svg += " stroke-dasharray=\"";
        svg += pointilles;
        svg += "\"";
    }
    svg += "/>\n";
}

// A disc at a pixel position; fond: fill colour ("#ffffff" for a hollow one).
void ajouterDisque(std::string& svg, double x, double y, double rayon, const char* fond,
                   const char* trait, const char* id = nullptr) {
    svg += "<circle";
    if (id != nullptr) {
        svg += " id=\"";
        svg += id;
        svg += "\"";
    }
    svg += " cx=\"";
    ajouterReel(svg, x);
    svg += "\" cy=\"";
    ajouterReel(svg, y);
    svg += "\" r=\"";
    ajouterReel(svg, rayon);
    svg += "\" fill=\"";
    svg += fond;
    svg += "\"";
    if (trait != nullptr) {
        svg += " stroke=\"";
        svg += trait;
        svg += "\" stroke-width=\"1.5\"";
    }
    svg += "/>\n";
}

// The part of the line d inside the window, as its two ends; false when the
// line misses the window or is no line (a = b = 0).
bool couperDroite(const Droite& d, const FenetreGraphique& fen, PointPlan& p, PointPlan& q) {
    if (d.a == 0 && d.b == 0) {
        return false;
    }
    std::vector<PointPlan> bouts;
    const mpq_class bords1[2] = {0, fen.x1Max};
    const mpq_class bords2[2] = {0, fen.x2Max};
    for (const mpq_class& x1 : bords1) {
        if (d.b != 0) {
            const mpq_class x2 = (d.c - d.a * x1) / d.b;
            if (x2 >= 0 && x2 <= fen.x2Max) {
                bouts.push_back({x1, x2});
            }
        }
    }
    for (const mpq_class& x2 : bords2) {
        if (d.a != 0) {
            const mpq_class x1 = (d.c - d.b * x2) / d.a;
            if (x1 >= 0 && x1 <= fen.x1Max) {
                bouts.push_back({x1, x2});
            }
        }
    }
    if (bouts.empty()) {
        return false;
    }
    std::sort(bouts.begin(), bouts.end(), precederPoint);
    p = bouts.front();
    q = bouts.back();
    return true;
}

// The end of a half-line from (x, y) in pixel direction (vx, vy), not zero,
// where it leaves the plane's rectangle.
void prolongerRayon(double x, double y, double vx, double vy, double& xFin, double& yFin) {
    double t = 1e9;
    if (vx > 0) {
        t = std::min(t, (gauche + largeurPlan - x) / vx);
    } else if (vx < 0) {
        t = std::min(t, (gauche - x) / vx);
    }
    if (vy > 0) {
        t = std::min(t, (haut + hauteurPlan - y) / vy);
    } else if (vy < 0) {
        t = std::min(t, (haut - y) / vy);
    }
    t = std::max(t, 0.0);
    xFin = x + t * vx;
    yFin = y + t * vy;
}

// Name of decision variable k (0 or 1).
std::string nommerVariable(const NomsProbleme& noms, int k) {
    if (noms.estNomme) {
        return std::string(noms.vd[k], strnlen(noms.vd[k], sizeof noms.vd[k]));
    }
    return k == 0 ? "x1" : "x2";
}

// The objective, as "max z = 3 x1 + 5 x2".
std::string formaterObjectif(const ProOptLinExact& pro, const NomsProbleme& noms, bool estArrondi) {
    std::string texte = pro.typeOpt == 'm' ? "min z =" : "max z =";
    bool estVide = true;
    for (int k = 0; k < 2; k++) {
        const mpq_class& c = pro.coeffsOpt[k];
        if (c == 0) {
            continue;
        }
        if (estVide) {
            texte += c < 0 ? " -" : " ";
        } else {
            texte += c < 0 ? " - " : " + ";
        }
        if (abs(c) != 1) {
            texte += formaterEtiquette(abs(c), estArrondi) + " ";
        }
        texte += nommerVariable(noms, k);
        estVide = false;
    }
    if (estVide) {
        texte += " 0";
    }
    return texte;
}

void ajouterMarqueur(std::string& svg, const char* id, const char* couleur) {
    svg += "<marker id=\"";
    svg += id;
    svg +=
        "\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"8\" "
        "markerHeight=\"8\" orient=\"auto\" markerUnits=\"userSpaceOnUse\">"
        "<path d=\"M0,0 L10,5 L0,10 z\" fill=\"";
    svg += couleur;
    svg += "\"/></marker>\n";
}

// The axes with their graduations and names.
void ajouterAxes(std::string& svg, const FenetreGraphique& fen, const Echelle& ech,
                 const NomsProbleme& noms, bool estArrondi) {
    const double droite = gauche + largeurPlan;
    const double bas = haut + hauteurPlan;
    ajouterSegment(svg, gauche, bas, droite + 18, bas, "#000000", 1, "fleche-axe");
    ajouterSegment(svg, gauche, bas, gauche, haut - 18, "#000000", 1, "fleche-axe");
    for (mpq_class v = 0; v <= fen.x1Max; v += fen.pasX1) {
        const double x = placerX(ech, v);
        ajouterSegment(svg, x, bas, x, bas + 5, "#000000", 1, nullptr);
        ajouterEtiquette(svg, x, bas + 18, "middle", formaterEtiquette(v, estArrondi), "#000000");
    }
    for (mpq_class v = 0; v <= fen.x2Max; v += fen.pasX2) {
        const double y = placerY(ech, v);
        ajouterSegment(svg, gauche - 5, y, gauche, y, "#000000", 1, nullptr);
        ajouterEtiquette(svg, gauche - 8, y + 4, "end", formaterEtiquette(v, estArrondi),
                         "#000000");
    }
    ajouterEtiquette(svg, droite + 20, bas - 8, "end", nommerVariable(noms, 0), "#000000", 14);
    ajouterEtiquette(svg, gauche - 8, haut - 12, "end", nommerVariable(noms, 1), "#000000", 14);
}

// The end of a line's part in the window where its label goes: the one on
// the window's far edges, else the one farther on the page from evite (the
// last point of the run, where the marks crowd).
const PointPlan& choisirBout(const PointPlan& p, const PointPlan& q, const FenetreGraphique& fen,
                             const Echelle& ech, const PointPlan& evite) {
    const bool pLoin = p.x1 == fen.x1Max || p.x2 == fen.x2Max;
    const bool qLoin = q.x1 == fen.x1Max || q.x2 == fen.x2Max;
    if (pLoin != qLoin) {
        return pLoin ? p : q;
    }
    const double dp = std::hypot((p.x1.get_d() - evite.x1.get_d()) * ech.a,
                                 (p.x2.get_d() - evite.x2.get_d()) * ech.d);
    const double dq = std::hypot((q.x1.get_d() - evite.x1.get_d()) * ech.a,
                                 (q.x2.get_d() - evite.x2.get_d()) * ech.d);
    return dp > dq ? p : q;
}

// A label above the end of a line, kept inside the frame on the right.
void ajouterEtiquetteBout(std::string& svg, const PointPlan& bout, const FenetreGraphique& fen,
                          const Echelle& ech, const std::string& texte, const char* couleur) {
    const bool estADroite = bout.x1 == fen.x1Max;
    ajouterEtiquette(svg, placerX(ech, bout.x1) + (estADroite ? -4 : 4), placerY(ech, bout.x2) - 5,
                     estADroite ? "end" : "start", texte, couleur);
}

// The points of the run joined by arrows, numbered (the phase-1 ones hollow);
// the last one is the optimum's marker when the run ended on an optimum.
// (vxLibre, vyLibre): a unit pixel direction, away from the last point, in
// which its number is written (0, 0: up and to the right, as the others).
void ajouterPointsRun(std::string& svg, const PointRun* points, int nbPoints, const Echelle& ech,
                      bool estOptimum, double vxLibre, double vyLibre) {
    for (int k = 1; k < nbPoints; k++) {
        const PointRun& p = points[k - 1];
        const PointRun& q = points[k];
        const double x1 = placerX(ech, p.x1), y1 = placerY(ech, p.x2);
        const double x2 = placerX(ech, q.x1), y2 = placerY(ech, q.x2);
        const double longueur = std::hypot(x2 - x1, y2 - y1);
        if (longueur < 14) {
            continue;  // the same point, or too close for an arrow to show
        }
        // The arrow stops short of the discs at both ends.
        const double ux = (x2 - x1) / longueur, uy = (y2 - y1) / longueur;
        ajouterSegment(svg, x1 + 5 * ux, y1 + 5 * uy, x2 - 7 * ux, y2 - 7 * uy, couleurRun, 1.5,
                       "fleche-run");
    }
    for (int k = 0; k < nbPoints; k++) {
        const PointRun& p = points[k];
        const bool estDernier = k == nbPoints - 1;
        const double x = placerX(ech, p.x1), y = placerY(ech, p.x2);
        if (estDernier && estOptimum) {
            ajouterDisque(svg, x, y, 6, couleurOptimum, nullptr, "optimum");
        } else if (p.noPhase == 1) {
            ajouterDisque(svg, x, y, 4, "#ffffff", couleurRun);
        } else {
            ajouterDisque(svg, x, y, 4, couleurRun, nullptr);
        }
    }
    // Numbers of the single phase or phase 2, every number of one point
    // written once beside it.
    int noPoint = 0;
    for (int k = 0; k < nbPoints; k++) {
        if (points[k].noPhase == 1) {
            continue;
        }
        noPoint++;
        bool estDejaVu = false;
        for (int j = 0; j < k; j++) {
            if (points[j].noPhase != 1 && points[j].x1 == points[k].x1 &&
                points[j].x2 == points[k].x2) {
                estDejaVu = true;
            }
        }
        if (estDejaVu) {
            continue;
        }
        std::string numeros = std::to_string(noPoint);
        int noSuivant = noPoint;
        for (int j = k + 1; j < nbPoints; j++) {
            if (points[j].noPhase == 1) {
                continue;
            }
            noSuivant++;
            if (points[j].x1 == points[k].x1 && points[j].x2 == points[k].x2) {
                numeros += ", " + std::to_string(noSuivant);
            }
        }
        const double x = placerX(ech, points[k].x1), y = placerY(ech, points[k].x2);
        const bool estDernier =
            points[k].x1 == points[nbPoints - 1].x1 && points[k].x2 == points[nbPoints - 1].x2;
        if (estDernier && (vxLibre != 0 || vyLibre != 0)) {
            // The diagonal most away from the arrow among those that keep
            // the number inside the frame, off the axes' graduations.
            double meilleur = -10, dx = 1, dy = -1;
            for (const double cx : {1.0, -1.0}) {
                for (const double cy : {-1.0, 1.0}) {
                    const double xe = x + 14 * cx, ye = y + 14 * cy;
                    const bool estDedans = xe > gauche + 6 && xe < gauche + largeurPlan - 6 &&
                                           ye > haut + 6 && ye < haut + hauteurPlan - 6;
                    const double score = cx * vxLibre + cy * vyLibre;
                    if (estDedans && score > meilleur) {
                        meilleur = score;
                        dx = cx;
                        dy = cy;
                    }
                }
            }
            ajouterEtiquette(svg, x + 12 * dx, y + 12 * dy + 4, dx > 0 ? "start" : "end", numeros,
                             couleurRun, 13);
        } else {
            ajouterEtiquette(svg, x + 8, y - 8, "start", numeros, couleurRun, 13);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Region and window
// ---------------------------------------------------------------------------

RegionRealisable calculerRegionRealisable(const ProOptLinExact& pro) {
    return calculerRegion(listerDroites(pro, nullptr));
}

RegionRealisable calculerRegionDansFenetre(const ProOptLinExact& pro, const FenetreGraphique& fen) {
    RegionRealisable region = calculerRegion(listerDroites(pro, &fen));
    region.estNonBornee = false;
    return region;
}

FenetreGraphique choisirFenetreGraphique(const ProOptLinExact& pro, const PointRun* points,
                                         int nbPoints) {
    const RegionRealisable region = calculerRegionRealisable(pro);
    mpq_class etendue1 = 0;
    mpq_class etendue2 = 0;
    for (int k = 0; k < nbPoints; k++) {
        etendue1 = std::max(etendue1, points[k].x1);
        etendue2 = std::max(etendue2, points[k].x2);
    }
    for (int k = 0; k < region.nbSommets; k++) {
        etendue1 = std::max(etendue1, region.x1[k]);
        etendue2 = std::max(etendue2, region.x2[k]);
    }
    std::vector<mpq_class> intercepts1;
    std::vector<mpq_class> intercepts2;
    for (int k = 0; k < bornerNbCo(pro); k++) {
        const ContrainteExacte& co = pro.contraintes[k];
        if (co.coeffs[0] != 0 && co.cste / co.coeffs[0] > 0) {
            intercepts1.push_back(co.cste / co.coeffs[0]);
        }
        if (co.coeffs[1] != 0 && co.cste / co.coeffs[1] > 0) {
            intercepts2.push_back(co.cste / co.coeffs[1]);
        }
    }
    etendue1 = mesurerEtendue(etendue1, intercepts1);
    etendue2 = mesurerEtendue(etendue2, intercepts2);
    if (etendue1 == 0) {
        etendue1 = etendue2;
    }
    if (etendue2 == 0) {
        etendue2 = etendue1;
    }
    if (etendue1 == 0) {
        etendue1 = etendue2 = 1;
    }
    const mpq_class marge = region.estNonBornee ? mpq_class(3, 2) : mpq_class(11, 10);
    etendue1 *= marge;
    etendue2 *= marge;

    FenetreGraphique fen;
    fen.pasX1 = arrondirPas(etendue1 / 8);
    fen.pasX2 = arrondirPas(etendue2 / 8);
    fen.x1Max = arrondirMultiple(etendue1, fen.pasX1);
    fen.x2Max = arrondirMultiple(etendue2, fen.pasX2);
    return fen;
}

// ---------------------------------------------------------------------------
// Picture
// ---------------------------------------------------------------------------

bool ecrireGraphique(std::string& svg, const ProOptLinExact& pro, const NomsProbleme& noms,
                     const PointRun* points, int nbPoints, const ConclusionGraphique& conclusion,
                     bool estArrondi) {
    svg.clear();
    if (pro.nbVD != 2) {
        return false;
    }
    if (points == nullptr || nbPoints < 0) {
        nbPoints = 0;
    }
    const FenetreGraphique fen = choisirFenetreGraphique(pro, points, nbPoints);
    const RegionRealisable region = calculerRegionDansFenetre(pro, fen);
    const Echelle ech{largeurPlan / fen.x1Max.get_d(), hauteurPlan / fen.x2Max.get_d(), gauche,
                      haut + hauteurPlan};
    const bool estOptimum = conclusion.etat == 'o' && nbPoints > 0;

    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(largeurSvg) +
           "\" height=\"" + std::to_string(hauteurSvg) + "\" viewBox=\"0 0 " +
           std::to_string(largeurSvg) + " " + std::to_string(hauteurSvg) +
           "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    svg +=
        "<!-- Plan vers pixels : px = e + a x1, py = f - d x2, la matrice du groupe "
        "\"plan\" (a 0 0 -d e f). Fenêtre : 0 <= x1 <= ";
    svg += formaterValeur(fen.x1Max) + ", 0 <= x2 <= " + formaterValeur(fen.x2Max) + ". -->\n";
    svg += "<defs>\n";
    ajouterMarqueur(svg, "fleche-axe", "#000000");
    ajouterMarqueur(svg, "fleche-run", couleurRun);
    ajouterMarqueur(svg, "fleche-objectif", couleurObjectif);
    ajouterMarqueur(svg, "fleche-non-borne", couleurNonBorne);
    svg += "</defs>\n";
    svg += "<rect width=\"" + std::to_string(largeurSvg) + "\" height=\"" +
           std::to_string(hauteurSvg) + "\" fill=\"#ffffff\"/>\n";

    // Everything given in plane coordinates: the region first, under the lines.
    svg += "<g id=\"plan\" transform=\"matrix(";
    ajouterFacteur(svg, ech.a);
    svg += " 0 0 ";
    ajouterFacteur(svg, -ech.d);
    svg += " ";
    ajouterFacteur(svg, ech.e);
    svg += " ";
    ajouterFacteur(svg, ech.f);
    svg += ")\">\n";
    if (region.nbSommets >= 3) {
        svg += "<polygon id=\"region\" fill=\"";
        svg += couleurRegion;
        svg += "\" stroke=\"none\" points=\"";
        for (int k = 0; k < region.nbSommets; k++) {
            svg += k == 0 ? "" : " ";
            ajouterFacteur(svg, region.x1[k].get_d());
            svg += ",";
            ajouterFacteur(svg, region.x2[k].get_d());
        }
        svg += "\"/>\n";
    } else if (region.nbSommets == 2) {
        ajouterSegmentPlan(svg, {region.x1[0], region.x2[0]}, {region.x1[1], region.x2[1]},
                           couleurRegion, 9, nullptr, "region");
    }
    const std::vector<Droite> droites = listerDroites(pro, nullptr);
    const PointPlan evite = nbPoints > 0
                                ? PointPlan{points[nbPoints - 1].x1, points[nbPoints - 1].x2}
                                : PointPlan{0, 0};
    std::vector<std::string> etiquettes;
    std::vector<PointPlan> bouts;
    for (int k = 0; k < bornerNbCo(pro); k++) {
        PointPlan p, q;
        if (!couperDroite(droites[k], fen, p, q)) {
            continue;
        }
        ajouterSegmentPlan(svg, p, q, couleurContrainte, 1.5, nullptr);
        std::string nom = "(" + std::to_string(k + 1) + ")";
        if (noms.estNomme && noms.co[k][0] != '\0') {
            nom = std::string(noms.co[k], strnlen(noms.co[k], sizeof noms.co[k]));
        }
        etiquettes.push_back(nom);
        bouts.push_back(choisirBout(p, q, fen, ech, evite));
    }
    PointPlan niveau1, niveau2;
    bool estNiveauVisible = false;
    mpq_class z;
    if (estOptimum) {
        const PointRun& opt = points[nbPoints - 1];
        z = pro.coeffsOpt[0] * opt.x1 + pro.coeffsOpt[1] * opt.x2;
        estNiveauVisible =
            couperDroite({pro.coeffsOpt[0], pro.coeffsOpt[1], z, 'e'}, fen, niveau1, niveau2);
        if (estNiveauVisible) {
            ajouterSegmentPlan(svg, niveau1, niveau2, couleurObjectif, 1.5, "7 5");
        }
    }
    svg += "</g>\n";

    if (region.nbSommets == 1) {
        ajouterDisque(svg, placerX(ech, region.x1[0]), placerY(ech, region.x2[0]), 9, couleurRegion,
                      nullptr, "region");
    }
    ajouterAxes(svg, fen, ech, noms, estArrondi);
    for (size_t k = 0; k < etiquettes.size(); k++) {
        ajouterEtiquetteBout(svg, bouts[k], fen, ech, etiquettes[k], couleurContrainte);
    }
    ajouterEtiquette(svg, gauche + largeurPlan, 22, "end", formaterObjectif(pro, noms, estArrondi),
                     "#000000", 14);
    if (region.nbSommets == 0) {
        ajouterEtiquette(svg, gauche + largeurPlan / 2, haut + 24, "middle",
                         "aucune solution réalisable", couleurMessage, 16);
    }

    if (estNiveauVisible) {
        ajouterEtiquetteBout(svg, choisirBout(niveau1, niveau2, fen, ech, evite), fen, ech,
                             "z = " + formaterEtiquette(z, estArrondi), couleurObjectif);
    }
    double vxLibre = 0, vyLibre = 0;
    if (estOptimum) {
        // Direction of improvement: the gradient for a maximisation, its
        // opposite for a minimisation, drawn 45 pixels long from the optimum.
        const double signe = pro.typeOpt == 'm' ? -1 : 1;
        const double vx = signe * pro.coeffsOpt[0].get_d() * ech.a;
        const double vy = -signe * pro.coeffsOpt[1].get_d() * ech.d;
        const double longueur = std::hypot(vx, vy);
        if (longueur > 0) {
            const PointRun& opt = points[nbPoints - 1];
            const double x = placerX(ech, opt.x1), y = placerY(ech, opt.x2);
            ajouterSegment(svg, x, y, x + 45 * vx / longueur, y + 45 * vy / longueur,
                           couleurObjectif, 2, "fleche-objectif");
            vxLibre = -vx / longueur;
            vyLibre = -vy / longueur;
        }
    }
    if (conclusion.etat == 'n' && nbPoints > 0 && (conclusion.dx1 != 0 || conclusion.dx2 != 0)) {
        // The half-line along which the objective grows, to the frame.
        const PointRun& dernier = points[nbPoints - 1];
        const double x = placerX(ech, dernier.x1), y = placerY(ech, dernier.x2);
        const double vx = conclusion.dx1.get_d() * ech.a;
        const double vy = -conclusion.dx2.get_d() * ech.d;
        double xFin, yFin;
        prolongerRayon(x, y, vx, vy, xFin, yFin);
        ajouterSegment(svg, x, y, xFin, yFin, couleurNonBorne, 3, "fleche-non-borne", "10 4");
        ajouterEtiquette(svg, xFin - 6, yFin + (yFin > haut + 20 ? -10 : 18), "end", "z non bornée",
                         couleurNonBorne, 13);
    }
    ajouterPointsRun(svg, points, nbPoints, ech, estOptimum, vxLibre, vyLibre);
    svg += "</svg>\n";
    return true;
}
