#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs the installed game from another folder
# on SDL's dummy video driver: it must find its files in share/zibzib/ and reach the intro
# screen in the system's language, and quit cleanly when asked to. Without its files it must exit 1 naming the
# folders it looked in; without a display it must say so and exit 1. Its --help and --version
# answer with no display at all, and a start whose sound output fails writes nothing on
# stderr: the sound library's own notes only show with --verbose.
#   installed_game.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zibzib share/zibzib/pzParams.xml share/zibzib/icon.png share/zibzib/NOTICES \
            share/zibzib/fonts/OFL share/doc/zibzib/LICENSE share/doc/zibzib/NOTICES \
            share/icons/hicolor/16x16/apps/zibzib.png share/icons/hicolor/512x512/apps/zibzib.png; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ ! -e "$prefix/share/zibzib/zibzib" ] || fail "the executable was copied with the data"

# A player's session without a window system, elsewhere than the build: the store, SDL's
# runtime folder and the working folder are all fresh.
mkdir -p "$work/elsewhere" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cd "$work/elsewhere"
session=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
         SDL_AUDIODRIVER=dummy)

for option in --help -h --version; do
  status=0
  "${session[@]}" "$prefix/bin/zibzib" "$option" >"$work/log" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "$option ended with $status"
  [ -s "$work/log" ] && [ ! -s "$work/err" ] || { cat "$work/log" "$work/err"; fail "$option did not answer"; }
done
grep -qx "zibzib [0-9][0-9.]*" "$work/log" || { cat "$work/log"; fail "--version does not say it"; }
status=0
"${session[@]}" "$prefix/bin/zibzib" --frobnicate >"$work/log" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "^zibzib: --frobnicate: unknown option" "$work/err" ||
  { cat "$work/err"; fail "an unknown option ended with $status"; }

# Runs the game (on SDL's sound driver for a device no machine has) to its intro screen, then
# stops it with SIGTERM, which must end it cleanly.
locale=()
playToIntro() {
  "${session[@]}" "${locale[@]}" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=zz-no-such-device \
    "$prefix/bin/zibzib" "$@" >"$work/log" 2>"$work/err" &
  game=$!
  for _ in $(seq 600); do
    grep -q "^Intro Screen\.$" "$work/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "^Intro Screen\.$" "$work/log" || { cat "$work/log" "$work/err"; fail "no intro screen in the log"; }
  kill -TERM "$game"
  status=0
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "the game ended with $status on SIGTERM"
}
playToIntro
grep -q "playing without sound$" "$work/log" || { cat "$work/log"; fail "no word of the missing sound"; }
[ ! -s "$work/err" ] || { cat "$work/err"; fail "a start without sound wrote on stderr"; }
playToIntro --verbose
grep -q "^ALSA lib" "$work/err" || { cat "$work/err"; fail "--verbose did not let the sound library's notes through"; }

# The system's language, in the order POSIX gives it, named first in the log.
while read -r code variables; do
  read -ra locale <<<"$variables"
  playToIntro
  [ "$(head -1 "$work/log")" = "Language: $code" ] || { cat "$work/log"; fail "$variables: not $code"; }
done <<'EOF'
pt LANGUAGE=pt_BR:en LANG=en_US.UTF-8
es LC_ALL=es_ES.UTF-8 LANG=en_US.UTF-8
it LC_MESSAGES=it_IT.UTF-8 LANG=en_US.UTF-8
en LC_ALL=C LANGUAGE=fr
EOF
locale=()

# Without its files.
mv "$prefix/share/zibzib" "$prefix/share/zibzib-gone"
status=0
"${session[@]}" SDL_VIDEODRIVER=dummy "$prefix/bin/zibzib" >"$work/log" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "without its files the game ended with $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || { cat "$work/err"; fail "not one line on stderr"; }
for folder in "$prefix/bin" "$prefix/share/zibzib"; do
  grep -qF "$folder" "$work/err" || { cat "$work/err"; fail "stderr does not name $folder"; }
done
mv "$prefix/share/zibzib-gone" "$prefix/share/zibzib"

# Without a display (where no console could take the game either), nor a runtime folder: the
# game's message is the only line.
if [ ! -e /dev/dri ]; then
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy \
    "$prefix/bin/zibzib" >"$work/log" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "without a display the game ended with $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "^zibzib: no display to show the game on" "$work/err" ||
    { cat "$work/err"; fail "not the game's one line about the display"; }
fi
echo "installed game: ok"
