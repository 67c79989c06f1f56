# Sourced by the Windows scripts: runs Windows programs under Wine in a
# prefix of Vardel's own, made fresh by prepare_wine, with the DLLs of the
# Qt for Windows ($qt) and of MinGW's runtime found on Wine's PATH.
#   prepare_wine dossier-du-prefixe
#   sous_wine programme.exe arguments...
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"

# The folders holding MinGW's runtime DLLs, as Debian installs them.
dossiers_mingw=(/usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

# A Unix path as Wine sees it through its Z: drive.
chemin_wine() {
    printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"
}

prepare_wine() {
    export WINEPREFIX="$1"
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    # Windows has Arial and Times New Roman, which the pages are drawn
    # with; Wine has neither: the metric-compatible Liberation faces of
    # this machine (fonts-liberation2, which Wine sees) stand in for them,
    # so that the pages are laid out as on Windows.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /t REG_SZ /d 'Liberation Serif' /f \
        >/dev/null 2>&1
    wineserver -w
    local chemin
    chemin="$(chemin_wine "$qt/bin")"
    for d in "${dossiers_mingw[@]}"; do
        chemin+=";$(chemin_wine "$d")"
    done
    export WINEPATH="$chemin"
}

sous_wine() {
    wine "$@"
}
