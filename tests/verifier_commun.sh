# verifier_commun.sh: what the test scripts that run a program and compare
# its output share; sourced by them (bash). Each check that fails says what
# differs and sets statut to 1; the script ends with "exit $statut".

statut=0

# A temporary folder in $tmp, removed when the script exits.
creerDossierTemporaire() {
    tmp=$(mktemp -d) || exit 2
    trap 'rm -rf "$tmp"' EXIT
}

# The exit status RC against EXPECTED; 124 is timeout's kill.
verifierStatut() {
    if [ "$1" -eq 124 ]; then
        echo "still running after 20 s: killed"
        statut=1
    elif [ "$1" -ne "$2" ]; then
        echo "exit status $1, expected $2"
        statut=1
    fi
}

# The file OBTAINED byte for byte against EXPECTED; WHAT names it in the
# message ("standard output", "standard error", a file's name).
comparerFichier() {
    if ! cmp -s "$3" "$2"; then
        echo "$1 differs from $2:"
        diff "$2" "$3"
        statut=1
    fi
}

# The file OBTAINED must be empty; WHAT names it in the message.
verifierVide() {
    if [ -s "$2" ]; then
        echo "unexpected output on $1:"
        cat "$2"
        statut=1
    fi
}
