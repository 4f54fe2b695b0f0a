#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo scripts need.
# Does nothing when all of them are present already.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libhidapi-dev libtinyxml-dev libcjson-dev
  xvfb xauth x11-apps x11-utils imagemagick openbox xdotool weston xwayland
  fonts-dejavu-core fonts-noto-cjk desktop-file-utils
  clang-14 libclang-rt-14-dev python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
