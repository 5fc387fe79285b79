#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need (when missing),
# then configures and builds into build/. Sourced by run.sh, test.sh and bench.sh.
set -euo pipefail
# The system's own tools and interpreter only (/usr/bin/python3 with the modules installed
# below), never another copy that comes first on the caller's PATH: what a fresh machine lacks
# then fails here too.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${PRADOMAR_BUILD:-$ROOT/build}"

PACKAGES=(cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-charts-dev
  qt6-serialport-dev qt6-translations-l10n libgl-dev lld
  libxlsxwriter-dev libminizip-dev libfreexl-dev mdbtools-dev libcurl4-openssl-dev libssl-dev
  libbenchmark-dev libsqlite3-dev poppler-utils fonts-dejavu-core postgresql libpq-dev xvfb xauth xdotool imagemagick
  sqlite3 openbox ckermit socat python3 python3-aiosmtpd python3-pyftpdlib python3-tk
  desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Builds in other folders (a fresh clone in CI) reuse the same cache entries.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
# The libraries and test programs compile with precompiled headers: ccache serves them only
# when it may ignore the macros a header defines and __TIME__/__DATE__ in it.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# Under CI (CI set, not "false" or "0") the build keeps less debug information (CMakeLists.txt,
# PRADOMAR_DEPURACION_MINIMA); PRADOMAR_DEPURACION_MINIMA=ON|OFF chooses it by hand.
case "${CI:-}" in ""|false|0) depuracion_minima=OFF ;; *) depuracion_minima=ON ;; esac
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${PRADOMAR_BUILD_TYPE:-RelWithDebInfo}" \
  -DPRADOMAR_DEPURACION_MINIMA="${PRADOMAR_DEPURACION_MINIMA:-$depuracion_minima}" >/dev/null
# PRADOMAR_TARGET builds one target only (scripts/paquete.sh: the program and its libraries).
cmake --build "$BUILD" -j"${PRADOMAR_JOBS:-$(nproc)}" ${PRADOMAR_TARGET:+--target "$PRADOMAR_TARGET"}
