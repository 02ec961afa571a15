#!/usr/bin/env bash
# Start-up time and memory of lumikado beside a bare Qt window of the same
# size, on a private Xvfb display: one warm-up each, then the median of 10
# runs, taken in turns so that both see the same machine.
#   bench/startup.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
runs=10
probe="$build/bench/time_to_map"
programs=("$build/window/lumikado" "$build/bench/bare_window")

number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
trap 'kill $server; rm -f "$number"' EXIT
for ((i = 0; i < 100; i++)); do [ -s "$number" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$number")" QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

declare -A results
for p in "${programs[@]}"; do "$probe" "$p" >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do results[$p]+="$("$probe" "$p")"$'\n'; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
column_median() { printf '%s' "${results[$1]}" | awk -v c="$2" 'NF {print $c}' | median; }

printf '%-12s %12s %12s %12s\n' program "start ms" "RSS KiB" "anon KiB"
declare -A m
for p in "${programs[@]}"; do
  for c in 1 2 3; do m[$p,$c]=$(column_median "$p" $c); done
  printf '%-12s %12s %12s %12s\n' "$(basename "$p")" "${m[$p,1]}" "${m[$p,2]}" "${m[$p,3]}"
done
a=${programs[0]} b=${programs[1]}
awk -v t1="${m[$a,1]}" -v t2="${m[$b,1]}" -v r1="${m[$a,2]}" -v r2="${m[$b,2]}" \
  -v a1="${m[$a,3]}" -v a2="${m[$b,3]}" \
  'BEGIN {printf "%-12s %12.2f %12.2f %12.2f\n", "ratio", t1 / t2, r1 / r2, a1 / a2}'
