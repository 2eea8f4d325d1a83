# Sourced by ./play, ./check and .ci/run, in the project's root.

# Installs whichever of packages.txt is missing. Away from Debian it can only name them.
install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -f build/release/build.ninja ]] ||
            echo "This is not Debian. If the build fails, install your system's counterparts of: ${packages[*]}" >&2
        return 0
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may have all that we need.
    "${as_root[@]}" apt-get update -qq || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"; then
        echo "Could not install the packages. Install these, then try again: ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error "${@:2}"
}
