#!/usr/bin/env bash
# Sets up a Debian machine for Zandor Slots, builds it, and runs the game or the tests.
#   ./dev.sh run     install what is missing, build, start the game
#   ./dev.sh test    install what is missing, build, run every test
#   ./dev.sh build   install what is missing, build
#   ./dev.sh package install what is missing, build, make the Debian package build/zandor_*.deb
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev libqt6svg6 qt6-qpa-plugins libboost-dev
          libqt6multimedia6 libpulse0 libpulse-dev python3 pulseaudio pulseaudio-utils
          dpkg-dev desktop-file-utils appstream
          libxcb1-dev libxdamage-dev xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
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

# build [CMAKE OPTION...]
build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build build -j"$(nproc)"
}

case "${1:-run}" in
  run)
    install_missing
    build
    exec ./build/src/zandor "${@:2}"
    ;;
  test)
    install_missing
    # The tests build with warnings as errors: a warning fails them.
    build -DZANDOR_WERROR=ON
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  build)
    install_missing
    build
    ;;
  package)
    install_missing
    build
    (cd build && cpack -G DEB >/dev/null && ls -1 zandor_*.deb)
    ;;
  *)
    echo "usage: $0 run|test|build|package" >&2
    exit 2
    ;;
esac
