// SPDX-License-Identifier: GPL-3.0-or-later
// The generator refuses translations that nobody has confirmed or that the game cannot use:
// each fault below, made in a copy of the project's PO files, stops it before it draws or says
// anything, naming the file, the line and the message.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator's exit status and what it wrote, run on the PO files in `po`.
std::pair<int, std::string> generate(const zz::test::TempFolder& work, const fs::path& po) {
  const std::string command = std::string(ZZ_ASSETGEN) + " --package " + work.file("package") +
                              " --builtin " + work.file("builtin") + " --sources " +
                              ZZ_ASSET_SOURCES + " --fonts " + work.file("fonts") + " --icons " +
                              work.file("icons") + " --po " + po.string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Translations, AMessageThatIsFuzzyUntranslatedMissingOrUnknownStopsTheBuild) {
  // Each fault: the text of fr.po replaced, and what the generator must say of it.
  struct Fault {
    std::string was, becomes, said;
  };
  const std::string again = "msgctxt \"button\"\nmsgid \"Again\"\nmsgstr \"Encore\"\n";
  const Fault FAULTS[] = {
      {again, "#, fuzzy\n" + again, "\"Again\" is fuzzy"},
      {"msgstr \"Encore\"", "msgstr \"\"", "\"Again\" is not translated"},
      {again, "", "fr.po: no translation of \"Again\" (button)"},
      {again, again + "\nmsgctxt \"button\"\nmsgid \"Again!\"\nmsgstr \"Encore !\"\n",
       "\"Again!\" is not in the template"},
      {"msgstr \"Combo\u00a0: +{points}\"", "msgstr \"Combo\u00a0: +{points\u00a0}\"",
       "must keep the slots of \"Combo: +{points}\""},
      {"msgstr \"Encore\"", "msgstr \"Encore", "a quoted string was expected"},
      {"msgstr \"Encore\"", "msgstr[0] \"Encore\"", "plural forms are not used"},
  };
  for (const Fault& fault : FAULTS) {
    zz::test::TempFolder work;
    const fs::path po = work.file("po");
    fs::copy(ZZ_PO_DIR, po);
    std::string french = readText(po / "fr.po");
    const std::size_t at = french.find(fault.was);
    ASSERT_NE(at, std::string::npos) << fault.was;
    french.replace(at, fault.was.size(), fault.becomes);
    std::ofstream(po / "fr.po", std::ios::binary) << french;

    const auto [status, said] = generate(work, po);
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find(fault.said), std::string::npos) << said;
    EXPECT_NE(said.find("assetgen: fr.po"), std::string::npos) << "names the file: " << said;
    EXPECT_FALSE(fs::exists(work.file("package"))) << "nothing made: " << fault.said;
  }
}

}  // namespace
