# Shared by the scripts: installs the Debian packages that are missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build ccache mold qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
                libgl-dev rapidjson-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation)
test_packages=(poppler-utils)

install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; all it prints goes to standard error.
build() (
    local preset=$1
    shift
    cd "$root"
    install_packages "${build_packages[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
) >&2
