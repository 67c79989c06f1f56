#!/usr/bin/env bash
# The installer tried under Wine, in a fresh prefix, on a virtual display:
# installed silently (/S), the program in its folder with its Start menu
# entry and the .vdl and .mag file types; a character opened by the file
# type (wine start fichier.vdl) opens in Vardel; then the uninstaller,
# silent too, removes all it installed and leaves the user's character.
#   essai-installateur.sh <installateur.exe> <fichier.vdl>
set -euo pipefail

installateur="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
personnage="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
qt=""
. "$ici/wine.sh"

travail="$(mktemp -d)"
prepare_wine "$travail/prefixe"
export WINEPATH=""
numero=$((200 + RANDOM % 100))
Xvfb ":$numero" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$travail"' EXIT
export DISPLAY=":$numero"
unset QT_QPA_PLATFORM
sleep 2

echec() {
    echo "Installateur sous Wine : $*" >&2
    exit 1
}

wine "$installateur" /S
wineserver -w
c="$WINEPREFIX/drive_c"
utilisateur="$(id -un)"
dossier=""
for d in "$c/Program Files/Vardel" "$c/users/$utilisateur/AppData/Local/Programs/Vardel"; do
    [ -f "$d/bin/vardel.exe" ] && dossier="$d"
done
[ -n "$dossier" ] || echec "vardel.exe n'est pas installé"
for f in bin/qt.conf bin/platforms/qwindows.dll share/vardel/XP.dat translations/qtbase_fr.qm LICENCE.txt LISEZMOI.txt; do
    [ -f "$dossier/$f" ] || echec "$f manque dans $dossier"
done
find "$c" -iname "Vardel.lnk" -path "*Start Menu*" | grep -q . || echec "pas d'entrée Vardel au menu Démarrer"
wine reg query 'HKCR\.vdl' 2>/dev/null | grep -q "Vardel.Personnage" || echec "le type .vdl n'est pas à Vardel"
wine reg query 'HKCR\.mag' 2>/dev/null | grep -q "Vardel.SortsDeMage" || echec "le type .mag n'est pas à Vardel"

# The user's character, opened by its file type.
documents="$c/users/$utilisateur/Documents"
mkdir -p "$documents"
cp "$personnage" "$documents/"
nom="$(basename "$personnage")"
(cd "$documents" && wine start "C:\\users\\$utilisateur\\Documents\\$nom")
ouvert=""
for _ in $(seq 1 60); do
    sleep 1
    if xwininfo -root -tree 2>/dev/null | grep -q "$nom"; then
        ouvert=1
        break
    fi
done
[ -n "$ouvert" ] || echec "« wine start $nom » n'ouvre pas le personnage dans Vardel"
wine taskkill /IM vardel.exe >/dev/null 2>&1 || true
wineserver -w

wine "$dossier/Desinstaller.exe" /S
wineserver -w
sleep 2
wineserver -w
[ ! -e "$dossier" ] || echec "le désinstallateur laisse $(find "$dossier" | head -n 5)"
if find "$c" -iname "Vardel.lnk" | grep -q .; then echec "l'entrée du menu Démarrer reste"; fi
if wine reg query 'HKCR\.vdl' >/dev/null 2>&1; then echec "le type .vdl reste"; fi
[ -f "$documents/$nom" ] || echec "le désinstallateur a emporté le personnage de l'utilisateur"
echo "Installateur sous Wine : installé, le personnage s'ouvre par son type, désinstallé sans toucher au personnage."
