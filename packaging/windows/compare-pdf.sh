#!/usr/bin/env bash
# The same character exported to PDF by Vardel for Linux and by Vardel for
# Windows under Wine (--exporter-pdf), and the texts of both (pdftotext)
# compared: the same pages must say the same things. Each Vardel runs on the
# shipped data; the Windows one from the portable folder that cpack stages.
#   VARDEL_QT_DOSSIER=<Qt for Windows> compare-pdf.sh <Windows build> <Linux vardel> <fichier.vdl>
set -euo pipefail

construction="$(cd "$1" && pwd)"
vardel_linux="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
personnage="$(cd "$(dirname "$3")" && pwd)/$(basename "$3")"
qt="${VARDEL_QT_DOSSIER:?le dossier du Qt pour Windows (qt-windows.sh)}"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
racine="$(cd "$ici/../.." && pwd)"
. "$ici/wine.sh"
dpkg-query -W -f='${Status}' poppler-utils 2>/dev/null | grep -q "install ok installed" || {
    sudo_si_besoin=()
    [ "$(id -u)" -eq 0 ] || sudo_si_besoin=(sudo)
    "${sudo_si_besoin[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq poppler-utils
}

travail="$construction/compare-pdf"
rm -rf "$travail"
mkdir -p "$travail"
DESTDIR= cmake --install "$construction" --prefix "$travail/Vardel" >/dev/null
prepare_wine "$travail/prefixe"
export WINEPATH=""

(cd "$racine/data" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 \
    "$vardel_linux" --exporter-pdf "$travail/linux.pdf" "$personnage")
(cd "$travail" && env -u QT_QPA_PLATFORM wine "$travail/Vardel/bin/vardel.exe" --exporter-pdf \
    "$(chemin_wine "$travail/windows.pdf")" "$(chemin_wine "$personnage")")
wineserver -w

for s in linux windows; do
    pdfinfo "$travail/$s.pdf" | grep -E '^(Pages|Page size):' >"$travail/$s.info"
    # Each page's characters, whatever the order in which pdftotext reads
    # the cells of a table or the spaces it sees between two glyphs: the
    # same characters on the same pages.
    pages="$(sed -n 's/^Pages: *//p' "$travail/$s.info")"
    : >"$travail/$s.txt"
    for p in $(seq 1 "$pages"); do
        printf 'page %s : ' "$p" >>"$travail/$s.txt"
        pdftotext -f "$p" -l "$p" "$travail/$s.pdf" - | tr -d '[:space:]' | grep -o . | LC_ALL=C sort | tr -d '\n' \
            >>"$travail/$s.txt"
        echo >>"$travail/$s.txt"
    done
done
pareils=1
diff -u "$travail/linux.info" "$travail/windows.info" >"$travail/pages.diff" || pareils=""
diff -u "$travail/linux.txt" "$travail/windows.txt" >"$travail/textes.diff" || pareils=""
if [ -z "$pareils" ]; then
    echo "Les PDF de Linux et de Windows diffèrent ($travail) :" >&2
    cat "$travail/pages.diff" >&2
    head -n 30 "$travail/textes.diff" >&2
    exit 1
fi
echo "PDF de Linux et de Windows : mêmes pages, mêmes caractères sur chaque page ($(grep Pages "$travail/linux.info" | tr -s ' '))."
