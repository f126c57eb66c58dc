#!/usr/bin/env bash
# Set up a Debian 12 machine for Korvalin, then build and start it, test it or benchmark it.
#   scripts/dev.sh run [ARGS...]   install what is missing, build, start korvalin with ARGS
#   scripts/dev.sh test            install what is missing, check the format, build twice (plain and
#                                  sanitized), run every test, install into a temporary prefix and
#                                  check the installed program, desktop entry and metadata
#   scripts/dev.sh bench           install what is missing, build optimised, run the benchmarks
#   scripts/dev.sh format          put every C++ file in the format of .clang-format
#   scripts/dev.sh package         install what is missing, build optimised, make the .deb in build/release
#   scripts/dev.sh screenshots     take the README's pictures of the windows anew (data/screenshots)
#   scripts/dev.sh icons           render the icon's PNG sizes anew from its SVG (data/icons)
#   scripts/dev.sh fuzz [SECONDS]  install what is missing, build the fuzz harnesses with clang and
#                                  run each for SECONDS (60 by default), stopping at a finding
#   scripts/dev.sh hunt [SECONDS] [OPTIONS...]
#                                  build optimised, run random driver scripts in every optics window
#                                  for SECONDS (60 by default) from a fresh seed, stopping at the first
#                                  failure with its seed and script; OPTIONS go to korvalin_hunt
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev fonts-dejavu-core libgtest-dev libgmock-dev locales-all)
case "${1:-}" in
  test) packages+=(clang-format git desktop-file-utils appstream) ;;
  format) packages+=(clang-format git) ;;
  package) packages+=(dpkg-dev file) ;;
  icons) packages+=(librsvg2-bin) ;;
  bench) packages+=(libbenchmark-dev hyperfine bc python3 xvfb libxcb1-dev pkgconf) ;;
  fuzz) packages+=(clang libclang-rt-dev) ;;
esac

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs=$(nproc)

# Every C++ file in the one format of .clang-format.
check_format() {
  git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror
}

# Install the build in folder $1 into a fresh prefix and use Korvalin from there alone: the front
# end finds the window program, the headless and the scripted modes run, and the desktop entry and
# the AppStream metadata are valid.
check_install() {
  local prefix
  prefix=$(mktemp -d)
  cmake --install "$1" --prefix "$prefix" >/dev/null
  local app=example.korvalin.Korvalin
  export APPDATA="$prefix/appdata"  # no definition files of the user
  local fail=0
  [ "$("$prefix/bin/korvalin" -e 1+1)" = 2 ] || { echo "installed korvalin -e 1+1 failed" >&2; fail=1; }
  "$prefix/bin/korvalin" --version || fail=1
  printf 'print\n' | "$prefix/bin/korvalin" --window spectral >/dev/null || {
    echo "installed korvalin --window spectral failed" >&2
    fail=1
  }
  # The chart library is loaded from beside the window program.
  printf 'plot %s\n' "$prefix/fringes.svg" | "$prefix/bin/korvalin" --window fabry-perot >/dev/null &&
    grep -q '<svg' "$prefix/fringes.svg" || {
    echo "installed korvalin --window fabry-perot wrote no plot" >&2
    fail=1
  }
  local sizes
  read -ra sizes <data/icons/sizes
  for size in "${sizes[@]}"; do
    [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" ] || { echo "no ${size}px icon" >&2; fail=1; }
  done
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || { echo "no scalable icon" >&2; fail=1; }
  gzip -t "$prefix/share/man/man1/korvalin.1.gz" || fail=1
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail=1
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail=1
  unset APPDATA
  rm -rf "$prefix"
  return "$fail"
}

case "${1:-}" in
  run)
    shift
    install_missing
    cmake --preset release >/dev/null
    # The program alone: korvalin, the window program and the chart library it loads.
    cmake --build --preset release -j "$jobs" --target korvalin korvalin-gui
    exec build/release/bin/korvalin "$@"
    ;;
  test)
    install_missing
    check_format
    export QT_QPA_PLATFORM=offscreen
    cmake --preset ci
    cmake --build --preset ci -j "$jobs"
    ctest --preset ci -j "$jobs"
    check_install build/ci
    cmake --preset asan
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
    ;;
  bench)
    install_missing
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j "$jobs"
    build/bench/bin/engine_bench
    build/bench/bin/definition_load_bench
    build/bench/bin/input_help_bench
    build/bench/bin/plot_bench
    build/bench/bin/remembered_work_bench
    build/bench/bin/phase_matching_bench
    build/bench/bin/glass_file_bench
    bash bench/compare_processes.sh build/bench/bin/korvalin
    # Side by side with the floor: a bare Qt window of the calculator's shape.
    bash bench/startup.sh build/bench/bin/startup_bench build/bench/bin/korvalin 21 -- build/bench/bin/floor_window
    bash bench/first_open.sh build/bench/bin/first_open_bench
    ;;
  format)
    install_missing
    git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format -i
    ;;
  package)
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    (cd build/release && cpack)
    ls build/release/korvalin_*.deb
    ;;
  screenshots)
    install_missing
    bash scripts/screenshots.sh
    ;;
  icons)
    install_missing
    bash scripts/icons.sh
    ;;
  fuzz)
    seconds=${2:-60}
    install_missing
    read -ra harnesses <fuzz/harnesses
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs" --target "${harnesses[@]/#/fuzz_}"
    # New interesting inputs and findings go to a scratch folder; the stored corpus stays as it is.
    scratch=${KORVALIN_FUZZ_SCRATCH:-${TMPDIR:-/tmp}/korvalin-fuzz}
    for h in "${harnesses[@]}"; do
      mkdir -p "$scratch/$h" "$scratch/findings/$h"
      echo "== fuzz_$h for $seconds s (new inputs in $scratch/$h)"
      dict=()
      case $h in statements | definition_file) dict=(-dict=fuzz/statements.dict) ;; esac
      if ! QT_QPA_PLATFORM=offscreen build/fuzz/bin/fuzz_"$h" -max_total_time="$seconds" -timeout=25 "${dict[@]}" \
        -artifact_prefix="$scratch/findings/$h/" "$scratch/$h" "fuzz/corpus/$h" "fuzz/regressions/$h"; then
        echo "fuzz_$h found a fault; the input is in $scratch/findings/$h/." >&2
        echo "Keep it in fuzz/regressions/$h/ once it is fixed, so every test run replays it." >&2
        exit 1
      fi
    done
    ;;
  hunt)
    seconds=${2:-60}
    shift $(($# < 2 ? $# : 2))
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target korvalin_hunt
    # A seed of its own each run, printed, so a failure can be replayed; the count is bounded by time.
    QT_QPA_PLATFORM=offscreen build/release/bin/korvalin_hunt --seed "$(date +%s)" --scripts 100000000 \
      --seconds "$seconds" "$@"
    ;;
  *)
    echo "usage: scripts/dev.sh run [ARGS...] | test | bench | format | package | screenshots | icons | fuzz [SECONDS] | hunt [SECONDS] [OPTIONS...]" >&2
    exit 2
    ;;
esac
