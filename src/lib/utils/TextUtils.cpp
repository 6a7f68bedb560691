// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/TextUtils.hpp"

namespace zz::TextUtils {

namespace {
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string trim(std::string_view text) {
  if (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace zz::TextUtils
