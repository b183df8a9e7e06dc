# Shared by the project's commands, which source it from the project's root.

fail() {
    echo "error: $*" >&2
    exit 1
}

# Installs the packages of packages.txt that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere, install the equivalents of packages.txt and use the CMake presets"

    local installed missing
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(grep -vE '^(#|$)' packages.txt | grep -vxFf <(echo "$installed") | xargs) || true
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "packages are missing; run as root: apt-get install $missing"
        as_root=(sudo)
    fi
    echo "Installing $missing" >&2
    # shellcheck disable=SC2086
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing; } >&2 ||
        fail "the packages could not be installed; check the network, then run as root: apt-get install $missing"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    ninja -C "build/$preset" "$@" >&2
}

# run_tests PRESET [PATTERN]
run_tests() {
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --tests-regex "${2:-.}"
}
