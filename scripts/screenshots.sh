#!/usr/bin/env bash
# screenshots.sh LUMIKADO GRAB_WINDOW DIRECTORY: the screenshots of the README
# and the metainfo, made by the program itself on a virtual display: a puzzle
# opened from its code with three people placed by keyboard, the window alone
# at its own size, in English (puzzle-in-progress-en.png) and in Japanese
# (puzzle-in-progress.png); then the same run, in English, in the Dark and High
# Contrast looks (puzzle-dark-en.png, puzzle-high-contrast-en.png).
set -euo pipefail
lumikado=$1 grab=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
code=LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CG
mkdir -p "$out"

read -r display xvfb < <(bash "$here/../tests/support/start_xvfb.sh" 1280x800x24)
state=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$state"' EXIT
export DISPLAY=:$display

shoot() {  # LANGUAGE LOCALE FILE
  rm -rf "${state:?}"/*
  XDG_STATE_HOME=$state LANGUAGE=$1 LANG=$2 LC_ALL=$2 QT_QPA_PLATFORM=xcb "$lumikado" "$code" &
  local pid=$! window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n1)
  xdotool windowfocus --sync "$window"
  # The keyboard is on the board's cursor: three people placed, the cursor
  # left on a lookout so that its line of sight is drawn.
  xdotool key --delay 60 Right Down Down shift+a Right Right Down shift+b \
    Right Down Down shift+c Home
  sleep 0.5
  "$grab" "$window" "$out/$3"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

relook() {  # LOOK FILE: the run kept by the last shot, started again in LOOK
  local kept
  kept=$(find "$state" -type f -name 'state*' ! -name '*.new' | head -n1)
  sed -i "s/^look .*/look $1/" "$kept"
  XDG_STATE_HOME=$state LANGUAGE=en LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$lumikado" &
  local pid=$! window
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n1)
  xdotool windowfocus --sync "$window"
  sleep 0.5
  "$grab" "$window" "$out/$2"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

shoot ja ja_JP.UTF-8 puzzle-in-progress.png
shoot en en_US.UTF-8 puzzle-in-progress-en.png
relook dark puzzle-dark-en.png
relook high-contrast puzzle-high-contrast-en.png
