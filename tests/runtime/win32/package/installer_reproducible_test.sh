#!/usr/bin/env bash
# Writes the installer again from copies of its inputs, made a second later in another
# folder, and checks that it has the same bytes as the one the build wrote: makensis
# stores no file time, no build time and no path of the build.
#
#   installer_reproducible_test.sh BUILT CMAKE MAKENSIS MAKE_INSTALLER SCRIPT VERSION ICON FILE...
set -euo pipefail
built=$1 cmake=$2 makensis=$3 make_installer=$4 script=$5 version=$6 icon=$7
shift 7
work=$(mktemp -d -t installer-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/inputs"
cp "$script" "$icon" "$@" "$work/inputs/"
sleep 1
touch "$work/inputs/"*
files=()
for file in "$@"; do
    files+=("$work/inputs/$(basename "$file")")
done
# The same name, in a folder of its own.
again=$work/output/$(basename "$built")
"$cmake" "-DMAKENSIS=$makensis" "-DOUTPUT=$again" "-DVERSION=$version" \
    "-DICON=$work/inputs/$(basename "$icon")" "-DSCRIPT=$work/inputs/$(basename "$script")" \
    "-DFILES=$(IFS='|'; echo "${files[*]}")" -P "$make_installer"
cmp "$built" "$again"
echo "ok: the same $(stat -c %s "$built") bytes"
