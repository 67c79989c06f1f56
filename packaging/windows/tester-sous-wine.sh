#!/usr/bin/env bash
# Runs every test program of a Windows build under Wine, without a display
# (QT_QPA_PLATFORM=offscreen), in a Wine prefix made fresh for the run, then
# the command-line answers of vardel.exe. Each program writes its report to
# a file (GoogleTest's XML), which is read here: the standard output of a
# Windows program does not always reach the terminal. Fails when any test
# fails.
#   VARDEL_QT_DOSSIER=<Qt for Windows> tester-sous-wine.sh <build folder>
set -euo pipefail

construction="$(cd "$1" && pwd)"
qt="${VARDEL_QT_DOSSIER:?le dossier du Qt pour Windows (qt-windows.sh)}"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$ici/wine.sh"

rapports="$construction/rapports-wine"
rm -rf "$rapports"
mkdir -p "$rapports"
prepare_wine "$construction/prefixe-wine"
export QT_QPA_PLATFORM=offscreen

echecs=0
for programme in "$construction"/tests/*/tests_*.exe; do
    nom="$(basename "$programme" .exe)"
    debut=$SECONDS
    # Run from its own folder, as ctest does.
    if (cd "$(dirname "$programme")" &&
        timeout 1200 wine "$programme" --gtest_output="xml:$(chemin_wine "$rapports/$nom.xml")" \
            >"$rapports/$nom.txt" 2>&1); then
        etat=0
    else
        etat=$?
    fi
    if [ ! -f "$rapports/$nom.xml" ]; then
        echo "$nom : arrêté sans rapport (code $etat)" >&2
        tail -n 20 "$rapports/$nom.txt" >&2 || true
        echecs=$((echecs + 1))
        continue
    fi
    # The totals of the report's root element.
    ligne="$(grep -m1 '<testsuites ' "$rapports/$nom.xml")"
    total="$(sed -n 's/.* tests="\([0-9]*\)".*/\1/p' <<<"$ligne")"
    rates="$(sed -n 's/.* failures="\([0-9]*\)".*/\1/p' <<<"$ligne")"
    sautes="$(grep -c '<skipped' "$rapports/$nom.xml" || true)"
    echo "$nom : $total tests, $rates en échec, $sautes sautés ($((SECONDS - debut)) s)"
    if [ "$etat" -ne 0 ] || [ "$rates" != "0" ]; then
        grep -B1 -A8 '<failure' "$rapports/$nom.xml" | head -n 60 >&2 || true
        echecs=$((echecs + 1))
    fi
done

# The command line answers without a window: the help and the version (the
# program is a window program: its output reaches a redirection).
vardel="$construction/app/vardel.exe"
wine "$vardel" --help >"$rapports/aide.txt" 2>&1 || true
if ! grep -q "Utilisation : vardel" "$rapports/aide.txt"; then
    echo "vardel.exe --help n'a pas donné l'aide :" >&2
    cat "$rapports/aide.txt" >&2
    echecs=$((echecs + 1))
fi

wineserver -k 2>/dev/null || true
if [ "$echecs" -ne 0 ]; then
    echo "Sous Wine : $echecs programme(s) de test en échec (rapports dans $rapports)." >&2
    exit 1
fi
echo "Sous Wine : tous les tests passent."
