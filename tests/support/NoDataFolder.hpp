#pragma once
// While it lives, the platform finds no user data folder: the home is one that cannot be
// written (HOME=/proc/none, no XDG_DATA_HOME), as for a player whose home is read-only. The
// previous values come back when it ends.

#include <stdlib.h>

#include <optional>
#include <string>

namespace zz::test {

class NoDataFolder {
 public:
  NoDataFolder() : _home(get("HOME")), _xdg(get("XDG_DATA_HOME")) {
    setenv("HOME", "/proc/none", 1);
    unsetenv("XDG_DATA_HOME");
  }
  ~NoDataFolder() {
    restore("HOME", _home);
    restore("XDG_DATA_HOME", _xdg);
  }
  NoDataFolder(const NoDataFolder&) = delete;
  NoDataFolder& operator=(const NoDataFolder&) = delete;

 private:
  static std::optional<std::string> get(const char* name) {
    const char* v = getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::optional<std::string> _home, _xdg;
};

}  // namespace zz::test
