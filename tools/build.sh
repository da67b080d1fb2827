# shellcheck shell=bash
# What play.sh and test.sh share. They source this file.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing_packages() {
    local package
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -qx installed || echo "$package"
    done
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the likes of packages.txt yourself." >&2
        return
    fi
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    # One unreachable source must not stop the installation from the others.
    "${apt[@]}" update -qq >&2 || true
    "${apt[@]}" install -qq --yes --no-install-recommends "${missing[@]}" </dev/null >&2
}

# One job a core, but no more than one for each 700 MiB of free memory.
job_count() {
    local cores fitting
    cores=$(nproc)
    fitting=$(awk '/^MemAvailable/ { print int($2 / 700 / 1024) }' /proc/meminfo)
    echo $((fitting < 1 ? 1 : fitting < cores ? fitting : cores))
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    local folder=$root/$1 target=$2 launcher
    shift 2
    launcher=$(command -v ccache || true)
    # Without these, ccache passes over every file that uses a precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # A build folder that came along with a moved or copied tree still points at the old place.
    grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt" || set -- --fresh "$@"
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DTARVO_WERROR="${TARVO_WERROR:-OFF}" "$@" >&2
    cmake --build "$folder" --target "$target" --parallel "$(job_count)" >&2
}
