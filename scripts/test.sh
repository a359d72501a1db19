#!/bin/sh
# Sets up, checks the code's format, builds and runs every test; exits non-zero when any
# step fails.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
# Every C++ file as the checked-in .clang-format writes it (clang-format -i mends it).
find src tests bench tools -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror
sh scripts/build.sh
ctest --test-dir build --output-on-failure -j2
