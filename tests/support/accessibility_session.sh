#!/usr/bin/env bash
# Runs a test on a private Xvfb display with the AT-SPI bus up, so that Qt's
# accessibility bridge is active in it; what it starts ends with it.
# Run inside a D-Bus session of its own where nothing starts on demand:
#   dbus-run-session --config-file=support/session_bus.conf -- this-script TEST [ARGS]
set -u
here=$(dirname "$0")
started=()
# The accessibility bus's socket goes into the runtime directory, the same
# for every test of a user unless each has its own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

read -r display xvfb < <(bash "$here/start_xvfb.sh" 1280x1024x24) || true
[ -n "${xvfb:-}" ] && started+=("$xvfb")
[ -n "${display:-}" ] || { echo "Xvfb did not start" >&2; exit 1; }

# Whether a name has an owner, asked of the bus itself: asking starts nothing.
has_owner() {  # BUS-OPTION NAME
  [ "$(gdbus call "$1" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$2" 2>/dev/null)" = "(true,)" ]
}
wait_for_owner() {  # BUS-OPTION NAME
  for _ in $(seq 200); do has_owner "$1" "$2" && return 0; sleep 0.05; done
  echo "nobody took $2" >&2
  exit 1
}

DISPLAY=":$display" /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
started+=($!)
wait_for_owner --session org.a11y.Bus

# Qt's bridge finds the bus itself; it does not start when told the address.
unset AT_SPI_BUS_ADDRESS
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
