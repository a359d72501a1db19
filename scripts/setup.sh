#!/bin/sh
# Installs every Debian package the build, the tests and the program need: the test
# command checks the code's format with clang-format; the
# icon's sizes are rendered with rsvg-convert; CPack's Debian package needs file and
# dpkg-shlibdeps; the package's test validates what it installs; the tests of the
# printed reports read their PDFs with pdftotext; registers on a server need Qt's
# PostgreSQL driver, and their tests a throwaway cluster made by the server's own
# programs; tavu-copy writes to a server through libpq. Qt's print support comes with
# qt6-base-dev.
# Quiet and quick when everything is there already.
set -eu

packages="g++ make cmake ccache clang-format qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
libicu-dev libsodium-dev libpq-dev fonts-thai-tlwg fontconfig xvfb xauth
librsvg2-bin file dpkg-dev desktop-file-utils appstream poppler-utils
libqt6sql6-psql postgresql postgresql-contrib"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
