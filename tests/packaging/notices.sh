#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices name exactly what the game is shipped with: every library the desktop game loads
# (its Debian package, found from the program's own links) and every library the browser page
# links into its code (the archives scripts/web-deps built), besides emscripten's runtime and
# the font. A library linked without its notice fails, and so does a notice for nothing linked.
#   notices.sh NOTICES GAME [WEB_SYSROOT]
set -euo pipefail
notices=$1
game=$2
sysroot=${3:-}
fail() { echo "FAIL: $*"; exit 1; }

# "== <name> (<package> <version>) ==" heads each part.
mapfile -t heads < <(sed -n 's/^== \(.*\) (\([^ ]*\) .*) ==$/\1 \2/p' "$notices")
[ "${#heads[@]}" -gt 0 ] || fail "no part in $notices"
declare -A named_package=() wanted=()
for head in "${heads[@]}"; do named_package[${head#* }]=${head%% *}; done

# The desktop game: the packages of the libraries it links, but the C and C++ runtimes of the
# system, which every program links.
while read -r library; do
  case "$library" in libc.so.* | libm.so.* | libstdc++.so.* | libgcc_s.so.*) continue ;; esac
  # awk reads the whole list: leaving early would end ldconfig by SIGPIPE, failing the pipe.
  path=$(ldconfig -p | awk -v l="$library" '$1 == l && !found { print $NF; found = 1 }')
  [ -n "$path" ] || fail "$library is not installed"
  package=$(dpkg -S "$(realpath "$path")" | sed -n "1s/:.*//p")
  [ -n "${named_package[$package]:-}" ] || fail "the game links $library ($package), which the notices do not name"
  wanted[$package]=1
done < <(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

# The browser page: each archive of the browser libraries by the name its notice bears.
declare -A archive_name=([libSDL2.a]=SDL2 [libSDL2main.a]=SDL2 [libSDL2_image.a]=SDL2_image
  [libSDL2_mixer.a]=SDL2_mixer [libSDL2_ttf.a]=SDL2_ttf [libfreetype.a]=FreeType
  [libsqlite3.a]=SQLite [libpugixml.a]=pugixml [libmd.a]=libmd)
if [ -n "$sysroot" ] && [ -d "$sysroot/lib" ]; then
  for archive in "$sysroot"/lib/*.a; do
    name=${archive_name[$(basename "$archive")]:-}
    [ -n "$name" ] || fail "the browser page links $(basename "$archive"), which this test does not know"
    found=
    for package in "${!named_package[@]}"; do
      [ "${named_package[$package]}" = "$name" ] && found=$package
    done
    [ -n "$found" ] || fail "the browser page links $(basename "$archive") ($name), which the notices do not name"
    wanted[$found]=1
  done
  wanted[emscripten]=1
else
  echo "notices: no browser libraries at '$sysroot'; the desktop game's links alone are checked"
  for package in "${!named_package[@]}"; do
    case "${named_package[$package]}" in SDL2* | FreeType | SQLite | pugixml | libmd | emscripten) wanted[$package]=1 ;; esac
  done
fi
wanted[fonts-comic-neue]=1

for package in "${!named_package[@]}"; do
  [ -n "${wanted[$package]:-}" ] || fail "the notices name ${named_package[$package]} ($package), which nothing links"
done
echo "notices: ${#heads[@]} parts, each linked or shipped"
