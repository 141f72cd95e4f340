#!/usr/bin/env bash
# check-local-road.sh BUILD_DIR: the client's first start against its local server, on a fresh
# data folder (run-client.sh --local): the road reaches the home screen and the server receives
# the squad saved; a second run on the same data folder logs straight back in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: check-local-road.sh BUILD_DIR}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-local-road: $1" >&2
  echo "---- client" >&2; cat "$work/client.log" >&2
  echo "---- server" >&2; cat "$work/server.log" >&2
  exit 1
}
KVT_BUILD_DIR="$build" "$root/scripts/run-client.sh" --local --again --seconds 60 --data-dir "$work/data" \
  --server-log "$work/server.log" > "$work/client.log" 2>&1 </dev/null || fail "the run failed"
first="$(sed '/^run-client: second run/,$d' "$work/client.log")"
second="$(sed -n '/^run-client: second run/,$p' "$work/client.log")"
grep -qx "screen CreateClub -> Home" <<<"$first" || fail "the first run did not reach the home screen"
grep -qx "screen Home -> Squad" <<<"$first" || fail "the first run did not open the squad editor"
grep -qx "received SaveSquad" "$work/server.log" || fail "the server received no SaveSquad"
grep -qx "screen Login -> Home" <<<"$second" || fail "the second run did not log straight back in"
if grep -qx "screen Login -> CreateClub\|show PopupLanguage" <<<"$second"; then fail "the second run did not log straight back in"; fi
echo "check-local-road: the first start reaches the home screen and saves the squad; the second run logs back in"
