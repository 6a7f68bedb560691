#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project (C++, CMake, scripts, JavaScript) names its licence in its
# first comment line, the one short form: a file added without it fails. Outside a git
# checkout there is no list of the project's files, and the test is skipped.
#   licence_headers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "licence headers: not a git checkout"; exit 77; }
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
count=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.hpp | *.hpp.in | *.js | *.mjs) want="// $tag" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | scripts/* | *.sh) want="# $tag" ;;
    *) continue ;;
  esac
  [ -f "$file" ] || continue  # deleted in the working tree
  count=$((count + 1))
  first=$(head -1 "$file")
  [[ "$first" == '#!'* ]] && first=$(sed -n 2p "$file")
  if [ "$first" != "$want" ]; then
    echo "no licence line first: $file"
    missing=$((missing + 1))
  fi
done < <(git ls-files --cached --others --exclude-standard)
[ "$missing" -eq 0 ] || { echo "FAIL: $missing of $count sources lack '$tag' as their first comment line"; exit 1; }
echo "licence headers: $count sources"
