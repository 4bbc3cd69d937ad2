#!/usr/bin/env bash
# Sets up a Debian machine for Zandor Slots, builds it, and runs the game or the tests.
#   ./dev.sh run     install what is missing, build the game alone, start it
#   ./dev.sh test    install what is missing, build everything, run every test
#   ./dev.sh quick   install what is missing, build everything, run the tests but the slow ones
#   ./dev.sh build   install what is missing, build everything
#   ./dev.sh package install what is missing, build everything, make the Debian package
#                    build/zandor_*.deb and check it with lintian
# All of them build in build/ with the same settings (warnings are errors), so
# one reuses what another has built; ccache keeps the compiled objects across
# clean builds.
set -euo pipefail
cd "$(dirname "$0")"
# ccache takes paths relative to the project, so that clones share compiled objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev libqt6svg6 qt6-qpa-plugins libboost-dev libboost-context-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libqt6multimedia6 libpulse0 libpulse-dev python3 pulseaudio pulseaudio-utils
          dpkg-dev desktop-file-utils appstream ccache
          libxcb1-dev libxdamage-dev xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi
          weston qt6-wayland qt6-base-private-dev orca speech-dispatcher)
# What making the package needs besides.
PACKAGE_TOOLS=(lintian)

# install_missing [PACKAGE...]: PACKAGES and the ones named
install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build [CMAKE BUILD OPTION...], e.g. build --target zandor
build() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDOR_WERROR=ON "${launcher[@]}" >/dev/null
  cmake --build build -j"$(nproc)" "$@"
}

case "${1:-run}" in
  run)
    install_missing
    # The program with its modules and resources; no tests, tools or benchmarks.
    build --target zandor
    exec ./build/src/zandor "${@:2}"
    ;;
  test)
    install_missing
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  quick)
    install_missing
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE slow
    ;;
  build)
    install_missing
    build
    ;;
  package)
    install_missing "${PACKAGE_TOOLS[@]}"
    build
    rm -f build/zandor_*.deb
    (cd build && cpack -G DEB >/dev/null)
    deb=$(cd build && ls -1 zandor_*.deb)
    # Debian's own checker: any error or warning fails the package.
    lintian --fail-on error,warning "build/$deb" >&2
    echo "$deb"
    ;;
  *)
    echo "usage: $0 run|test|quick|build|package" >&2
    exit 2
    ;;
esac
