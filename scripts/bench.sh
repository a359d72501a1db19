#!/bin/sh
# Builds the benchmark in a release build (build-release/), writes the office at twenty years
# (bench-data/office-100.mdb) and prints the table of the timed run against bare SQLite.
#   sh scripts/bench.sh            100 %
#   sh scripts/bench.sh 1000       another scale, in percent
#   sh scripts/bench.sh growth     1, 10 and 100 % in one table (growth 1,10,100,1000: also 1000 %)
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j"$(nproc)" --target tavu-bench
export QT_QPA_PLATFORM=offscreen
if [ "${1:-100}" = growth ]; then
    exec build-release/bench/tavu-bench growth --scales "${2:-1,10,100}" --dir bench-data
fi
exec build-release/bench/tavu-bench report --scale "${1:-100}" --dir bench-data
