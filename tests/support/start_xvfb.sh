#!/usr/bin/env bash
# start_xvfb.sh SCREEN: starts Xvfb in the background and prints, once it
# takes clients, "NUMBER PID" (the display number and the server's process).
# Where LUMIKADO_TEST_DISPLAY_FIRST is set, the display is the first free one
# from that number up, so that tests keep clear of displays that others on the
# machine take; else the lowest free one.
set -u
screen=${1:-1280x1024x24}
number=$(mktemp)
trap 'rm -f "$number"' EXIT

try() {  # [DISPLAY]
  : >"$number"
  Xvfb "$@" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 200); do
    if [ -s "$number" ]; then
      echo "$(head -n1 "$number") $pid"
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1  # taken meanwhile
    sleep 0.05
  done
  kill "$pid" 2>/dev/null
  return 1
}

if [ -n "${LUMIKADO_TEST_DISPLAY_FIRST:-}" ]; then
  for ((n = LUMIKADO_TEST_DISPLAY_FIRST; n < LUMIKADO_TEST_DISPLAY_FIRST + 100; n++)); do
    [ -e "/tmp/.X$n-lock" ] || try ":$n"
  done
else
  try
fi
echo "Xvfb did not start" >&2
exit 1
