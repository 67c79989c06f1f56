#!/usr/bin/env bash
# Usage: scripts/rejeu.sh AVANT APRES [N]
#
# Proves that two revisions behave alike: builds the replay (vardel_rejeu)
# of each, runs N random runs (graines 1..N, 150 gestures each; REJEU_GESTES
# to change) on both without a display, and compares the transcripts run by
# run: prints the number of runs, of gestures, of runs that differ, and the
# first differing lines of each.
#
# Where the harness comes from: a revision that predates the replay has no
# tests/rejeu/, so the harness is taken from a third place, the same for
# both sides: this checkout's working tree by default, or the revision named
# in REJEU_HARNAIS. Its tests/rejeu/ is copied into both worktrees (and the
# line that adds the folder to tests/CMakeLists.txt is added where missing),
# EXCEPT tests/rejeu/Demarrage.cpp, the one file that builds the program
# through its own classes: each side keeps the one of its own revision when
# that revision has one (it follows that revision's APIs), else it gets the
# harness's. REJEU_DEMARRAGE_AVANT or REJEU_DEMARRAGE_APRES names a file to
# take instead, for a revision whose APIs changed before it had its own.
#
# Each side is a throw-away worktree under REJEU_DOSSIER (default
# /tmp/vardel-rejeu), built in Release without sanitizers, only the target
# vardel_rejeu (building every test program twice would take the machine
# from the others for nothing). The worktrees are removed at the end unless
# REJEU_GARDER=1, which also lets a later call reuse their builds.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "Utilisation : $0 AVANT APRES [N]" >&2
    exit 2
fi
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
avant="$1"
apres="$2"
n="${3:-500}"
gestes="${REJEU_GESTES:-150}"
base="${REJEU_DOSSIER:-/tmp/vardel-rejeu}"
harnais="${REJEU_HARNAIS:-}"
lot=50   # runs per process

command -v pdftotext >/dev/null || { echo "pdftotext manque (paquet poppler-utils)" >&2; exit 1; }
mkdir -p "$base"

nettoie() {
    if [ "${REJEU_GARDER:-0}" != 1 ]; then
        for cote in avant apres; do
            [ -d "$base/$cote" ] && git -C "$racine" worktree remove --force "$base/$cote" 2>/dev/null || true
        done
    fi
}
trap nettoie EXIT

# The harness's files, in a folder of their own.
source_harnais="$base/harnais"
rm -rf "$source_harnais"
mkdir -p "$source_harnais"
if [ -n "$harnais" ]; then
    git -C "$racine" archive "$harnais" tests/rejeu | tar -x -C "$source_harnais"
else
    mkdir -p "$source_harnais/tests"
    cp -r "$racine/tests/rejeu" "$source_harnais/tests/"
fi

# prepare SIDE REVISION [DEMARRAGE]: the worktree of that revision with the harness, built.
prepare() {
    local cote="$1" revision
    revision="$(git -C "$racine" rev-parse --verify "$2^{commit}")"
    local arbre="$base/$cote"
    # A worktree kept from an earlier call moves to the revision and keeps
    # its build, which then rebuilds only what changed.
    if [ -e "$arbre/.git" ]; then
        git -C "$arbre" checkout --quiet --force --detach "$revision"
    else
        rm -rf "$arbre"
        git -C "$racine" worktree prune
        git -C "$racine" worktree add --quiet --detach "$arbre" "$revision"
    fi
    # The harness, then this side's own Demarrage.cpp when it has one. A
    # file is written only when its content changes, so that the build
    # (kept from an earlier call) sees exactly what changed.
    local copie="$base/copie-$cote"
    rm -rf "$copie"
    cp -r "$source_harnais/tests/rejeu" "$copie"
    local impose="$3"
    if [ -n "$impose" ]; then
        cp "$impose" "$copie/Demarrage.cpp"
        echo "$cote ($revision) : le Demarrage.cpp de $impose"
    elif git -C "$racine" cat-file -e "$revision:tests/rejeu/Demarrage.cpp" 2>/dev/null; then
        git -C "$racine" show "$revision:tests/rejeu/Demarrage.cpp" >"$copie/Demarrage.cpp"
        echo "$cote ($revision) : son propre Demarrage.cpp"
    else
        echo "$cote ($revision) : le Demarrage.cpp du harnais"
    fi
    mkdir -p "$arbre/tests/rejeu"
    for f in "$arbre/tests/rejeu"/*; do
        [ -e "$copie/$(basename "$f")" ] || rm -f "$f"
    done
    for f in "$copie"/*; do
        cmp -s "$f" "$arbre/tests/rejeu/$(basename "$f")" || cp "$f" "$arbre/tests/rejeu/"
    done
    grep -q '^add_subdirectory(rejeu)' "$arbre/tests/CMakeLists.txt" \
        || echo 'add_subdirectory(rejeu)' >>"$arbre/tests/CMakeLists.txt"
    cmake -S "$arbre" -B "$arbre/build-rejeu" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDEL_TESTS=ON \
        -DVARDEL_SANITIZE=OFF >/dev/null
    nice cmake --build "$arbre/build-rejeu" --target vardel_rejeu -- -j "$(nproc)" | tail -1
}

# replay SIDE: every run, in batches of $lot per process.
rejoue() {
    local cote="$1"
    local programme="$base/$cote/build-rejeu/tests/rejeu/vardel_rejeu"
    rm -rf "$base/transcriptions/$cote"
    mkdir -p "$base/transcriptions/$cote"
    local premiere=1
    while [ "$premiere" -le "$n" ]; do
        local nombre=$((n - premiere + 1))
        [ "$nombre" -gt "$lot" ] && nombre="$lot"
        QT_QPA_PLATFORM=offscreen nice "$programme" --graine "$premiere" --nombre "$nombre" --gestes "$gestes" \
            --sortie "$base/transcriptions/$cote" --travail "$base/travail-$cote" 2>>"$base/transcriptions/$cote.err" \
            || echo "$cote : le lot $premiere a échoué (code $?)" >&2
        premiere=$((premiere + nombre))
    done
}

prepare avant "$avant" "${REJEU_DEMARRAGE_AVANT:-}"
prepare apres "$apres" "${REJEU_DEMARRAGE_APRES:-}"
debut=$(date +%s)
rejoue avant &
pid_avant=$!
rejoue apres
wait "$pid_avant"
echo "Durée des suites : $(($(date +%s) - debut)) s (les deux côtés en même temps)"

# The same graines again on one side must write the same bytes, or the
# comparison below would mean nothing.
refaites=$((n < 5 ? n : 5))
if [ "$refaites" -gt 0 ]; then
    rm -rf "$base/transcriptions/apres-bis"
    QT_QPA_PLATFORM=offscreen nice "$base/apres/build-rejeu/tests/rejeu/vardel_rejeu" --graine 1 --nombre "$refaites" \
        --gestes "$gestes" --sortie "$base/transcriptions/apres-bis" --travail "$base/travail-bis" 2>/dev/null
    for graine in $(seq 1 "$refaites"); do
        cmp -s "$base/transcriptions/apres/rejeu-$graine.txt" "$base/transcriptions/apres-bis/rejeu-$graine.txt" \
            || { echo "Le rejeu n'est pas déterministe : graine $graine, deux fois, deux transcriptions" >&2; exit 1; }
    done
    echo "Déterminisme : les graines 1 à $refaites rejouées donnent les mêmes octets"
fi

# The comparison.
differentes=0
total_gestes=0
for graine in $(seq 1 "$n"); do
    a="$base/transcriptions/avant/rejeu-$graine.txt"
    b="$base/transcriptions/apres/rejeu-$graine.txt"
    total_gestes=$((total_gestes + $(grep -c '^geste ' "$a" 2>/dev/null || true)))
    if ! cmp -s "$a" "$b"; then
        differentes=$((differentes + 1))
        echo "--- graine $graine : première différence"
        diff "$a" "$b" 2>&1 | head -n 12 || true
    fi
done
echo "Suites : $n ; gestes : $total_gestes ; suites différentes : $differentes"
echo "Transcriptions : $base/transcriptions/{avant,apres}"
[ "$differentes" -eq 0 ]
