// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SystemLanguages.hpp"

namespace zz {
namespace {

// Sets an environment variable for one test and puts the old value back after it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~EnvironmentVariable() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// On Linux the system's languages are the locale variables' (LANGUAGE first, best first), each
// once, though both the environment and SDL name them.
TEST(SystemLanguagesTest, ComeBestFirstWithTheirCountries) {
  EnvironmentVariable language("LANGUAGE", "pt_BR:de");
  EnvironmentVariable all("LC_ALL", "pt_BR.UTF-8");
  EXPECT_EQ(systemLanguages(), (std::vector<std::string>{"pt-BR", "de"}));
}

}  // namespace
}  // namespace zz
