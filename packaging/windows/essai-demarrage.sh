#!/usr/bin/env bash
# The start-up check of the Windows build under Wine, with Qt's real
# windows platform on a virtual display (Xvfb): vardel.exe, from the
# portable folder that cpack stages, starts on its shipped data, opens the
# character given on its command line, is asked to close as Windows asks a
# window (taskkill without /F), and ends with status 0. A screenshot of the
# screen is left in the build folder (demarrage.png).
#   VARDEL_QT_DOSSIER=<Qt for Windows> essai-demarrage.sh <build folder> <fichier.vdl>
set -euo pipefail

construction="$(cd "$1" && pwd)"
personnage="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
qt="${VARDEL_QT_DOSSIER:?le dossier du Qt pour Windows (qt-windows.sh)}"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$ici/wine.sh"

for p in xvfb imagemagick x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
        sudo_si_besoin=()
        [ "$(id -u)" -eq 0 ] || sudo_si_besoin=(sudo)
        "${sudo_si_besoin[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq xvfb imagemagick x11-utils
        break
    }
done

# The folder as it is shipped, without Qt's or MinGW's folders on the
# path: what it lacks shows here.
dossier="$construction/essai-demarrage"
rm -rf "$dossier"
DESTDIR= cmake --install "$construction" --prefix "$dossier/Vardel" >/dev/null
prepare_wine "$construction/prefixe-demarrage"
export WINEPATH=""

numero=$((90 + RANDOM % 100))
Xvfb ":$numero" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT
export DISPLAY=":$numero"
unset QT_QPA_PLATFORM
sleep 2

# Started from another folder than its own: the data come from beside it.
cd "$construction"
wine "$dossier/Vardel/bin/vardel.exe" "$(chemin_wine "$personnage")" >"$construction/demarrage.txt" 2>&1 &
vardel=$!
# Its window, once the character is in: the file's name in the title.
nom="$(basename "$personnage" .vdl)"
for _ in $(seq 1 60); do
    sleep 1
    if xwininfo -root -tree 2>/dev/null | grep -q "$nom"; then
        break
    fi
done
sleep 2
import -window root "$construction/demarrage.png"
if ! xwininfo -root -tree 2>/dev/null | grep -q "$nom"; then
    echo "Pas de fenêtre de Vardel portant « $nom » :" >&2
    xwininfo -root -tree >&2 || true
    cat "$construction/demarrage.txt" >&2
    exit 1
fi
wine taskkill /IM vardel.exe >/dev/null 2>&1 || true
etat=0
wait "$vardel" || etat=$?
if [ "$etat" -ne 0 ]; then
    echo "Vardel s'est terminé avec le code $etat" >&2
    cat "$construction/demarrage.txt" >&2
    exit 1
fi
echo "Démarrage sous Wine : la fenêtre s'ouvre sur « $nom » et se ferme avec le code 0 (capture : $construction/demarrage.png)."
