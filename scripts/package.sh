#!/bin/sh
# Builds the Debian package of the program, tavu_<version>_amd64.deb, into this folder:
# a release build of the program and its copy tool alone (no tests) in build-package/, packed by CPack with
# its dependencies worked out by dpkg-shlibdeps. Install it on an office's computer with
#   sudo apt install ./tavu_<version>_amd64.deb
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-package -j"$(nproc)" --target tavu tavu-copy
rm -f build-package/tavu_*.deb
(cd build-package && cpack -G DEB >cpack.log 2>&1) || {
    cat build-package/cpack.log >&2
    exit 1
}
for deb in build-package/tavu_*.deb; do
    cp "$deb" .
    echo "Built $(basename "$deb")"
done
