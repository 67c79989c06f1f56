#!/usr/bin/env bash
# Builds Vardel for Windows on Debian 12, runs its tests under Wine, and
# makes the two files given to Windows users, in build-windows/vardel:
#   vardel-<version>-windows-x86_64.zip               (portable folder)
#   vardel-<version>-windows-x86_64-installation.exe  (installer)
# Qt for Windows comes from qt-windows.sh (the archive named by
# VARDEL_QT_WINDOWS, or built from Debian's source). The SVG renderers are
# built natively first: Qt for Windows has no Svg module. Missing Debian
# packages are installed, as root or through sudo.
#   VARDEL_SANS_TESTS=1  skips the tests under Wine (the test programs, the
#                        start-up check, the installer's check)
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ici="$racine/packaging/windows"
sortie="$racine/build-windows"

paquets=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-translations-l10n
         g++-mingw-w64-x86-64-posix googletest wine64 nsis xz-utils fonts-liberation2 xvfb imagemagick x11-utils)
manquants=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ "${#manquants[@]}" -gt 0 ]; then
    echo "Installation de : ${manquants[*]}"
    sudo_si_besoin=()
    [ "$(id -u)" -eq 0 ] || sudo_si_besoin=(sudo)
    "${sudo_si_besoin[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq "${manquants[@]}"
fi

qt="$("$ici/qt-windows.sh" | tail -n 1)"

# The renderers of the pictures, for this machine.
cmake -S "$racine/resources" -B "$sortie/outils" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$sortie/outils" -j "$(nproc)"

# Vardel and its tests, for Windows.
"$qt/bin/qt-cmake" -S "$racine" -B "$sortie/vardel" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ici/mingw.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DVARDEL_TESTS=ON -DVARDEL_OUTILS_HOTE="$sortie/outils" >/dev/null
cmake --build "$sortie/vardel" -j "$(nproc)"

# The two files first: the checks below judge them, and a failure leaves
# them there to look at.
(cd "$sortie/vardel" && cpack -C Release)

if [ -z "${VARDEL_SANS_TESTS:-}" ]; then
    VARDEL_QT_DOSSIER="$qt" "$ici/tester-sous-wine.sh" "$sortie/vardel"
    # The shipped folder starts with the real windows platform, on its own
    # data, with a character (Elminster, a Clerc-Guerrier-Mage).
    VARDEL_QT_DOSSIER="$qt" "$ici/essai-demarrage.sh" "$sortie/vardel" "$ici/essai/Elminster.vdl"
    "$ici/essai-installateur.sh" "$sortie/vardel"/vardel-*-windows-x86_64-installation.exe "$ici/essai/Elminster.vdl"
fi
ls -l "$sortie/vardel"/vardel-*-windows-x86_64.zip "$sortie/vardel"/vardel-*-windows-x86_64-installation.exe
