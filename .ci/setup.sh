# Shared by ./run and ./check: make sure the Debian packages are present, then
# configure and build one preset.
# shellcheck shell=bash

tarvex_need() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Tarvex needs these Debian packages: ${missing[*]}"
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system; install their equivalents and try again." >&2
    exit 1
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to let me install them." >&2; exit 1; }
    sudo=sudo
  fi
  echo "Installing them now."
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

TARVEX_BUILD_PACKAGES=(g++ cmake ninja-build libsdl1.2-dev zlib1g-dev libfreetype-dev fonts-dejavu-core)
TARVEX_TEST_PACKAGES=(libgtest-dev libbenchmark-dev midicsv)

# Warnings are errors only where TARVEX_WERROR=ON asks for it, as continuous integration does.
tarvex_build() {
  local preset=$1
  cmake --preset "$preset" -DTARVEX_WERROR="${TARVEX_WERROR:-OFF}" >/dev/null
  cmake --build --preset "$preset" -- -j"${TARVEX_JOBS:-$(nproc)}"
}
