# A game replaced by a reset comes back with --restore-previous, and the one it replaced takes
# its place; without a previous game nothing changes and the exit code is 1.
quarn=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/previous"
echo PathBA > "$dir/previous/currentLocation.txt"
echo MazeA > "$dir/previous/data.txt"
echo morningHome1 > "$dir/currentLocation.txt"
"$quarn" --restore-previous --save-dir "$dir" || exit 1
[ "$(cat "$dir/currentLocation.txt")" = PathBA ] || { echo "resume point not restored"; exit 1; }
[ "$(cat "$dir/data.txt")" = MazeA ] || { echo "facts not restored"; exit 1; }
[ "$(cat "$dir/previous/currentLocation.txt")" = morningHome1 ] || { echo "replaced game lost"; exit 1; }
rm -rf "$dir/previous"
"$quarn" --restore-previous --save-dir "$dir" && { echo "restored from nothing"; exit 1; }
[ "$(cat "$dir/currentLocation.txt")" = PathBA ] || { echo "changed without a previous game"; exit 1; }
