#!/bin/sh
# A throwaway PostgreSQL cluster for the tests of the server store.
#   pgcluster.sh start FOLDER   makes a cluster in FOLDER, starts it on a free port of
#                               loopback and prints its address (postgresql://user@host:port/tavu)
#   pgcluster.sh stop FOLDER    stops it and removes FOLDER
# Run as root, the server runs as the unprivileged user nobody, which PostgreSQL requires.
# It writes without waiting for the disk (fsync off), unless PGCLUSTER_FSYNC=on: the
# benchmark's cluster waits, as an office's server does.
set -eu
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server programs not found" >&2; exit 1; }
what=$1
dir=$2

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u nobody -- "$@"
    else
        "$@"
    fi
}

case "$what" in
start)
    mkdir -p "$dir"
    if [ "$(id -u)" -eq 0 ]; then chown nobody "$dir"; chmod 700 "$dir"; fi
    owner=$(as_owner id -un)
    as_owner "$bin/initdb" -D "$dir/data" -U "$owner" -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    # A port of loopback that no other server holds: the first of a few tries that starts.
    port=""
    for try in 1 2 3 4 5 6 7 8; do
        candidate=$((20000 + ($$ * 7 + try * 1009) % 30000))
        if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
            -o "-p $candidate -k $dir -c listen_addresses=127.0.0.1 -c fsync=${PGCLUSTER_FSYNC:-off} -c max_connections=200" \
            start >/dev/null 2>&1; then
            port=$candidate
            break
        fi
    done
    [ -n "$port" ] || { cat "$dir/server.log" >&2; exit 1; }
    as_owner "$bin/createdb" -h 127.0.0.1 -p "$port" -U "$owner" tavu
    echo "postgresql://$owner@127.0.0.1:$port/tavu"
    ;;
stop)
    [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start|stop FOLDER" >&2
    exit 2
    ;;
esac
