# What scripts/run and scripts/test share. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local package missing=() as_root=()

    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] \
            || missing+=("$package")
    done

    (( ${#missing[@]} > 0 )) || return 0
    (( EUID == 0 )) || as_root=(sudo)

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]...
build() {
    local preset=$1
    shift

    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" || return
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
