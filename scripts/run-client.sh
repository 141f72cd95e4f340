#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client; other arguments go to kvt-client.
#
#   --local            runs the client against a kvt-local-server of its own on a free port, with
#                      --trace and the road scripts/roads/first-start.txt (unless a --script is
#                      given), on a fresh data folder (unless a --data-dir is given); then stops
#                      the server
#   --again            with --local: then runs the client a second time, on the same data folder
#                      and against the same server, with scripts/roads/back-in.txt
#   --server-log FILE  with --local: where the server's lines go (one per request it received)
#
# KVT_BUILD_DIR: a build folder to build and run from instead of build/release (an existing
# configured one, as CI's debug build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

local_run=0 again=0 server_log="" script_given=0 data_dir=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --local) local_run=1 ;;
    --again) again=1 ;;
    --server-log) server_log="${2:?--server-log needs a file}"; shift ;;
    --script) script_given=1; args+=("$1" "${2:?--script needs a file}"); shift ;;
    --data-dir) data_dir="${2:?--data-dir needs a folder}"; args+=("$1" "$2"); shift ;;
    *) args+=("$1") ;;
  esac
  shift
done

build="${KVT_BUILD_DIR:-$root/build/release}"
"$root/scripts/setup.sh"
if [ -n "${KVT_BUILD_DIR:-}" ]; then
  cmake --build "$build" -j "$(nproc)" --target kvt-client kvt-local-server
else
  "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKVT_BUILD_TESTS=OFF -DKVT_BUILD_BENCH=OFF
fi
client="$build/app/kvt-client"
if [ "$local_run" -eq 0 ]; then
  exec "$client" --assets "$root/assets" "${args[@]}"
fi

# ---- against a local server
temp="$(mktemp -d)"
server_pid=""
keep_log=0
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  if [ "$keep_log" -eq 0 ] && [ -f "$server_log" ]; then
    echo "run-client: the server received: $(sed -n 's/^received //p' "$server_log" | tr '\n' ' ')"
  fi
  rm -rf "$temp"
}
trap cleanup EXIT
if [ -n "$server_log" ]; then keep_log=1; else server_log="$temp/server.log"; fi
: > "$server_log"
"$build/tools/localserver/kvt-local-server" --assets "$root/assets" > "$server_log" 2>&1 </dev/null &
server_pid=$!
port=""
for _ in $(seq 100); do
  port="$(sed -n 's/^kvt-local-server port \([0-9]*\) .*/\1/p' "$server_log")"
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run-client: kvt-local-server did not start:" >&2
  cat "$server_log" >&2
  exit 1
fi
echo "run-client: local server on port $port"
if [ -z "$data_dir" ]; then
  data_dir="$temp/data"
  args+=(--data-dir "$data_dir")
fi
road=()
[ "$script_given" -eq 1 ] || road=(--script "$root/scripts/roads/first-start.txt")
status=0
"$client" --assets "$root/assets" --server "http://127.0.0.1:$port/KVT/" --trace "${road[@]}" "${args[@]}" </dev/null || status=$?
if [ "$status" -eq 0 ] && [ "$again" -eq 1 ]; then
  echo "run-client: second run on the same data folder"
  "$client" --assets "$root/assets" --server "http://127.0.0.1:$port/KVT/" --trace \
    --script "$root/scripts/roads/back-in.txt" "${args[@]}" </dev/null || status=$?
fi
exit "$status"
