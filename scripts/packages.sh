#!/bin/bash
# Installs those of the project's Debian packages that are missing: what the game needs, and with --tests also what
# its tests need.
set -euo pipefail

packages=(
    # Building
    cmake g++ make ninja-build pkgconf
    # The game
    libcurl4-openssl-dev libfreetype-dev libjpeg-dev libjsoncpp-dev libplist-dev libpng-dev libtinyxml-dev
    # Drawing, also where there is no graphics card
    libegl-dev libegl-mesa0 libgl1-mesa-dri libgles-dev
    # The desktop's window and sound
    libsdl2-dev libsdl2-mixer-dev
    # The content builder and its fonts
    libcairo2-dev libfontconfig-dev libglm-dev libpango1.0-dev librsvg2-dev libsndfile1-dev
    fonts-comic-neue fonts-league-spartan fonts-roboto-unhinted
)
if [[ ${1-} == --tests ]]; then
    packages+=(clang-format default-jdk-headless libbenchmark-dev libcpp-httplib-dev libgmock-dev libgtest-dev
        libssl-dev xdotool xvfb)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; see that the equivalents of these packages are installed: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
        missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq || echo "The package lists could not be refreshed; trying those at hand." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends "${missing[@]}"
