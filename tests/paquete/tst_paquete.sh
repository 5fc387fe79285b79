#!/usr/bin/env bash
# The Debian package as a machine installs it: made by CPack from the build folder and unpacked
# into a throw-away root (dpkg -x). Checks its control fields (the libraries' packages found by
# dpkg-shlibdeps and the programs and drivers the program needs), what Debian's checker says of
# it (lintian: no error, no warning), its files (the program, its two libraries found through its
# own run path, none from the build folder, the desktop entry, the icons and the metainfo, which
# validate, the changelog, the copyright file and the manual page), one version in the package,
# the metainfo and the changelog, and no maintainer script (dpkg -r leaves nothing), then starts the installed program from the
# desktop entry's Exec line (arranque.sh) and checks that nothing was written under the root.
#
#   tests/paquete/tst_paquete.sh BUILD_DIR [OUTPUT_DIR]
#
# Exit 77: a tool is missing (the test is skipped).
set -uo pipefail
BUILD="$(cd "${1:?build folder}" && pwd)"
SALIDA="${2:-$BUILD/paquete}"
AQUI="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for herramienta in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture desktop-file-validate appstreamcli lintian readelf ldd file md5sum; do
  command -v "$herramienta" >/dev/null || { echo "SKIP: $herramienta is not installed"; exit 77; }
done
[ -f "$BUILD/CPackConfig.cmake" ] || { echo "FAIL: no CPackConfig.cmake in $BUILD"; exit 1; }

TRABAJO="$(mktemp -d "${TMPDIR:-/tmp}/pradomar-paquete.XXXXXX")"
trap 'rm -rf "$TRABAJO"' EXIT
RAIZ="$TRABAJO/raiz"
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

cpack --config "$BUILD/CPackConfig.cmake" -B "$TRABAJO/cpack" >"$TRABAJO/cpack.log" 2>&1 ||
  { cat "$TRABAJO/cpack.log"; echo "FAIL: cpack"; exit 1; }
paquetes=("$TRABAJO"/cpack/pradomar_*.deb)
[ "${#paquetes[@]}" -eq 1 ] && [ -f "${paquetes[0]}" ] || { echo "FAIL: no single pradomar_*.deb"; exit 1; }
deb="${paquetes[0]}"

# ---- control fields ----
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
[ -n "$version" ] || falla "no version in CPackConfig.cmake"
[ "$(dpkg-deb -f "$deb" Package)" = pradomar ] || falla "package name $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || falla "version $(dpkg-deb -f "$deb" Version), not $version"
[[ "$(basename "$deb")" == "pradomar_${version}_$(dpkg --print-architecture).deb" ]] || falla "file name $(basename "$deb")"
[[ "$(dpkg-deb -f "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || falla "maintainer '$(dpkg-deb -f "$deb" Maintainer)'"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || falla "description without long text"
[ "$(dpkg-deb -f "$deb" Description | sed -n 2p | sed 's/^ *//')" != "$(dpkg-deb -f "$deb" Description | head -1)" ] ||
  falla "the summary twice in the description"
# no maintainer script: the private libraries are found through the run path (no ldconfig), and
# without a postrm or a conffile dpkg -r leaves nothing of the package (no state "rc")
mkdir -p "$TRABAJO/control"
dpkg-deb -e "$deb" "$TRABAJO/control"
for guion in preinst postinst prerm postrm config conffiles triggers; do
  [ -e "$TRABAJO/control/$guion" ] && falla "the package has a $guion: $(cat "$TRABAJO/control/$guion")"
done
# Debian's own checker, pedantic: informational notes only
lintian --pedantic --tag-display-limit 0 --fail-on error,warning "$deb" >"$TRABAJO/lintian.log" 2>&1 ||
  falla "lintian: $(grep -E '^[EW]: ' "$TRABAJO/lintian.log" || cat "$TRABAJO/lintian.log")"
depende=$(dpkg-deb -f "$deb" Depends)
# libqt6widgets6 and libsqlite3-0 come from the libraries (dpkg-shlibdeps), the rest are named
for p in libqt6widgets6 libsqlite3-0 libxlsxwriter libqt6sql6-sqlite libqt6sql6-psql ckermit postgresql-client; do
  grep -qE "(^|, )$p[^,]*" <<<"$depende" || falla "Depends lacks $p: $depende"
done
grep -q pradomar <<<"$depende" && falla "the package depends on its own libraries: $depende"

# ---- files ----
dpkg-deb -x "$deb" "$RAIZ" || { echo "FAIL: dpkg-deb -x"; exit 1; }
privadas=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pradomar
esperados=(usr/bin/pradomar "$privadas/libpradomar_core.so" "$privadas/libpradomar_ui.so"
  usr/share/applications/pradomar.desktop usr/share/metainfo/es.pradomar.pradomar.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/pradomar.svg usr/share/doc/pradomar/changelog.gz
  usr/share/doc/pradomar/copyright usr/share/man/man1/pradomar.1.gz)
for t in 16 22 24 32 48 64 128 256; do esperados+=("usr/share/icons/hicolor/${t}x${t}/apps/pradomar.png"); done
for f in "${esperados[@]}"; do [ -f "$RAIZ/$f" ] || falla "missing /$f"; done
hay=$(cd "$RAIZ" && find . -type f | sed 's|^\./||' | sort)
sobran=$(comm -23 <(echo "$hay") <(printf '%s\n' "${esperados[@]}" | sort))
[ -z "$sobran" ] || falla "files nobody installs on purpose: $sobran"
for t in 16 22 24 32 48 64 128 256; do
  file "$RAIZ/usr/share/icons/hicolor/${t}x${t}/apps/pradomar.png" | grep -q "PNG image data, $t x $t," ||
    falla "icon ${t}x${t}: $(file -b "$RAIZ/usr/share/icons/hicolor/${t}x${t}/apps/pradomar.png")"
done
desktop-file-validate "$RAIZ/usr/share/applications/pradomar.desktop" || falla "desktop-file-validate"
appstreamcli validate --no-net "$RAIZ/usr/share/metainfo/es.pradomar.pradomar.metainfo.xml" >"$TRABAJO/as.log" 2>&1 ||
  { cat "$TRABAJO/as.log"; falla "appstreamcli validate"; }
grep -qx 'Icon=pradomar' "$RAIZ/usr/share/applications/pradomar.desktop" || falla "the entry's icon is not the installed one"
# one version: the package's, the metainfo's latest release, the changelog's latest entry
lanzamiento=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$RAIZ/usr/share/metainfo/es.pradomar.pradomar.metainfo.xml" | head -1)
[ "$lanzamiento" = "$version" ] || falla "metainfo release $lanzamiento, package $version"
cambios=$(gzip -dc "$RAIZ/usr/share/doc/pradomar/changelog.gz" | sed -n '1s/^pradomar (\([^)]*\)).*/\1/p')
[ "$cambios" = "$version" ] || falla "changelog $cambios, package $version"

# the libraries through the run path only: relative to the program, nothing of the build folder
for f in usr/bin/pradomar "$privadas/libpradomar_core.so" "$privadas/libpradomar_ui.so"; do
  camino=$(readelf -d "$RAIZ/$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [[ "$camino" == '$ORIGIN'* ]] || falla "/$f run path '$camino'"
  readelf -S "$RAIZ/$f" | grep -q '\.debug_info' && falla "/$f is not stripped"
done
enlaces=$(env -u LD_LIBRARY_PATH ldd "$RAIZ/usr/bin/pradomar")
grep -q 'not found' <<<"$enlaces" && falla "unresolved libraries: $(grep 'not found' <<<"$enlaces")"
for l in libpradomar_core.so libpradomar_ui.so; do
  ruta=$(awk -v l="$l" '$1 == l { print $3 }' <<<"$enlaces")
  [ -n "$ruta" ] && [ "$(realpath "$ruta")" = "$(realpath "$RAIZ/$privadas/$l")" ] ||
    falla "$l not from the root: $(grep "$l" <<<"$enlaces")"
done
grep -qF "$BUILD" <<<"$enlaces" && falla "a library from the build folder: $enlaces"
((fallos == 0)) || exit 1

# ---- the program from the entry's Exec line ----
exec_linea=$(sed -n 's/^Exec=//p' "$RAIZ/usr/share/applications/pradomar.desktop")
programa=$(PATH="$RAIZ/usr/bin:$PATH" command -v "${exec_linea%% *}")
[ "$programa" = "$RAIZ/usr/bin/pradomar" ] || { echo "FAIL: Exec=$exec_linea runs '$programa'"; exit 1; }
antes=$(cd "$RAIZ" && find . -exec stat -c '%n %s %Y' {} + | sort)
env -u LD_LIBRARY_PATH -u PRADOMAR_HOME bash "$AQUI/arranque.sh" "$(dirname "$programa")" "$SALIDA"
rc=$?
[ "$rc" -eq 0 ] || exit "$rc"
despues=$(cd "$RAIZ" && find . -exec stat -c '%n %s %Y' {} + | sort)
[ "$antes" = "$despues" ] || { echo "FAIL: written under the installed tree:"; diff <(echo "$antes") <(echo "$despues"); exit 1; }
echo "PASS"
