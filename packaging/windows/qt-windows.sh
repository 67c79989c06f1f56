#!/usr/bin/env bash
# Makes the Qt for Windows that Vardel's Windows build uses: Qt 6.4.2 (Core,
# Gui, Widgets, PrintSupport, Test and the windows, offscreen and minimal
# platforms), cross-built with Debian's MinGW-w64 from Debian's own qt6-base
# source, in shared libraries, Release. It lands in
#   ${VARDEL_CACHE:-~/.cache/vardel}/qt-6.4.2-windows
# and the script prints that folder on its last line.
#
# When VARDEL_QT_WINDOWS names an archive of that build (a tar.xz holding
# the folder qt-6.4.2-windows/), the archive is checked against the
# SHA256SUMS beside it and unpacked instead: the build from source takes
# about an hour on two cores.
#
# Without an archive: Debian's qt6-base source is fetched with apt-get (a
# deb-src entry is added, from the system's own Debian sources, when there is
# none), patched (qt-windows-sans-wintab.patch, beside this script: Debian's
# source has no Wintab, and the windows platform does not compile without
# OpenGL otherwise), configured with the toolchain file mingw.cmake (beside
# this script) and the host's Qt tools, built, installed and stripped.
# Missing Debian packages are installed, as root or through sudo.
set -euo pipefail

ici="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${VARDEL_CACHE:-$HOME/.cache/vardel}"
nom=qt-6.4.2-windows
cible="$cache/$nom"
mkdir -p "$cache"

sudo_si_besoin=()
[ "$(id -u)" -eq 0 ] || sudo_si_besoin=(sudo)

installe() {
    local manquants=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
    done
    if [ "${#manquants[@]}" -gt 0 ]; then
        echo "Installation de : ${manquants[*]}" >&2
        "${sudo_si_besoin[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq "${manquants[@]}" >&2
    fi
}

# What was unpacked or built is marked as done only once whole: an
# interrupted run starts again.
fait="$cible/.vardel-fait"

if [ -n "${VARDEL_QT_WINDOWS:-}" ]; then
    archive="$(cd "$(dirname "$VARDEL_QT_WINDOWS")" && pwd)/$(basename "$VARDEL_QT_WINDOWS")"
    sommes="$(dirname "$archive")/SHA256SUMS"
    [ -f "$archive" ] || { echo "Archive introuvable : $archive" >&2; exit 1; }
    [ -f "$sommes" ] || { echo "Pas de SHA256SUMS à côté de $archive" >&2; exit 1; }
    attendue="$(awk -v f="$(basename "$archive")" '$2 == f || $2 == "*" f { print $1 }' "$sommes")"
    [ -n "$attendue" ] || { echo "$sommes ne donne pas l'empreinte de $(basename "$archive")" >&2; exit 1; }
    # The archive's print is kept beside what it unpacked: the same archive
    # is not unpacked twice, another one replaces it.
    if [ -f "$fait" ] && [ "$(cat "$fait")" = "$attendue" ]; then
        echo "$cible"
        exit 0
    fi
    lue="$(sha256sum "$archive" | cut -d' ' -f1)"
    if [ "$lue" != "$attendue" ]; then
        echo "Empreinte fausse pour $archive : $lue au lieu de $attendue" >&2
        exit 1
    fi
    rm -rf "$cible" "$cache/$nom.partiel"
    mkdir -p "$cache/$nom.partiel"
    tar -C "$cache/$nom.partiel" -xJf "$archive"
    [ -d "$cache/$nom.partiel/$nom/lib/cmake/Qt6" ] || { echo "L'archive ne contient pas $nom/lib/cmake/Qt6" >&2; exit 1; }
    mv "$cache/$nom.partiel/$nom" "$cible"
    rm -rf "$cache/$nom.partiel"
    echo "$attendue" > "$fait"
    echo "$cible"
    exit 0
fi

if [ -f "$fait" ]; then
    echo "$cible"
    exit 0
fi

installe cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools xz-utils patch dpkg-dev

# Debian's source packages: a deb-src entry for each Debian source the
# system already has, when apt does not know qt6-base's source yet.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    entree=/etc/apt/sources.list.d/vardel-deb-src.sources
    texte=""
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$f" != "$entree" ] || continue
        # Each stanza whose types include deb, copied as deb-src.
        texte+="$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*(^| )deb( |\n|$)/ && !/(^|\n)Enabled: *no/ {
                gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")"$'\n\n'
    done
    if [ -f /etc/apt/sources.list ]; then
        lignes="$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list)"
        [ -z "$lignes" ] || printf '%s\n' "$lignes" | "${sudo_si_besoin[@]}" tee /etc/apt/sources.list.d/vardel-deb-src.list >/dev/null
    fi
    if [ -n "${texte//[[:space:]]/}" ]; then
        printf '%s' "$texte" | "${sudo_si_besoin[@]}" tee "$entree" >/dev/null
    fi
    "${sudo_si_besoin[@]}" apt-get update -qq
fi

travail="$cache/qt-6.4.2-source"
rm -rf "$travail"
mkdir -p "$travail"
(cd "$travail" && apt-get source --download-only qt6-base >&2)
orig="$(ls "$travail"/qt6-base_6.4.2*.orig.tar.xz 2>/dev/null | head -n 1)"
[ -n "$orig" ] || { echo "Le source qt6-base 6.4.2 de Debian est introuvable dans $travail" >&2; exit 1; }
tar -C "$travail" -xJf "$orig"
sources="$travail/qtbase-everywhere-src-6.4.2"
[ -d "$sources" ] || { echo "Pas de dossier qtbase-everywhere-src-6.4.2 dans $orig" >&2; exit 1; }
patch -d "$sources" -p1 --forward < "$ici/qt-windows-sans-wintab.patch" >&2

rm -rf "$cible"
cmake -G Ninja -S "$sources" -B "$travail/construction" \
  -DCMAKE_TOOLCHAIN_FILE="$ici/mingw.cmake" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$cible" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_vulkan=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF >&2
nice cmake --build "$travail/construction" -j "$(nproc)" >&2
cmake --install "$travail/construction" >&2
find "$cible/bin" "$cible/plugins" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} + >&2
rm -rf "$travail"
echo "source qt6-base 6.4.2" > "$fait"
echo "$cible"
