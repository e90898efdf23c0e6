#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs what is missing (Debian 12
# packages), then configures and builds in build/.
#   preparar.sh programa   the program and its data only (run.sh): no test
#                          packages, no tests built
#   preparar.sh            everything the tests need, and every target
set -euo pipefail

QUE="${1:-todo}"
PAQUETES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  fonts-liberation fontconfig
)
if [ "$QUE" != programa ]; then
  PAQUETES+=(
    libgtest-dev libgmock-dev
    xvfb xauth xdotool poppler-utils
    clang libclang-rt-14-dev
    locales
    dpkg-dev lintian desktop-file-utils appstream
    python3
  )
fi

"$(dirname "${BASH_SOURCE[0]}")/instalar_paquetes.sh" "${PAQUETES[@]}"

# The core tests run once more under a comma-decimal locale.
if [ "$QUE" != programa ] && ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$RAIZ"
# A developer machine with ccache shares compiled objects between checkouts.
LANZADOR=()
if command -v ccache >/dev/null; then
  LANZADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$RAIZ" CCACHE_NOHASHDIR=1
fi
if [ "$QUE" = programa ]; then
  # A build folder the tests already use keeps them; only the program is built.
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVIRA_TESTS=OFF "${LANZADOR[@]}"
  fi
  cmake --build build --target talvira
else
  # The tests' build turns every warning into an error (TALVIRA_ERRORES).
  if [ ! -f build/build.ninja ] || grep -q '^TALVIRA_TESTS:BOOL=OFF' build/CMakeCache.txt ||
    ! grep -q '^TALVIRA_ERRORES:BOOL=ON' build/CMakeCache.txt; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVIRA_TESTS=ON -DTALVIRA_ERRORES=ON \
      "${LANZADOR[@]}"
  fi
  cmake --build build
fi
