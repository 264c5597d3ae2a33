#!/bin/sh
# Installs the build into a temporary DESTDIR, checks what a desktop needs, plays the installed
# binary headless from elsewhere (it must find its own assets, not the build's), then uninstalls
# and checks that nothing is left. Then the same for the build's Debian package, installed and
# removed with dpkg in a root of its own.
set -eu
build=$1
source=$(cd "$2" && pwd)
dest=$(mktemp -d)
save=$(mktemp -d)
debs=$(mktemp -d)
trap 'rm -rf "$dest" "$save" "$debs"' EXIT

# Plays the installed binary $1 from elsewhere, on a fresh save folder; it must read the assets
# under $2.
play() {
  rm -rf "${save:?}"/*
  (cd "$save" && "$1" --lint >/dev/null && "$1" --headless --verbose --save-dir "$save/game" \
    --script "$source/tests/scripts/menus.script" --shots "$save/shots" >"$save/run.log")
  grep -qxF "assets: $2" "$save/run.log" || {
    echo "$1 did not read its own assets:" >&2
    grep '^assets:' "$save/run.log" >&2
    exit 1
  }
}

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$dest" cmake --install "$build" >/dev/null
root="$dest$prefix"

test -x "$root/bin/quarn"
test -f "$root/share/quarn/assets/Images/BlackFrame.jpg"
desktop-file-validate "$root/share/applications/quarn.desktop"
test -s "$root/share/icons/hicolor/256x256/apps/quarn.png"
grep -q '^\.TH QUARN 6' "$root/share/man/man6/quarn.6"

play "$root/bin/quarn" "$root/share/quarn/assets"

make -s -C "$source" uninstall DESTDIR="$dest" PREFIX="$prefix"
left=$(find "$dest" ! -type d)
if [ -n "$left" ]; then
  echo "left after uninstall: $left" >&2
  exit 1
fi

# The package: what it depends on is installed here, so the game it holds can run here.
deb=$("$source/scripts/deb" "$build" "$debs/quarn.deb")
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | while read -r needed; do
  dpkg-query -W -f='${Status}\n' "$needed" 2>/dev/null | grep -q 'install ok installed' || {
    echo "the package depends on $needed, which is not a package installed here" >&2
    exit 1
  }
done
# A root of its own, whose dpkg knows no other package.
packaged="$debs/root"
mkdir -p "$packaged/var/lib/dpkg/info" "$packaged/var/lib/dpkg/updates"
touch "$packaged/var/lib/dpkg/status"
dpkg_here() { dpkg --root="$packaged" --log=/dev/null --force-not-root "$@" >/dev/null 2>&1; }
dpkg_here --force-depends -i "$deb"
desktop-file-validate "$packaged/usr/share/applications/quarn.desktop"
test -f "$packaged/usr/share/doc/quarn/copyright"
play "$packaged/usr/games/quarn" "$packaged/usr/share/quarn/assets"
dpkg_here --purge quarn
left=$(find "$packaged" -path "$packaged/var/lib/dpkg" -prune -o ! -type d -print)
if [ -n "$left" ]; then
  echo "left after the package's removal: $left" >&2
  exit 1
fi
echo "install: 2 passed, 0 failed"
