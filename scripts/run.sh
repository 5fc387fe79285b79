#!/usr/bin/env bash
# Builds the program and starts it. With no display it starts under Xvfb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/pradomar" "$@"
fi
exec "$BUILD/pradomar" "$@"
