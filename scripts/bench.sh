#!/bin/sh
# Builds the benchmark in a release build (build-release/), writes the office at twenty years
# (bench-data/office-100.mdb) and prints the table of the timed run against the same
# statements run bare; each table is also kept in bench-data/last-<what>.md.
#   sh scripts/bench.sh            100 % on the file
#   sh scripts/bench.sh 1000       another scale, in percent
#   sh scripts/bench.sh server     100 % on the file and on a throwaway PostgreSQL server,
#                                  side by side (server 1000: another scale)
#   sh scripts/bench.sh growth     1, 10 and 100 % in one table (growth 1,10,100,1000: also 1000 %)
#   sh scripts/bench.sh readme     puts the last server and growth tables into README.md
set -eu
cd "$(dirname "$0")/.."
mkdir -p bench-data
if [ "${1:-}" = readme ]; then
    for what in server growth; do
        [ -s "bench-data/last-$what.md" ] || { echo "no bench-data/last-$what.md: run sh scripts/bench.sh $what first" >&2; exit 1; }
    done
    # the run's date and machine, and its closing table (the side-by-side one, the growth one)
    summary() { awk -v table="$2" 'NR <= 2 && /^(Run on|[0-9]+ % of)/ { print; next } index($0, table) == 1 { on = 1; print "" } on' "$1"; }
    summary bench-data/last-server.md '| operation | file ms' > bench-data/readme-server.md
    summary bench-data/last-growth.md '| median ms' > bench-data/readme-growth.md
    awk -v server=bench-data/readme-server.md -v growth=bench-data/readme-growth.md '
        /<!-- speed:server -->/ { print; while ((getline line < server) > 0) print line; skip = 1; next }
        /<!-- speed:growth -->/ { print; while ((getline line < growth) > 0) print line; skip = 1; next }
        /<!-- speed:end -->/ { skip = 0 }
        !skip { print }' README.md > README.md.new
    mv README.md.new README.md
    exit 0
fi
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target tavu-bench
export QT_QPA_PLATFORM=offscreen
bench=build-release/bench/tavu-bench
stamp() { echo "Run on $(date -u '+%Y-%m-%d %H:%M UTC'), main at $(git rev-parse --short HEAD 2>/dev/null || echo '?'), load average before the run $(cut -d' ' -f1-3 /proc/loadavg)."; }
case "${1:-100}" in
growth)
    { stamp; "$bench" growth --scales "${2:-1,10,100}" --dir bench-data; } | tee bench-data/last-growth.md
    ;;
server)
    cluster=$(pwd)/bench-data/pgcluster
    sh scripts/pgcluster.sh stop "$cluster"
    address=$(PGCLUSTER_FSYNC=on sh scripts/pgcluster.sh start "$cluster")
    trap 'sh scripts/pgcluster.sh stop "$cluster"' EXIT
    { stamp; "$bench" report --scale "${2:-100}" --dir bench-data --server "$address"; } | tee bench-data/last-server.md
    ;;
*)
    { stamp; "$bench" report --scale "${1:-100}" --dir bench-data; } | tee "bench-data/last-${1:-100}.md"
    ;;
esac
