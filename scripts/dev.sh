#!/usr/bin/env bash
# Set up a Debian 12 machine for Korvalin, then build and start it, test it or benchmark it.
#   scripts/dev.sh run [ARGS...]   install what is missing, build, start korvalin with ARGS
#   scripts/dev.sh test            install what is missing, check the format, build twice (plain and
#                                  sanitized), run every test
#   scripts/dev.sh bench           install what is missing, build optimised, run the benchmarks
#   scripts/dev.sh format          put every C++ file in the format of .clang-format
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build qt6-base-dev fonts-dejavu-core libgtest-dev libgmock-dev locales-all)
case "${1:-}" in
  test | format) packages+=(clang-format git) ;;
  bench) packages+=(libbenchmark-dev hyperfine bc python3 xvfb libxcb1-dev pkgconf) ;;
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

case "${1:-}" in
  run)
    shift
    install_missing
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    exec build/release/bin/korvalin "$@"
    ;;
  test)
    install_missing
    check_format
    export QT_QPA_PLATFORM=offscreen
    cmake --preset ci
    cmake --build --preset ci -j "$jobs"
    ctest --preset ci -j "$jobs"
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
    bash bench/compare_processes.sh build/bench/bin/korvalin
    bash bench/startup.sh build/bench/bin/startup_bench build/bench/bin/korvalin
    ;;
  format)
    install_missing
    git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format -i
    ;;
  *)
    echo "usage: scripts/dev.sh run [ARGS...] | test | bench | format" >&2
    exit 2
    ;;
esac
