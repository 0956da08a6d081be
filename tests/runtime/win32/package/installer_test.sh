#!/usr/bin/env bash
# Runs the games' installer under Wine, silently, in a Wine prefix of the test's own on a
# private X server with a window manager (x_session.sh), and checks what it did.
#
#   installer_test.sh CASE INSTALLER VERSION OLD_INSTALLER OLD_VERSION READER KESTRAFEL BINDOLAY
#
# INSTALLER installs VERSION of the games; OLD_INSTALLER an older version, OLD_VERSION,
# that also ships old-only.txt; READER is window_reader.exe; KESTRAFEL and BINDOLAY are the
# programs that the installers ship. The cases:
#   install    the programs in the user's own folder, a Start-menu shortcut with its icon
#              for each game, and the entry in Apps & features under HKCU with its values
#   shortcut   Kestrafel, started from the target that its shortcut names, shows its
#              window
#   upgrade    the new version installed over the old one, which was put in a folder of
#              the user's choice: it takes the old one's place, the same folder and the
#              same entry, and old-only.txt has gone
#   uninstall  the uninstaller, run from the entry's QuietUninstallString, leaves the
#              prefix's files and the user's registry as they were before the install
# Exits with 77 (skipped) where Wine, Xvfb or openbox is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in wine wineserver winepath wineboot Xvfb openbox wmctrl python3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -n "${X_SESSION:-}" ] || exec "$here/../../../support/sessions/x_session.sh" "$0" "$@"

case=$1 installer=$2 version=$3 old_installer=$4 old_version=$5 reader=$6
kestrafel=$7 bindolay=$8
work=$(mktemp -d -t installer-test.XXXXXX)
# No Linux menu entries for the shortcuts: Wine's menu builder would write them outside
# the prefix and note them in the prefix's registry.
export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    # This prefix's Wine processes, the server last.
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Every wait has a limit only to tell a hang from a slow machine, seconds.
limit=100

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() {
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

wait_for() {
    local what=$1 deadline=$((SECONDS + limit))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not come within $limit s"
        sleep 0.2
    done
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry="$uninstall_key\\worblandex-games"

# A value of the entry in Apps & features, as reg prints it (a DWORD as 0x...).
entry_value() {
    wine reg query "$entry" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n -E "s/^ +$1 +REG_[A-Z_]+ +//p"
}
entry_exists() { wine reg query "$entry" >/dev/null 2>&1; }
entry_gone() { ! entry_exists; }
# A Windows environment variable of the prefix's user, such as LOCALAPPDATA.
windows_variable() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# Installs silently with the installer's further arguments, and waits for its end (within
# the limit: a step that hangs must still leave time for the clean-up); its status must
# be 0.
install() {
    local installer=$1 status=0
    shift
    timeout "$limit" wine "$installer" /S "$@" >"$work/install.log" 2>&1 || status=$?
    [ "$status" = 0 ] || { cat "$work/install.log" >&2; fail "$installer /S $* ended with status $status"; }
}

# What the user's Start menu holds for a game: its shortcut, to the installed program,
# with the program's own icon.
check_shortcut() {
    local name=$1 program=$2 folder=$3 link
    link=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\$name.lnk")
    [ -f "$link" ] || fail "no shortcut $name.lnk in the Start menu"
    python3 "$here/shell_link.py" "$link" | tr -d '\r' >"$work/link"
    expect_eq "$name.lnk's target" "$(sed -n 's/^target=//p' "$work/link")" "$folder\\$program"
    expect_eq "$name.lnk's icon" "$(sed -n 's/^icon=//p' "$work/link")" "$folder\\$program,0"
}

# The installed programs are the built ones, beside the read-me and the uninstaller.
check_files() {
    local folder
    folder=$(unix_path "$1")
    cmp "$kestrafel" "$folder/kestrafel.exe" || fail "kestrafel.exe is not the built one"
    cmp "$bindolay" "$folder/bindolay.exe" || fail "bindolay.exe is not the built one"
    for file in README.txt uninstall.exe; do
        [ -s "$folder/$file" ] || fail "no $file in $folder"
    done
}

# What the prefix holds that an install could change: every file and folder of drive C,
# and every key and value under the user's Software key.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$1.files"
    wine reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' >"$1.registry"
}

mkdir -m 700 "$WINEPREFIX"
# The server stays up until the clean-up, so that no step pays for its start.
wineserver -p >"$work/wineserver.log" 2>&1 </dev/null
wineboot --init >"$work/wineboot.log" 2>&1 </dev/null || { cat "$work/wineboot.log" >&2; exit 1; }

default_folder="$(windows_variable LOCALAPPDATA)\\Programs\\Kestrafel and Bindolay"

case "$case" in
    install)
        install "$installer"
        entry_exists || fail "no entry $entry"
        folder=$(entry_value InstallLocation)
        expect_eq "the install folder" "$folder" "$default_folder"
        check_files "$folder"
        check_shortcut Kestrafel kestrafel.exe "$folder"
        check_shortcut Bindolay bindolay.exe "$folder"
        expect_eq "DisplayName" "$(entry_value DisplayName)" "Kestrafel and Bindolay"
        expect_eq "Publisher" "$(entry_value Publisher)" "WORBLANDEX"
        expect_eq "DisplayVersion" "$(entry_value DisplayVersion)" "$version"
        expect_eq "DisplayIcon" "$(entry_value DisplayIcon)" "$folder\\kestrafel.exe,0"
        expect_eq "UninstallString" "$(entry_value UninstallString)" "\"$folder\\uninstall.exe\""
        expect_eq "QuietUninstallString" "$(entry_value QuietUninstallString)" \
            "\"$folder\\uninstall.exe\" /S"
        expect_eq "NoModify" "$(entry_value NoModify)" 0x1
        expect_eq "NoRepair" "$(entry_value NoRepair)" 0x1
        # In KiB, of the installed files: within a KiB of their sum for each file.
        bytes=$(find "$(unix_path "$folder")" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
        files=$(find "$(unix_path "$folder")" -type f | wc -l)
        size=$(($(entry_value EstimatedSize)))
        (( size * 1024 <= bytes + files * 1024 && bytes <= size * 1024 + files * 1024 )) ||
            fail "EstimatedSize is $size KiB for $bytes bytes in $files files"
        # The uninstaller that the install wrote carries the program icon too.
        python3 "$here/../icon_sizes_test.py" "$(unix_path "$folder")/uninstall.exe"
        ;;
    shortcut)
        install "$installer"
        link=$(unix_path "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Kestrafel.lnk")
        target=$(python3 "$here/shell_link.py" "$link" | tr -d '\r' | sed -n 's/^target=//p')
        [ -n "$target" ] || fail "Kestrafel.lnk names no target"
        wine "$target" >"$work/program.log" 2>&1 &
        program_pid=$!
        # Shown and active, as program_test.sh waits for it.
        shown() {
            kill -0 "$program_pid" 2>/dev/null || fail "Kestrafel ended before its window showed"
            wine "$reader" tree "Kestrafel by WORBLANDEX" 2>/dev/null | tr -d '\r' >"$work/tree" &&
                grep -q '^focus ' "$work/tree"
        }
        wait_for "Kestrafel's window" shown
        grep -q '^window .*text=Kestrafel by WORBLANDEX$' "$work/tree" ||
            { cat "$work/tree" >&2; fail "the window is not Kestrafel's"; }
        ;;
    upgrade)
        chosen='C:\Games\WORBLANDEX'
        # /D= comes last and unquoted, spaces and all.
        install "$old_installer" "/D=$chosen"
        expect_eq "the old version" "$(entry_value DisplayVersion)" "$old_version"
        [ -f "$(unix_path "$chosen")/old-only.txt" ] || fail "the old version has no old-only.txt"
        install "$installer"
        entries=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -c '^HKEY_.*[\]Uninstall[\]')
        expect_eq "the entries in Apps & features" "$entries" 1
        expect_eq "the version after the upgrade" "$(entry_value DisplayVersion)" "$version"
        expect_eq "the install folder after the upgrade" "$(entry_value InstallLocation)" "$chosen"
        check_files "$chosen"
        [ ! -e "$(unix_path "$chosen")/old-only.txt" ] || fail "old-only.txt stayed behind"
        [ ! -e "$(unix_path "$default_folder")" ] || fail "the upgrade made a second folder"
        check_shortcut Kestrafel kestrafel.exe "$chosen"
        check_shortcut Bindolay bindolay.exe "$chosen"
        ;;
    uninstall)
        snapshot "$work/before"
        install "$installer"
        folder=$(unix_path "$(entry_value InstallLocation)")
        quiet=$(entry_value QuietUninstallString)
        # "PROGRAM" ARGUMENTS, as Windows runs it.
        [[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString is '$quiet'"
        # The uninstaller copies itself to the temporary folder, starts the copy and ends;
        # the copy is done when the folder and the entry have gone.
        # shellcheck disable=SC2086 # the arguments as Windows splits them
        timeout "$limit" wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} >"$work/uninstall.log" 2>&1
        folder_gone() { [ ! -e "$folder" ]; }
        wait_for "the install folder's removal" folder_gone
        wait_for "the entry's removal" entry_gone
        snapshot "$work/after"
        # The one thing left is the copy in the temporary folder: NSIS asks for its
        # removal at the next restart, which Windows grants only to an administrator (Wine
        # records it, and its restart removes the copy but not its folder).
        diff "$work/before.files" "$work/after.files" >"$work/files.diff" || true
        grep -v -E '^[0-9,]+a[0-9,]+$|^> \./users/[^/]+/Temp/~nsu[0-9A-F]+\.tmp(/Un\.exe)?$' \
            "$work/files.diff" >"$work/files.left" || true
        [ ! -s "$work/files.left" ] || { cat "$work/files.diff" >&2; fail "files were left or removed"; }
        [ "$(grep -c '^> ' "$work/files.diff")" -le 2 ] || { cat "$work/files.diff" >&2; fail "more than the uninstaller's copy was left"; }
        diff -u "$work/before.registry" "$work/after.registry" || fail "the registry changed"
        ;;
    *)
        echo "unknown case $case" >&2
        exit 2
        ;;
esac
echo "ok: $case"
