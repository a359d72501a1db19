#!/bin/sh
# Makes the README's screenshots again with tools/shots (a temporary database with a few
# sample rows, drawn offscreen): the login, the main window, the catalogue and a receipt,
# into docs/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target shots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 build/tools/shots/shots "$shots" >/dev/null
mkdir -p docs
cp "$shots/login_frm.png" docs/login.png
cp "$shots/main_frm_logged_in.png" docs/main-window.png
cp "$shots/inv_info_frm.png" docs/catalogue.png
cp "$shots/rec_list_frm.png" docs/receipt.png
echo "docs/login.png docs/main-window.png docs/catalogue.png docs/receipt.png"
