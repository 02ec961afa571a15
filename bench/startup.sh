#!/usr/bin/env bash
# Start-up time and memory of lumikado, in Japanese and in English, fresh and
# resuming a kept run, beside a bare Qt window of the same size, on a private
# Xvfb display: one warm-up each, then the median of 10 runs, taken in turns
# so that all see the same machine.
#   bench/startup.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
runs=10
probe="$build/bench/time_to_map"
# The state directories: one that stays empty (no event is played), and one
# that keeps a run half solved, made by the program itself, and one whose
# run has a full history of moves.
fresh=$(mktemp -d) kept=$(mktemp -d) history=$(mktemp -d) year=$(mktemp -d)
mkdir -p "$history/lumikado"
"$build/bench/kept_history" "$history/lumikado/state"
# Statistics with a year of puzzles of the day, each solved.
mkdir -p "$year/lumikado"
{
  echo "lumikado statistics 3"
  for level in classic easy medium hard; do echo "solved-$level 0"; echo "times-$level -"; done
  printf '%s\n' "right-checks 365" "wrong-checks 0" "without-hint 0" "solutions-shown 0" "streak 365" \
    "longest-streak 365" "hints-by-rule 0 0 0 0 0 0"
  for ((d = 365; d >= 1; d--)); do
    echo "day-$(date -u -d "2027-01-01 - $d days" +%F) solved on-its-date solution-unseen $((60000 + d * 1000)) $((d % 4))"
  done
  echo end
} > "$year/lumikado/statistics"
XDG_STATE_HOME=$kept QT_QPA_PLATFORM=offscreen "$build/window/lumikado" LK1-22G15-SA06M-H87H0-KGCH3-4545S-TGW &
maker=$!
for ((i = 0; i < 100; i++)); do
  grep -q '^puzzles 1$' "$kept/lumikado/state" 2>/dev/null && break
  sleep 0.1
done
kill $maker
wait $maker 2>/dev/null || true

# Two private session buses: one with no portal, where every program runs,
# and one whose portal (a stand-in) answers a dark style.
conf="$(dirname "$0")/../tests/support/session_bus.conf"
bus() { dbus-daemon --config-file="$conf" --fork --print-address=1 --print-pid=1; }
{ read -r quiet; read -r quiet_pid; } < <(bus)
{ read -r asking; read -r asking_pid; } < <(bus)
DBUS_SESSION_BUS_ADDRESS=$asking "$build/bench/portal_standin" > >(read -r _) &
portal=$!
sleep 0.3

# name, LANGUAGE, state home, bus, program; the ratios compare each with the last.
names=("lumikado-ja" "lumikado-en" "lumikado-kept" "lumikado-history" "lumikado-portal" "lumikado-year" "bare_text"
  "bare_window")
languages=(ja en ja ja ja ja ja ja)
homes=("$fresh" "$fresh" "$kept" "$history" "$fresh" "$year" "$fresh" "$fresh")
buses=("$quiet" "$quiet" "$quiet" "$quiet" "$asking" "$quiet" "$quiet" "$quiet")
programs=("$build/window/lumikado" "$build/window/lumikado" "$build/window/lumikado" "$build/window/lumikado"
  "$build/window/lumikado" "$build/window/lumikado" "$build/bench/bare_text_window" "$build/bench/bare_window")

read -r display server < <(bash "$(dirname "$0")/../tests/support/start_xvfb.sh" 1280x1024x24)
trap 'kill $server $portal $quiet_pid $asking_pid; rm -rf "$fresh" "$kept" "$history" "$year"' EXIT
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

declare -A results
count=${#names[@]}
run() {
  LANGUAGE=${languages[$1]} XDG_STATE_HOME=${homes[$1]} DBUS_SESSION_BUS_ADDRESS=${buses[$1]} \
    "$probe" "${programs[$1]}"
}
for ((k = 0; k < count; k++)); do run $k >/dev/null; done
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < count; k++)); do results[$k]+="$(run $k)"$'\n'; done
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
column_median() { printf '%s' "${results[$1]}" | awk -v c="$2" 'NF {print $c}' | median; }

printf '%-12s %12s %12s %12s\n' program "start ms" "RSS KiB" "anon KiB"
declare -A m
for ((k = 0; k < count; k++)); do
  for c in 1 2 3; do m[$k,$c]=$(column_median $k $c); done
  printf '%-12s %12s %12s %12s\n' "${names[$k]}" "${m[$k,1]}" "${m[$k,2]}" "${m[$k,3]}"
done
b=$((count - 1))
for ((k = 0; k < b; k++)); do
  awk -v name="ratio ${names[$k]#lumikado-}" -v t1="${m[$k,1]}" -v t2="${m[$b,1]}" \
    -v r1="${m[$k,2]}" -v r2="${m[$b,2]}" -v a1="${m[$k,3]}" -v a2="${m[$b,3]}" \
    'BEGIN {printf "%-12s %12.2f %12.2f %12.2f\n", name, t1 / t2, r1 / r2, a1 / a2}'
done
# Against the window with one line of text, which starts the fonts as the
# program must.
for k in 0 1; do
  awk -v name="text ${names[$k]#lumikado-}" -v t1="${m[$k,1]}" -v t2="${m[6,1]}" \
    'BEGIN {printf "%-12s %12.2f\n", name, t1 / t2}'
done
# A year of days kept, against the fresh start; read, not set aside.
awk -v t1="${m[5,1]}" -v t2="${m[0,1]}" 'BEGIN {printf "%-12s %12.2f\n", "year/fresh", t1 / t2}'
if ls "$year/lumikado" | grep -q bad; then
  echo "startup.sh: the year of days was set aside as damaged" >&2
  exit 1
fi
# The portal answering, against the same start with none on the bus.
awk -v t1="${m[4,1]}" -v t2="${m[0,1]}" 'BEGIN {printf "%-12s %12.2f\n", "portal/none", t1 / t2}'
# What resuming a kept run costs: against the fresh start in the same language.
awk -v t1="${m[2,1]}" -v t2="${m[0,1]}" 'BEGIN {printf "%-12s %12.2f\n", "kept/fresh", t1 / t2}'
