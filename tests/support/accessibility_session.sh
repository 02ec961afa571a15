#!/usr/bin/env bash
# Runs a test on a private Xvfb display with the AT-SPI bus up, so that Qt's
# accessibility bridge is active in it; what it starts ends with it.
# Run inside a D-Bus session of its own: dbus-run-session -- this-script TEST [ARGS]
set -u
started=()
number=$(mktemp)
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -f "$number"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

# Qt's bridge finds the bus itself; it does not start when told the address.
unset AT_SPI_BUS_ADDRESS
DISPLAY=":$(head -n1 "$number")" QT_QPA_PLATFORM=xcb "$@"
