#!/bin/sh
# Builds the Debian package of a build tree, unpacks it into a temporary
# root with dpkg -x, and checks that it holds both programs, the desktop
# entry, the MIME type of proof files and the icon, that the batch front
# end runs from there, and that the package asks for Qt and the fonts.
# Usage: check_deb.sh BUILD_TREE
set -eu
BUILD="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_deb: $*" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one package, found: $*"
deb="$1"

dpkg -x "$deb" "$work/root"
for program in usr/bin/vantik2 usr/bin/vantik2-cli; do
  [ -f "$work/root/$program" ] && [ -x "$work/root/$program" ] || fail "$program is missing or not executable"
done
for file in usr/share/applications/vantik2.desktop usr/share/mime/packages/vantik2.xml \
  usr/share/icons/hicolor/scalable/apps/vantik2.svg; do
  [ -f "$work/root/$file" ] || fail "$file is missing"
done
grep -qx 'Exec=vantik2 %f' "$work/root/usr/share/applications/vantik2.desktop" || fail "the desktop entry does not start vantik2"
grep -q '<glob pattern="\*.eq"/>' "$work/root/usr/share/mime/packages/vantik2.xml" || fail "the MIME type does not claim *.eq"
desktop-file-validate "$work/root/usr/share/applications/vantik2.desktop" >"$work/validate.log" 2>&1 ||
  { cat "$work/validate.log" >&2; fail "the desktop entry does not validate"; }

out=$("$work/root/usr/bin/vantik2-cli" normalize '<-.->') || fail "the packaged vantik2-cli does not run"
[ "$out" = '<-.->' ] || fail "the packaged vantik2-cli printed '$out'"

[ "$(dpkg-deb -f "$deb" Package)" = vantik2 ] || fail "the package is not named vantik2"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 libqt6printsupport6 fonts-liberation fonts-lmodern; do
  case ", $depends," in
    *", $needed"[\ ,]*) ;;
    *) fail "Depends lacks $needed: $depends" ;;
  esac
done
echo "check_deb: $(basename "$deb") holds what it should"
