#!/bin/sh
# Records a second from outside the program, with wrk and bench/server/records.lua, side by side in
# one run: SQLite, then PostgreSQL with one process and with three (a durable cluster of its own in a
# temporary folder, run as the postgres user when this is root). Each program process and wrk are pinned
# to cores of their own, printed with the figures and the load average before each; PostgreSQL runs on
# any core. Every record carries a cleared performance of the longest hard chart (Chart_2007, 519
# notes; 16 plays in turn, so that scores and earnings differ), judged again by the server, which runs
# with its defaults (judging and pacing on); the run fails if any record is refused.
#
#   bench/server/records_wrk.sh [BUILD_DIR]     (default build; run from the repository's top)
#
# Environment: SERVER_CORES, the cores of each of the three processes in turn (default "0-3 4-7 8-11";
# one process runs on the first), WRK_CORES (default 12-14), SECONDS_EACH (default 10), CONNECTIONS
# (default 32, for each process).
set -eu
build=${1:-build}
server=$build/server/beatpurse-server
server_cores=${SERVER_CORES:-0-3 4-7 8-11}
wrk_cores=${WRK_CORES:-12-14}
seconds=${SECONDS_EACH:-10}
connections=${CONNECTIONS:-32}
script=bench/server/records.lua
form_tool=$build/bench/server/bench-server-record_form
[ -x "$server" ] && [ -x "$form_tool" ] || { echo "no $server or $form_tool: build them first" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is missing (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
pids=""
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
as_postgres=""
if [ "$(id -u)" = 0 ]; then as_postgres="runuser -u postgres --"; chown postgres "$work"; fi
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    [ -d "$work/pg" ] && $as_postgres "$pgbin/pg_ctl" -D "$work/pg" -m fast stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

RECORD_FORM=$work/record.form
export RECORD_FORM
"$form_tool" assets/Charts/Chart_2007.json >"$RECORD_FORM"

# CPU seconds a process has used so far.
cpu_seconds() {
    awk -v tick="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.2f\n", ($12 + $13) / tick }' "/proc/$1/stat"
}

# Starts the program on a free port with the given --db, on the cores given second; sets $port and $pid.
start_server() {
    log=$work/server-$(date +%s%N).log
    taskset -c "$2" "$server" --listen 127.0.0.1:0 --db "$1" --records-per-minute-per-address 0 \
        --access-log off 2>"$log" &
    pid=$!
    pids="$pids $pid"
    for _ in $(seq 300); do
        port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log")
        [ -n "$port" ] && return
        sleep 0.1
    done
    echo "the server did not start: $(cat "$log")" >&2
    exit 1
}

# wrk against the port, then the CPU the program (the pid given second) used meanwhile. Fails when
# wrk does (records.lua exits 1 when a record was refused).
run_wrk() {
    before=$(cpu_seconds "$2")
    status=0
    taskset -c "$wrk_cores" wrk -t4 -c"$connections" -d"${seconds}s" --latency -s "$script" \
        "http://127.0.0.1:$1" >"$work/raw-$1.txt" || status=$?
    grep -E "^run |^latency |Requests/sec|REFUSED" "$work/raw-$1.txt"
    [ "$status" = 0 ] || { echo "wrk failed ($status) against port $1" >&2; return 1; }
    echo "program CPU: $(echo "$before $(cpu_seconds "$2")" | awk -v s="$seconds" '{ printf "%.2f", ($2 - $1) / s }')" \
        "cores busy on average"
}

first_cores=${server_cores%% *}
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); program on cores $first_cores" \
    "(three processes: $server_cores), wrk on cores $wrk_cores; $connections connections, ${seconds} s each"

load() { echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

echo "== SQLite (the log flushed before each answer), one process; $(load)"
start_server "sqlite:$work/bench.db" "$first_cores"
run_wrk "$port" "$pid"

mkdir "$work/pg" && chown "$(stat -c %u "$work")" "$work/pg"
$as_postgres "$pgbin/initdb" -D "$work/pg" -A trust -U postgres -N -E UTF8 --locale=C >"$work/initdb.log" 2>&1
# A port another cluster on this machine holds is passed over.
pgport=$(( $$ % 20000 + 30000 ))
for try in 1 2 3 4 5; do
    $as_postgres "$pgbin/pg_ctl" -D "$work/pg" -l "$work/pg.log" -w -t 60 \
        -o "-k $work -p $pgport -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null && break
    [ "$try" = 5 ] && { echo "PostgreSQL did not start: $(tail -3 "$work/pg.log")" >&2; exit 1; }
    pgport=$((pgport + 1))
done
for database in one three; do
    $as_postgres "$pgbin/psql" -h 127.0.0.1 -p "$pgport" -U postgres -qc "CREATE DATABASE $database" postgres
done

echo "== PostgreSQL (fsync, synchronous commit), one process; $(load)"
start_server "postgresql://postgres@127.0.0.1:$pgport/one" "$first_cores"
run_wrk "$port" "$pid"

echo "== PostgreSQL, three processes, $connections connections each, at once; $(load)"
servers=""
for cores in $server_cores; do
    start_server "postgresql://postgres@127.0.0.1:$pgport/three" "$cores"
    servers="$servers $port:$pid"
done
wrks=""
for server in $servers; do
    run_wrk "${server%%:*}" "${server##*:}" >"$work/wrk-${server%%:*}.txt" &
    wrks="$wrks $!"
done
failed=0
for pid in $wrks; do wait "$pid" || failed=1; done
for server in $servers; do cat "$work/wrk-${server%%:*}.txt"; done
[ "$failed" = 0 ] || { echo "a wrk run failed" >&2; exit 1; }
awk '/^Requests\/sec/ { sum += $2 } END { printf "three processes together: %.0f requests a second\n", sum }' \
    "$work"/wrk-*.txt
