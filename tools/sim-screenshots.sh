#!/usr/bin/env bash
# Starts tavrin-sim under a virtual X display (with the openbox window manager
# when installed) with two simulated keyboards, plugs a third, and saves
# screenshots of the home page, the settings dialog, the firmware
# information dialog, the device page and the LCD editor of a keyboard with a
# screen plugged last. Fails when the window does not appear or a picture is
# missing.
#
#   tools/sim-screenshots.sh <path of tavrin-sim> <output folder>
set -euo pipefail

program=${1:?path of tavrin-sim}
out=${2:?output folder}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/home.png "$out"/home-plugged.png "$out"/settings.png "$out"/firmware.png "$out"/device.png \
  "$out"/device-profiles.png "$out"/lcd.png

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-shots.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/config" "$work/home" "$work/tmp" "$work/runtime"
chmod 700 "$work/runtime"
printf 'KBD101RGB\nKBD100RGB\n' > "$work/scenario"

export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export TMPDIR="$work/tmp"
export TAVRIN_SIM_SCENARIO="$work/scenario" TAVRIN_SIM_PLUG=KBD157BTRGB TAVRIN_SIM_EXPECT=2 TAVRIN_SIM_SHOTS="$out"
export TAVRIN_SIM_LCD_PLUG=KBD104BTRGB
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
unset QT_QPA_PLATFORM

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
fi
exec "$@"
SESSION

status=0
timeout 180 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/session.sh" "$program" || status=$?
if [ "$status" -ne 0 ]; then
  echo "sim-screenshots: tavrin-sim ended with status $status" >&2
  exit 1
fi

for picture in home.png home-plugged.png settings.png firmware.png device.png device-profiles.png lcd.png; do
  if [ ! -s "$out/$picture" ]; then
    echo "sim-screenshots: $picture was not saved" >&2
    exit 1
  fi
done
echo "sim-screenshots: pictures in $out"
