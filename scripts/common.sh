# Shared by scripts/play and scripts/test: install what a fresh Debian machine lacks,
# then configure and build. Source it; do not run it.

MATCH3_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

MATCH3_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-gfx-dev
    nlohmann-json3-dev libcpp-httplib-dev libtweeny-dev libimgui-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei xvfb xauth
    ca-certificates
)

match3_install_packages() {
    local missing=()
    local pkg
    for pkg in "${MATCH3_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing and I can't install them without root or sudo:" >&2
            echo "  apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The main build folder's one configuration. scripts/play and scripts/test both pass it, so
# neither rebuilds what the other built; another configuration needs a folder of its own
# (scripts/test puts the sanitizer build in build-asan).
MATCH3_CMAKE_FLAGS=(-DMATCH3_WERROR=ON)
if command -v ccache >/dev/null 2>&1; then
    MATCH3_CMAKE_FLAGS+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# One compiler job per core, but no more than the memory holds: a sanitizer build's compiler
# takes up to 2 GiB, and a job killed for memory fails the build.
match3_default_jobs() {
    local cores mem_kib
    cores="$(nproc)"
    mem_kib="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)"
    local by_mem=$((mem_kib / (2 * 1024 * 1024)))
    [ "$by_mem" -lt 1 ] && by_mem=1
    [ "$by_mem" -lt "$cores" ] && cores="$by_mem"
    echo "$cores"
}

# match3_build BUILD_DIR [extra cmake args...]. MATCH3_JOBS caps the parallel jobs of the
# build and of scripts/test's CTest run (default: one per core, within the memory).
match3_build() {
    local dir="$1"
    shift
    cmake -S "$MATCH3_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
    cmake --build "$dir" -j "${MATCH3_JOBS:-$(match3_default_jobs)}"
}
