#!/usr/bin/env bash
# Runs the test suite several times in a row and reports every failure: the run, the
# test and what the test printed. No test is run again after it fails, so a flaky test
# shows up as often as it fails. Ends with the line "N runs, F failed", F counting the
# runs in which anything failed, and exits with status 1 if F is not 0.
#
#   tests/support/stability.sh [--prefix COMMAND] [--busy CPUS] COUNT [CTEST ARGS...]
#
#   --prefix COMMAND  run ctest under COMMAND, split at spaces: --prefix "taskset -c 0,1"
#   --busy CPUS       keep CPUS cores busy during the runs with stress-ng --cpu CPUS
#
# For example, ten runs on two cores and ten with every core kept busy:
#   tests/support/stability.sh --prefix "taskset -c 0,1" 10 --preset dev -j2
#   tests/support/stability.sh --busy "$(nproc)" 10 --preset dev -j "$(nproc)"
set -euo pipefail

usage() {
    echo "usage: $0 [--prefix COMMAND] [--busy CPUS] COUNT [CTEST ARGS...]" >&2
    exit 2
}
prefix=() busy=
while [ $# -gt 0 ]; do
    case $1 in
        --prefix) [ $# -ge 2 ] || usage; read -ra prefix <<<"$2"; shift 2 ;;
        --busy) [ $# -ge 2 ] || usage; busy=$2; shift 2 ;;
        *) break ;;
    esac
done
if [ $# -lt 1 ] || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then usage; fi
count=$1
shift

work=$(mktemp -d)
stress_pid=
finish() {
    if [ -n "$stress_pid" ]; then
        kill "$stress_pid" 2>/dev/null || true
        wait "$stress_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -n "$busy" ]; then
    stress-ng --cpu "$busy" --quiet &
    stress_pid=$!
fi

# Prints one "name<TAB>output file" line for each test that failed in a JUnit report of
# ctest's, and writes each failed test's output to its own file beside the report.
failed_tests() {
    python3 - "$1" <<'EOF'
import sys
import xml.etree.ElementTree as ET

report = sys.argv[1]
for index, case in enumerate(ET.parse(report).getroot().iter("testcase")):
    if case.get("status") != "fail":
        continue
    output = case.findtext("system-out") or ""
    path = f"{report}.{index}.out"
    with open(path, "w") as out:
        out.write(output)
    print(f"{case.get('name')}\t{path}")
EOF
}

failed_runs=0
declare -A failures_of
for run in $(seq 1 "$count"); do
    report=$work/run$run.xml
    started=$SECONDS
    status=0
    "${prefix[@]}" ctest --output-junit "$report" "$@" >"$work/run$run.log" 2>&1 || status=$?
    failed=()
    if [ -f "$report" ]; then
        mapfile -t failed < <(failed_tests "$report")
    fi
    echo "run $run of $count: ${#failed[@]} failed, $((SECONDS - started)) s"
    if [ "$status" -ne 0 ] || [ ${#failed[@]} -gt 0 ]; then
        failed_runs=$((failed_runs + 1))
    fi
    for entry in "${failed[@]}"; do
        name=${entry%%$'\t'*}
        failures_of[$name]=$((${failures_of[$name]:-0} + 1))
        echo "=== run $run: $name failed; ctest's line for it:"
        # The line says how it failed, which the report leaves out for a timeout.
        awk -v test=": $name " 'index($0, test) && /Test +#/' "$work/run$run.log"
        echo "=== its output:"
        cat "${entry#*$'\t'}"
        echo "=== end of $name's output in run $run"
    done
    # ctest itself failed with no failed test to show: a build folder that is not
    # there, a filter that matches nothing, a test that could not start.
    if [ "$status" -ne 0 ] && [ ${#failed[@]} -eq 0 ]; then
        echo "=== run $run: ctest ended with status $status; its last lines:"
        tail -n 20 "$work/run$run.log"
    fi
done

for name in "${!failures_of[@]}"; do
    echo "$name: failed in ${failures_of[$name]} of $count runs"
done | sort
echo "$count runs, $failed_runs failed"
[ "$failed_runs" -eq 0 ]
