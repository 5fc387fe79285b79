#!/usr/bin/env bash
# Builds the program and makes its Debian package with CPack: pradomar_<version>_<arch>.deb,
# written to the folder given (default: the current one). Install it with
#   sudo apt install ./pradomar_*.deb
# (apt brings the packages it depends on); `sudo dpkg -r pradomar` removes it.
set -euo pipefail
DESTINO="${1:-.}"
mkdir -p "$DESTINO"
DESTINO="$(cd "$DESTINO" && pwd)"
PRADOMAR_TARGET=pradomar source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
TRABAJO="$(mktemp -d "${TMPDIR:-/tmp}/pradomar-paquete.XXXXXX")"
trap 'rm -rf "$TRABAJO"' EXIT
if ! cpack --config "$BUILD/CPackConfig.cmake" -B "$TRABAJO" >"$TRABAJO/cpack.log" 2>&1; then
  cat "$TRABAJO/cpack.log" >&2
  exit 1
fi
cp "$TRABAJO"/pradomar_*.deb "$DESTINO"/
ls "$DESTINO"/pradomar_*.deb
