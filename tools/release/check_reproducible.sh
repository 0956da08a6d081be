#!/usr/bin/env bash
# Builds the release of the commit checked out twice, each from a fresh clone in a folder
# of its own, the second after the first and under another time zone, locale and umask,
# and compares their SHA256SUMS. Where they differ it runs diffoscope on each artefact
# that differs, and exits with 1.
#
#   tools/release/check_reproducible.sh [--unchecked-second] [--keep]
#
# Both builds run the release's checks, unless --unchecked-second: the second then skips
# them (the tests under Wine and in the browsers), which changes no artefact. The clones
# and their builds are in a temporary folder, removed when the builds agree unless --keep.
# Uncommitted changes are not built: commit them first.
set -euo pipefail
second_checks=ON
keep=no
for option in "$@"; do
    case "$option" in
        --unchecked-second) second_checks=OFF ;;
        --keep) keep=yes ;;
        *)
            echo "usage: $0 [--unchecked-second] [--keep]" >&2
            exit 2
            ;;
    esac
done

source=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$source" rev-parse HEAD)
if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
    echo "note: uncommitted changes are not built; the builds are of $commit" >&2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/release-reproducible.XXXXXX")

# build NAME UMASK TZ LOCALE CHECKS: a clone of the commit in $work/NAME, and its release
# built with that umask, time zone and locale.
build() {
    local dir=$work/$1 mask=$2 zone=$3 locale=$4 checks=$5
    git clone --quiet --no-checkout "$source" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
    if [ "$checks" = ON ]; then
        # The browser tests' node modules, as ./setup.sh test installs them.
        (cd "$dir/tests/runtime/web" && npm ci --no-audit --no-fund --prefer-offline >/dev/null)
    fi
    echo "== $1: umask $mask, TZ=$zone, LC_ALL=$locale, checks $checks, from $(date -u +%H:%M:%S) UTC"
    local start=$SECONDS
    (
        umask "$mask"
        cd "$dir"
        export TZ=$zone LANG=$locale LC_ALL=$locale
        unset SOURCE_DATE_EPOCH
        cmake --preset release -DGAMES_RELEASE_CHECKS="$checks"
        cmake --build --preset release
    ) >"$work/$1.log" 2>&1 || {
        tail -n 40 "$work/$1.log"
        echo "== $1: the build failed; its log is $work/$1.log" >&2
        exit 1
    }
    echo "== $1: built in $((SECONDS - start)) s"
}

start=$SECONDS
build first 022 UTC C.UTF-8 ON
build second-build-elsewhere 077 Pacific/Kiritimati de_DE.UTF-8 "$second_checks"
first=$work/first/build-release/artefacts
second=$work/second-build-elsewhere/build-release/artefacts
echo "== both built in $((SECONDS - start)) s"

if cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    cat "$first/SHA256SUMS"
    echo "== the two builds of $commit are the same"
    if [ "$keep" = no ]; then rm -rf "$work"; else echo "(kept in $work)"; fi
    exit 0
fi

echo "== the two builds of $commit differ:"
diff "$first/SHA256SUMS" "$second/SHA256SUMS" || true
# Each artefact of either build whose sum differs, or that only one build has.
while read -r name; do
    if [ -f "$first/$name" ] && [ -f "$second/$name" ]; then
        echo "== diffoscope $name"
        diffoscope --no-progress "$first/$name" "$second/$name" || true
    else
        echo "== $name is in one build only"
    fi
done < <(diff <(sort "$first/SHA256SUMS") <(sort "$second/SHA256SUMS") |
    sed -n 's/^[<>] [0-9a-f]*  //p' | sort -u)
echo "== the builds are kept in $work"
exit 1
