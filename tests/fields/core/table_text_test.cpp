// The field table as tab-separated text and as Markdown: one row per field, cells kept whole.
#include "fields/core/table_text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace korvalin::fields {
namespace {

TEST(TableText, EveryFieldIsOneTsvRowOfThreeCellsEvenWithTabsOrBreaksInside) {
  const std::vector<TableRow> rows = {
      {"", "wavelength", "1030", "nm"},
      {"", "odd\tcaption", "1e-3", "line\nbreak"},
      {"", "no unit", "-2.5", ""},
  };
  EXPECT_EQ(TableTsv(rows),
            "caption\tvalue\tunit\n"
            "wavelength\t1030\tnm\n"
            "odd caption\t1e-3\tline break\n"
            "no unit\t-2.5\t\n");
}

TEST(TableText, MarkdownHasATableUnderAHeadingPerGroupAndEscapesBars) {
  const std::vector<TableRow> rows = {
      {"", "lone", "1", "m"},
      {"mirror", "R|1", "0.99", ""},
      {"mirror", "R2", "0.98", ""},
      {"cavity", "length", "50", "mm"},
  };
  EXPECT_EQ(TableMarkdown(rows, 3),
            "| caption | value | unit |\n|---|--:|---|\n| lone | 1 | m |\n"
            "\n### mirror\n\n"
            "| caption | value | unit |\n|---|--:|---|\n| R\\|1 | 0.99 |  |\n| R2 | 0.98 |  |\n"
            "\n### cavity\n\n"
            "| caption | value | unit |\n|---|--:|---|\n| length | 50 | mm |\n");
}

TEST(TableText, AGroupWhoseRowsStandApartIsOneTableUnderOneHeading) {
  const std::vector<TableRow> rows = {
      {"pulse", "duration", "100", "fs"}, {"train", "rate", "80", "MHz"},    {"pulse", "energy", "12.5", "pJ"},
      {"", "medium", "air", ""},          {"train", "period", "12.5", "ns"},
  };
  EXPECT_EQ(TableMarkdown(rows, 2),
            "## pulse\n\n"
            "| caption | value | unit |\n|---|--:|---|\n| duration | 100 | fs |\n| energy | 12.5 | pJ |\n"
            "\n## train\n\n"
            "| caption | value | unit |\n|---|--:|---|\n| rate | 80 | MHz |\n| period | 12.5 | ns |\n"
            "\n| caption | value | unit |\n|---|--:|---|\n| medium | air |  |\n");
}

TEST(TableText, NoRowsGiveAHeaderOnlyTsvAndAnEmptyMarkdown) {
  EXPECT_EQ(TableTsv({}), "caption\tvalue\tunit\n");
  EXPECT_EQ(TableMarkdown({}, 2), "");
}

}  // namespace
}  // namespace korvalin::fields
