/*
 * Checks the rectangle arithmetic and the number formatting with fixed values and no runtime
 * context. The rectangle tests compare results exactly, which works because their inputs are whole
 * numbers, while the formatting test runs once for each row of a value table.
 */
#include "runtime/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A rectangle holds its left and top edges, not its right and bottom ones, so that two that
// touch never both take one point.
TEST(RectTest, HoldsItsTopLeftEdgesButNotItsBottomRightOnes) {
    rt::Rect r{10, 20, 30, 40};
    // With left 10 and width 30 the right edge is 40, so 39.999 is inside and 40 is not; likewise
    // 20 + 40 puts the bottom edge at 60.
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({39.999, 59.999}));
    EXPECT_FALSE(r.contains({40, 30}));
    EXPECT_FALSE(r.contains({20, 60}));
    EXPECT_FALSE(r.contains({9.999, 30}));
    EXPECT_EQ(r.centre(), (rt::Point{25, 40}));
    EXPECT_TRUE((rt::Rect{0, 0, 0, 5}).empty());
}

TEST(RectTest, UniteSpansBothAndAnEmptyOneAddsNothing) {
    rt::Rect a{0, 0, 10, 10}, b{20, -5, 5, 5}, none{100, 100, 0, 0};
    // The union runs from the smaller left and top (0, -5) to the larger right and bottom (25,
    // 10), which gives width 25 and height 15.
    EXPECT_EQ(rt::unite(a, b), (rt::Rect{0, -5, 25, 15}));
    EXPECT_EQ(rt::unite(a, none), a);
    EXPECT_EQ(rt::unite(none, b), b);
}

struct NumberCase {
    double value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumberTest, WritesWholeNumbersPlainAndOthersWithAtMostThreeDecimals) {
    EXPECT_EQ(rt::formatNumber(GetParam().value), GetParam().text);
}

// A small negative such as -0.0004 rounds to zero and must lose its sign too. The sum 0.1 + 0.2 is
// slightly more than 0.3 as a double, and 1e15 + 0.5 is exactly representable, so its half must
// survive.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{-0.0, "0"}, NumberCase{-0.0004, "0"},
                      NumberCase{12, "12"}, NumberCase{-7, "-7"}, NumberCase{1.5, "1.5"},
                      NumberCase{0.1 + 0.2, "0.3"}, NumberCase{2.0005, "2.001"},
                      NumberCase{1.9999, "2"}, NumberCase{1e15, "1000000000000000"},
                      NumberCase{1e15 + 0.5, "1000000000000000.5"},
                      NumberCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                      NumberCase{std::numeric_limits<double>::infinity(), "inf"}));

}  // namespace
