// texteGrandM.h: the text of a value of the big-M method, b M + a, in the
// textbook's form. Included at the end of texte.h, whose number writers it
// uses.

#ifndef TEXTE_GRAND_M_H
#define TEXTE_GRAND_M_H

template <class Nombre>
void ajouterValeurGrandM(Ligne& l, const Nombre& b, const Nombre& a, bool estArrondi) {
    if (b == 0) {
        ajouterNombre(l, a, estArrondi);
        return;
    }
    if (b < 0) {
        ajouterTexte(l, "-");
    }
    const Nombre ampleur = valeurAbsolue(b);
    if (!(ampleur == 1)) {
        // "(3/2)M": the fraction reads apart from M; a decimal needs none.
        const bool entreParentheses = !estArrondi && estFractionnaire(ampleur);
        ajouterTexte(l, entreParentheses ? "(" : "");
        ajouterNombre(l, ampleur, estArrondi);
        ajouterTexte(l, entreParentheses ? ")" : "");
    }
    ajouterTexte(l, "M");
    if (!(a == 0)) {
        ajouterTexte(l, a < 0 ? " - " : " + ");
        ajouterNombre(l, valeurAbsolue(a), estArrondi);
    }
}

#endif
