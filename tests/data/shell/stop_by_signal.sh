# Starts a script of many long waits, sends it SIG$2 once it is under way, and expects the exit
# code $3 (128 + the signal's number) and the resume point written as at a real exit.
quarn=$1
signal=$2
expected=$3
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
{
    # Past the cut-scene's wait first, so the scene to resume at is the same however soon the
    # signal comes once the shot is there.
    echo "wait 2000"
    echo "shot started.png"
    i=0
    while [ $i -lt 500 ]; do echo "wait 3600000"; i=$((i + 1)); done
} > "$dir/long.script"
"$quarn" --headless --save-dir "$dir/save" --scene morningHomeStart --script "$dir/long.script" \
    --shots "$dir" &
pid=$!
while [ ! -f "$dir/started.png" ] && kill -0 $pid 2>/dev/null; do sleep 0.05; done
kill -"$signal" $pid
wait $pid
rc=$?
[ $rc -eq $expected ] || { echo "exit code $rc, expected $expected"; exit 1; }
[ "$(cat "$dir/save/currentLocation.txt")" = morningHome1 ] || { echo "no resume point"; exit 1; }
