#!/usr/bin/env bash
# The manual pages kept in the tree are the ones scripts/manpages makes from the programs'
# --help today: a changed option without a new page fails here.
set -euo pipefail
build="$1"
source="$(cd "$(dirname "$0")/../.." && pwd)"
command -v help2man >/dev/null || { echo "SKIP: help2man is not installed" >&2; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$source/scripts/manpages" "$build" "$work"
status=0
for page in packaging/beatpurse.6 server/packaging/beatpurse-server.1; do
  diff -u "$source/$page" "$work/$(basename "$page")" ||
    { echo "FAIL: $page differs from the program's --help; run scripts/manpages $build" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "both manual pages match their program's --help"
exit "$status"
