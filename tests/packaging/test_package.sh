#!/bin/sh
# The Debian package of a build, as an office's computer gets it: CPack makes
# tavu_<version>_amd64.deb, apt installs it, the installed program reports its version
# on a console, the platform's validators accept its menu entry and AppStream data, and
# the menu entry starts the program on the default file. The package is purged at the
# end, so the machine is left as it was found.
#
# Usage: test_package.sh <build folder> <version> <desktop id>
# Installing needs root; without it only the package itself is checked (exit 77, skipped).
set -eu
build=$1
version=$2
id=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
has() { printf '%s\n' "$1" | grep -qxF -- "$2"; }

for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli objdump; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

work=$(mktemp -d)
chmod 755 "$work" # apt reads the package as its own user
installed_here=""
added=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    if [ -n "$installed_here" ]; then
        dpkg --purge tavu >/dev/null 2>&1 || true
        # shellcheck disable=SC2086
        [ -n "$added" ] && apt-get purge -y -qq $added >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# --- The package ---------------------------------------------------------------------
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >cpack.log 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack did not make the package"; }
deb=$work/tavu_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

[ "$(dpkg-deb -f "$deb" Package)" = tavu ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# Worked out by dpkg-shlibdeps from what the program links, and named for what it loads.
for package in libc6 libqt6core6 libqt6widgets6 libqt6sql6 libsodium23 libicu72 \
    libqt6sql6-sqlite fonts-thai-tlwg; do
    has "$depends" "$package" || fail "Depends lacks $package: $(dpkg-deb -f "$deb" Depends)"
done

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
for f in /usr/bin/tavu /usr/bin/tavu-copy /usr/lib/tavu/libtavu_app.so /usr/lib/tavu/libtavu_data.so \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/16x16/apps/$id.png /usr/share/icons/hicolor/48x48/apps/$id.png \
    /usr/share/icons/hicolor/256x256/apps/$id.png; do
    has "$files" "$f" || fail "$f is not in the package"
done
outside=$(printf '%s\n' "$files" | grep -v '^/usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# --- Installed as on an office's computer ------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root; the package itself is as it should be"
    exit 77
fi
# One package test at a time on a machine: another one's purge would pull the program
# away under this one.
exec 9>/var/lock/tavu-package-test.lock
flock -w 600 9 || fail "another package test holds /var/lock/tavu-package-test.lock"
if dpkg-query -W -f='${Status}' tavu 2>/dev/null | grep -q "ok installed"; then
    echo "SKIP: a tavu package is installed on this machine already; it is left alone"
    exit 77
fi

export DEBIAN_FRONTEND=noninteractive
apt="apt-get -o DPkg::Lock::Timeout=300 --no-install-recommends"
# What apt adds besides the program itself is purged again at the end.
added=$($apt install --simulate "$deb" 2>/dev/null | sed -n 's/^Inst \([^ ]*\).*/\1/p' |
    grep -vx tavu | tr '\n' ' ' || true)
installed_here=yes
$apt install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt install"; }
dpkg-query -W -f='${Status} ${Version}' tavu | grep -qx "install ok installed $version" ||
    fail "the package is not installed"

# The version, on a console with no display.
[ "$(command -v tavu)" = /usr/bin/tavu ] || fail "tavu is not /usr/bin/tavu on the PATH"
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM tavu --version) ||
    fail "tavu --version failed"
[ "$out" = "tavu $version" ] || fail "tavu --version printed '$out'"

# The program's own libraries come from the package, never from the build folder.
for elf in /usr/bin/tavu /usr/lib/tavu/*.so; do
    runpath=$(objdump -p "$elf" | awk '$1 == "RUNPATH" || $1 == "RPATH" { print $2 }')
    case "$runpath" in
    *"$build"*) fail "$elf looks for libraries in the build folder: $runpath" ;;
    esac
done
ldd /usr/bin/tavu >"$work/ldd.txt" || fail "ldd /usr/bin/tavu"
! grep 'not found' "$work/ldd.txt" || fail "libraries not found"
for lib in $(awk '$1 ~ /^libtavu_/ { print $3 }' "$work/ldd.txt"); do
    case "$(readlink -f "$lib")" in
    /usr/lib/tavu/*) ;;
    *) fail "$lib is not the package's" ;;
    esac
done

# The menu entry and the AppStream data, as installed.
desktop=/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate /usr/share/metainfo/$id.metainfo.xml"
grep -qx "Name\[th\]=ระบบบริหารพัสดุ" "$desktop" || fail "no Thai name in $desktop"
grep -qx "Categories=.*Office;.*" "$desktop" || fail "not in the Office category"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon"
[ -f "/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48 pixel icon $icon"

# Started as the menu starts it (its Exec line, without field codes), the program opens
# the default file of the user's home (its settings choose no server) and waits at the login.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "no Exec line in $desktop"
home=$work/home
mkdir -p "$home"
# shellcheck disable=SC2086
(cd "$home" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen $exec_line \
    >"$work/run.log" 2>&1) &
program=$!
database=$home/.local/share/tavu/data/tavu2004.mdb
i=0
until [ -f "$database" ] && [ -f "$database.lock" ]; do
    kill -0 "$program" 2>/dev/null || { cat "$work/run.log" >&2; fail "the program ended"; }
    i=$((i + 1))
    [ "$i" -le 200 ] || { cat "$work/run.log" >&2; fail "no $database after 20 s"; }
    sleep 0.1
done
sleep 0.3
kill -0 "$program" 2>/dev/null || { cat "$work/run.log" >&2; fail "the program ended"; }
kill "$program"
wait "$program" 2>/dev/null || true
program=""

# --- Purged again ------------------------------------------------------------------------
dpkg --purge tavu >/dev/null || fail "dpkg --purge tavu"
installed_here=""
[ ! -e /usr/bin/tavu ] && [ ! -e /usr/lib/tavu ] && [ ! -e "$desktop" ] ||
    fail "the purge left files behind"
if [ -n "$added" ]; then
    # shellcheck disable=SC2086
    apt-get purge -y -qq $added >/dev/null || fail "purging what apt added: $added"
fi
echo "PASS: tavu_${version}_amd64.deb installs, runs, validates and purges"
