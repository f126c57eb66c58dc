// The texts outside the program that count and name the optics windows (the README, the manual
// page, the AppStream metadata and the package's description) agree with the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fields/core/help_section.hpp"
#include "optics/optics_windows.hpp"

namespace korvalin::optics {
namespace {

std::string Read(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The manual page's text with its escaped hyphens plain.
std::string Unescaped(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) text.erase(at, 1);
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// How a file names one window: its script name in the form the file writes names in, or
// (prose) its caption or name anywhere, whatever the case.
enum class Naming { Code, ManPage, Prose };

bool Names(const std::string& text, Naming naming, const OpticsWindowRow& row) {
  const std::string name(row.name);
  switch (naming) {
    case Naming::Code:
      return Contains(text, "`" + name + "`");
    case Naming::ManPage:
      return Contains(text, "\n.BR " + name + " ") || Contains(text, "\n.B " + name + "\n");
    case Naming::Prose:
      return Contains(Lower(text), Lower(std::string(row.caption))) || Contains(Lower(text), Lower(name));
  }
  return false;
}

TEST(WindowWords, EveryTextOutsideTheProgramCountsAndNamesTheRegisteredWindows) {
  const struct {
    const char* path;
    Naming naming;
  } files[] = {
      {KORVALIN_README, Naming::Code},
      {KORVALIN_MAN_PAGE, Naming::ManPage},
      {KORVALIN_METAINFO, Naming::Prose},
      {KORVALIN_PACKAGE_DESCRIPTION, Naming::Prose},
  };
  const std::string count = fields::CountWord(OpticsWindowRows().size()) + " optics windows";
  for (const auto& file : files) {
    const std::string text = Unescaped(Read(file.path));
    ASSERT_FALSE(text.empty()) << file.path;
    EXPECT_TRUE(Contains(Lower(text), count)) << file.path << " does not say \"" << count << "\"";
    for (const OpticsWindowRow& row : OpticsWindowRows()) {
      EXPECT_TRUE(Names(text, file.naming, row)) << file.path << " does not name the window " << row.name;
    }
  }
}

TEST(WindowWords, TheAppStreamListHasOneItemPerWindow) {
  const std::string text = Read(KORVALIN_METAINFO);
  const std::size_t list = text.find("optics windows:</p>");
  ASSERT_NE(list, std::string::npos);
  const std::size_t end = text.find("</ul>", list);
  ASSERT_NE(end, std::string::npos);
  std::size_t items = 0;
  for (std::size_t at = text.find("<li>", list); at < end; at = text.find("<li>", at + 1)) ++items;
  EXPECT_EQ(items, OpticsWindowRows().size());
}

}  // namespace
}  // namespace korvalin::optics
