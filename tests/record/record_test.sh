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
grep -qx 'expect var ianTalkA' "$dir/bug.script"
grep -qx 'quit' "$dir/bug.script"

cp -r "$dir/bug.script.save" "$dir/replayed"
run --save-dir "$dir/replayed" --script "$dir/bug.script"
for file in data.txt inventorydata.txt currentLocation.txt currentSong.txt volumeData.txt; do
  if [ -e "$dir/played/$file" ] || [ -e "$dir/replayed/$file" ]; then
    cmp "$dir/played/$file" "$dir/replayed/$file"
  fi
done

mkdir "$dir/empty"
if run --save-dir "$dir/empty" --script "$dir/bug.script" 2>/dev/null; then
  echo "the replay passed without the saved game it began from" >&2
  exit 1
fi
echo "record: 1 passed, 0 failed"
