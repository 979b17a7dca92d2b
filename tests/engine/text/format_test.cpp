/*
 * Checks text formatting and case conversion against literal strings, and that malformed patterns
 * and empty input throw.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/text/text_case.h"

namespace ember {
namespace {

TEST(Format, PutsArgumentsInByPositionAndPattern) {
  EXPECT_EQ(Format("{1}/{0} {{x}}", "all", 7), "7/all {x}");
  EXPECT_EQ(Format("{0:00}:{1:00}", 125, 4), "125:04");
  // Width 4 pads on the left and -3 on the right. The é takes two bytes but counts as one
  // character, so two spaces follow it.
  EXPECT_EQ(Format("{0,4:0.0}|{1,-3}|", 2.25f, "é"), " 2.3|é  |");
  // A value that rounds to zero loses its minus sign: -0.01 gives 0.0.
  EXPECT_EQ(Format("{0} {1:0.##} {2:0.0}", 0.1f, 1.5f, -0.01f), "0.1 1.5 0.0");
  EXPECT_EQ(Format("{0:N0} {1:P0}", -1234567, 0.25f), "-1,234,567 25%");
  for (const char* malformed : {"{1}", "{0", "{x}", "{0:zz}"})
    EXPECT_THROW(Format(malformed, 1), ContentError) << malformed;
}

TEST(TextCase, CoversTheGamesLanguagesAndSparesColourTags) {
  EXPECT_EQ(ToUpper("đang tải, ação ñ 戦う <color=gold>ưu</color>"), "ĐANG TẢI, AÇÃO Ñ 戦う <color=gold>ƯU</color>");
  EXPECT_EQ(ToTitleCase("hELLO ĐẾN wORLD"), "Hello Đến World");
  EXPECT_EQ(FirstCharToUpper("éLLO there"), "ÉLLO there");
  EXPECT_THROW(FirstCharToUpper(""), std::invalid_argument);
}

}  // namespace
}  // namespace ember
