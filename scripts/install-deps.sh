#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program;
# with the argument "package", only those that build the .deb; with "bench",
# also those of the benchmarks; with "fuzz", those of the fuzzer; with "orca",
# the screen reader that `make orca-session` plays the game with.
# Does nothing when they are all present. Runs apt-get as root, or through sudo.
set -euo pipefail

# What building the program needs.
packages=(
  g++
  make
  cmake
  qt6-base-dev        # Qt 6 Widgets and Qt Test, with the xcb and offscreen platforms
  qt6-tools-dev       # CMake's qt_add_translations
  qt6-l10n-tools      # lupdate and lrelease, which keep and compile the translations
)
if [ "${1:-}" != package ]; then
  packages+=(
  libqt6svg6          # Qt's SVG icon engine, which draws the window icon
  hicolor-icon-theme  # the icon theme the installed icon belongs to
  fonts-ipafont-gothic  # a Japanese fixed-pitch gothic face
  xvfb                # the smoke test's virtual display
  libxcb1-dev         # the display tests read windows as a window manager does
  pkg-config          # which finds libxcb
  fonts-droid-fallback  # a system without a gothic face, for the scale tests
  fonts-dejavu-core   # the Latin faces of that system
  xdotool             # sends keys to the started program as a keyboard would
  dbus-daemon         # dbus-run-session: a private session bus for the screen reader test
  at-spi2-core        # the accessibility bus and registry a screen reader listens on
  libatspi2.0-dev     # the test's own listener on that bus
  libglib2.0-bin      # gdbus, which asks the session for the accessibility bus
  desktop-file-utils  # desktop-file-validate, for the desktop entry
  appstream           # appstreamcli, for the metainfo file
  locales             # the Japanese locale the display tests also run in
  strace              # the test that the program writes only its own files and opens no socket to a network
  weston              # a headless Wayland compositor, for the native Wayland test
  qt6-wayland         # Qt's Wayland platform
  qt6-translations-l10n  # Qt's own texts (a box's buttons) in the player's language
  dpkg-dev            # the install test builds the package and reads it back
  man-db              # and reads its manual pages as man shows them
  file                # which CPack uses to find the binaries among the files
  binutils            # strip, which CPack runs on them
  libbenchmark-dev    # Google Benchmark: the benchmarks are built with the tests
  )
fi
if [ "${1:-}" = fuzz ]; then
  packages+=(
    clang                # libFuzzer comes with clang
    libclang-rt-dev      # its runtime, and the sanitizers' for clang
  )
fi
if [ "${1:-}" = orca ]; then
  packages+=(
    orca               # the screen reader, run with its speech written to a log
    speech-dispatcher  # which Orca speaks through, here into its dummy module
  )
fi
if [ "${1:-}" = package ]; then
  packages+=(
    dpkg-dev  # dpkg-shlibdeps finds the package's library dependencies; dpkg-buildflags
    file      # which CPack uses to find the binaries among the files
    binutils  # strip, for the sections a package does not need
    lintian   # checks the package as Debian checks its own
    man-db    # reads the manual page; asked for by name, so that removing lintian keeps it
  )
fi

# Japanese-speaking developers run the tests in their own locale first.
need_locale() { ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; }

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ] && { [ -n "${1:-}" ] || ! need_locale; }; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing: ${missing[*]:-the ja_JP.UTF-8 locale}" >&2
  echo "Run this script as root (su -c 'bash $0 ${1:-}'), or install sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ -z "${1:-}" ] && need_locale; then
  echo "Generating the ja_JP.UTF-8 locale"
  "${as_root[@]}" sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ja_JP.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen
fi
