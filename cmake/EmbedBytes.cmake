# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DIN=file -DOUT=file.inc -P EmbedBytes.cmake
# Writes the bytes of IN as a C initialiser list ("0x89,0x50,..."), to be #included in an array.
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE "${OUT}.tmp" "${hex}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
