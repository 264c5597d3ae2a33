#!/bin/sh
# Installs the build into a temporary DESTDIR, checks what a desktop needs, plays the installed
# binary headless from elsewhere (it must find its own assets, not the build's), then uninstalls
# and checks that nothing is left.
set -eu
build=$1
source=$2
dest=$(mktemp -d)
save=$(mktemp -d)
trap 'rm -rf "$dest" "$save"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$dest" cmake --install "$build" >/dev/null
root="$dest$prefix"

test -x "$root/bin/quarn"
test -f "$root/share/quarn/assets/Images/BlackFrame.jpg"
desktop-file-validate "$root/share/applications/quarn.desktop"
test -s "$root/share/icons/hicolor/256x256/apps/quarn.png"
grep -q '^\.TH QUARN 6' "$root/share/man/man6/quarn.6"

cd "$dest"
"$root/bin/quarn" --lint >/dev/null
"$root/bin/quarn" --headless --verbose --save-dir "$save" \
  --script "$source/tests/scripts/menus.script" --shots "$save/shots" >"$dest/run.log"
grep -qxF "assets: $root/share/quarn/assets" "$dest/run.log" || {
  echo "the installed binary did not read its own assets:" >&2
  grep '^assets:' "$dest/run.log" >&2
  exit 1
}
rm "$dest/run.log"

make -s -C "$source" uninstall DESTDIR="$dest" PREFIX="$prefix"
left=$(find "$dest" ! -type d)
if [ -n "$left" ]; then
  echo "left after uninstall: $left" >&2
  exit 1
fi
echo "install: 1 passed, 0 failed"
