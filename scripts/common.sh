# What ./play, ./run-tests, ./run-benchmarks and .ci/run share. Sourced, from the root of the repository.

game_packages=(g++ cmake ninja-build libncurses-dev)
test_packages=("${game_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev)

has_program() { command -v "$1" >/dev/null; }

has_header() {
    printf '#if !__has_include(<%s>)\n#error\n#endif\n' "$1" | "${CXX:-c++}" -E -x c++ - >/dev/null 2>&1
}

# Looks for what the package provides, so that it serves on any system and however the thing was installed.
has_package() {
    case $1 in
    g++) has_program "${CXX:-c++}" ;;
    ninja-build) has_program ninja ;;
    libncurses-dev) has_header curses.h ;;
    libgtest-dev) has_header gtest/gtest.h ;;
    libgmock-dev) has_header gmock/gmock.h ;;
    libbenchmark-dev) has_header benchmark/benchmark.h ;;
    *) has_program "$1" ;;
    esac
}

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        has_package "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! has_program apt-get; then
        echo "Please install these first (the names are Debian's): ${missing[*]}" >&2
        exit 1
    fi
    if ((EUID != 0)); then
        if ! has_program sudo; then
            echo "Please run this as root first: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing what is missing: ${missing[*]}"
    # One unreachable package source need not stop us: the installation says so if it matters.
    "${as_root[@]}" apt-get update -q || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [options of cmake --build]. Once configured, a build reconfigures itself when it has to.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja && build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" "$@"
}
