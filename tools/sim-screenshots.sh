#!/usr/bin/env bash
# Starts tavrin-sim under a virtual X display with the openbox window manager
# (the test display of tests/desktop/display.sh, which picks a free display
# number even beside other tests' displays) with two simulated keyboards,
# plugs a third, and saves screenshots of the home page, the settings dialog,
# the firmware information dialog, the device page (the keys carry their
# legends), the same with a key selected and its function panel open, then with that key
# remapped (device-key-selected.png, device-key-remapped.png), and
# its on-board view with a key selected and the layer menu open, with a
# simulated mouse plugged its lighting panel, the LCD editor of a keyboard
# with a screen plugged last; then the home page and the device page again in
# German and in Japanese (home-de.png, device-de.png, home-ja.png,
# device-ja.png). Fails when the window does not appear or a picture is
# missing.
#
#   tools/sim-screenshots.sh <path of tavrin-sim> <output folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

program=${1:?path of tavrin-sim}
out=${2:?output folder}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/home.png "$out"/home-plugged.png "$out"/settings.png "$out"/firmware.png "$out"/device.png \
  "$out"/device-key-selected.png "$out"/device-key-remapped.png \
  "$out"/device-profiles.png "$out"/onboard.png "$out"/onboard-layer-menu.png "$out"/mouse-light.png \
  "$out"/lcd.png "$out"/home-de.png "$out"/device-de.png "$out"/home-ja.png "$out"/device-ja.png

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
# tour <folder> [language number]: one run of the tour with fresh settings,
# in the given language when one is named.
tour() {
  local shots=$1 language=${2:-} run
  run=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$run/data" "$run/config" "$run/home" "$run/tmp" "$run/runtime" "$shots"
  chmod 700 "$run/runtime"
  printf 'KBD100RGB\nKBD101RGB\n' > "$run/scenario"
  if [ -n "$language" ]; then
    # The user settings the program reads its language from at start.
    mkdir -p "$run/data/$(basename "$program")/UserConfig"
    printf '[Language]\nselectLanguageIndex=%s\n' "$language" \
      > "$run/data/$(basename "$program")/UserConfig/TavrinConfig.ini"
  fi
  local status=0
  mkdir -p "$run/display"
  (
    set +e
    display_who=sim-screenshots
    display_dir="$run/display"
    display_screen=1920x1080x24
    # shellcheck source=../tests/desktop/display.sh
    source "$here/../tests/desktop/display.sh"
    trap display_stop EXIT
    display_start xvfb
    # Each step of the tour has a minute; only a hung program reaches this.
    HOME="$run/home" TAVRIN_SIM_TOUR_END="${TAVRIN_SIM_TOUR_END:-}" XDG_DATA_HOME="$run/data" \
      XDG_CONFIG_HOME="$run/config" XDG_RUNTIME_DIR="$run/runtime" TMPDIR="$run/tmp" \
      TAVRIN_SIM_SCENARIO="$run/scenario" TAVRIN_SIM_SHOTS="$shots" timeout 480 "$program"
  ) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "sim-screenshots: the run ended with status $status" >&2
    exit 1
  fi
}

export TAVRIN_SIM_PLUG=KBD157BTRGB TAVRIN_SIM_EXPECT=2 TAVRIN_SIM_LCD_PLUG=KBD104BTRGB
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
unset QT_QPA_PLATFORM

tour "$out"
# German (10) and Japanese (4): the pages with the longest and the widest texts.
for pair in de:10 ja:4; do
  TAVRIN_SIM_TOUR_END=device tour "$work/shots-${pair%%:*}" "${pair##*:}"
  for page in home device; do
    if [ -s "$work/shots-${pair%%:*}/$page.png" ]; then
      cp "$work/shots-${pair%%:*}/$page.png" "$out/$page-${pair%%:*}.png"
    fi
  done
done

for picture in home.png home-plugged.png settings.png firmware.png device.png device-key-selected.png \
  device-key-remapped.png device-profiles.png onboard.png \
  onboard-layer-menu.png mouse-light.png lcd.png home-de.png device-de.png home-ja.png device-ja.png; do
  if [ ! -s "$out/$picture" ]; then
    echo "sim-screenshots: $picture was not saved" >&2
    exit 1
  fi
done
echo "sim-screenshots: pictures in $out"
