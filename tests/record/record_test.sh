#!/bin/sh
# Records a scripted session that starts from a saved game, then replays the recording from the
# saved game kept beside it: the replay comes to the same end (the recording's own expectations)
# and leaves the same save files. From an empty saved game it does not.
set -eu
quarn=$1
source=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {
  "$quarn" --headless --seed 5 --scene morningHome5 "$@"
}

mkdir "$dir/played"
printf 'ianTalkA\n' >"$dir/played/data.txt"
run --save-dir "$dir/played" --script "$source/tests/data/record/session.script" \
  --record "$dir/bug.script"
grep -qx 'keydown space' "$dir/bug.script"
grep -qx 'suspend' "$dir/bug.script"
grep -qx 'keydown shift+tab' "$dir/bug.script"
grep -qx 'point 600 100' "$dir/bug.script"
# the session's five touches; the one Enter made at the focus is the key's
test "$(grep -c '^press ' "$dir/bug.script")" = 5
grep -qx 'expect var ianTalkA' "$dir/bug.script"
grep -qx 'quit' "$dir/bug.script"

cp -r "$dir/bug.script.save" "$dir/replayed"
run --save-dir "$dir/replayed" --script "$dir/bug.script"
for file in data.txt inventorydata.txt currentLocation.txt currentSong.txt volumeData.txt; do
  if [ -e "$dir/played/$file" ] || [ -e "$dir/replayed/$file" ]; then
    cmp "$dir/played/$file" "$dir/replayed/$file"
  fi
done

# A saved game whose last fact follows a megabyte of damage (the game reads past it) is kept
# whole, and the recording's end expects only the facts the game reads back: its replay passes.
mkdir "$dir/damaged"
{
  printf 'ianTalkA\n'
  i=0
  while [ $i -lt 600 ]; do printf '%02000d\n' 0; i=$((i + 1)); done
  printf 'MazeA\n'
} >"$dir/damaged/data.txt"
cp "$dir/damaged/data.txt" "$dir/damaged.data.txt"
run --save-dir "$dir/damaged" --script "$source/tests/data/record/session.script" \
  --record "$dir/damaged.script"
cmp "$dir/damaged.data.txt" "$dir/damaged.script.save/data.txt"
grep -qx 'expect var MazeA' "$dir/damaged.script"
cp -r "$dir/damaged.script.save" "$dir/damaged-replayed"
run --save-dir "$dir/damaged-replayed" --script "$dir/damaged.script"

mkdir "$dir/empty"
if run --save-dir "$dir/empty" --script "$dir/bug.script" 2>/dev/null; then
  echo "the replay passed without the saved game it began from" >&2
  exit 1
fi
echo "record: 1 passed, 0 failed"
