# Points of the reference screen from the layouts' authored values in
# $ASSETS/data (set ASSETS before sourcing this file).
# layout FILE JQ: a number of assets/data/FILE.json.
layout() { jq -r "$2" "$ASSETS/data/$1.json"; }
# at X Y: a reference point as "X Y" (rounded).
at() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%d %d\n", x + 0.5, y + 0.5 }'; }
# in_box FILE BOX X Y: a point given inside a box (centre and size, origin at
# its bottom left) as a point of the screen.
in_box() {
    local cx cy w h
    read -r cx cy w h < <(jq -r "$2 | \"\(.center[0]) \(.center[1]) \(.size[0]) \(.size[1])\"" "$ASSETS/data/$1.json")
    at "$(awk -v a="$cx" -v b="$w" -v x="$3" 'BEGIN { print a - b / 2 + x }')" "$(awk -v a="$cy" -v b="$h" -v y="$4" 'BEGIN { print a - b / 2 + y }')"
}
center() { jq -r "$2 | \"\(.center[0]) \(.center[1])\"" "$ASSETS/data/$1.json"; }
size() { jq -r "$2 | \"\(.[0]) \(.[1])\"" "$ASSETS/data/$1.json"; }
