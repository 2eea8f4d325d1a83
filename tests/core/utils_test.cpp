/*
 * Checks the small helpers for text, time, collections, colours and easing against values worked
 * out beforehand. Most cases sit at an edge: ties, empty input, overflow, or a wrap past a full
 * turn.
 */
#include <gmock/gmock.h>

#include "core/grid/side.h"
#include "core/utils/collections.h"
#include "core/utils/easing_functions.h"
#include "core/utils/enum_values.h"
#include "core/utils/hsb_color.h"
#include "core/utils/pair.h"
#include "core/utils/text.h"
#include "core/utils/time_extension.h"
#include "core/utils/tree_folder.h"
#include "core/utils/vectors.h"

TEST(CheckSum, WrapsEachTermOfUtf16UnitsAndIsStoredAsDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},    {"abc", "49202"}, {"\uEA60\uEA60", "-1389634589"}, {"\U0001F600", "1997410490"},
        {"é", "234"}, {"\xE9", "234"}};
    for (const auto& [text, sum] : cases) EXPECT_EQ(Utils::CheckSumText(text), sum) << text;
    // The total exceeds 32 bits, so only the terms may wrap, not their sum.
    EXPECT_EQ(Utils::CheckSumText(std::string(2000, 'c')), "20009990100");
}

TEST(Text, MakesDisplayNamesAndFillsPhrases) {
    EXPECT_EQ(Utils::NameFormat("StraightChipPhysic", "", "ChipPhysic", false), "Straight");
    EXPECT_EQ(Utils::NameFormat("IMoveGoal", "I", "ChipPhysic"), "Move Goal");
    EXPECT_EQ(Utils::FormatText("{1} of {0}", 5, "two"), "two of 5");
}

// From exactly one day up, minutes are dropped rather than rounded. A time already past shows as
// zero.
TEST(Countdown, ReadsDaysAndHoursThenAClockEverywhere) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(6) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(59), "6d 2h"},
        {TimeSpan::FromDays(1), "1d 0h"},
        {TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), "23:59:59"},
        {TimeSpan::FromMinutes(62), "01:02:00"},
        {TimeSpan::FromSeconds(9), "00:00:09"},
        {TimeSpan::FromSeconds(-30), "00:00:00"},
    };
    for (const auto& [left, shown] : cases) EXPECT_EQ(TimeExtension::CountdownText(left), shown) << left.TotalSeconds();
}

TEST(Collections, PickTheFirstOfEqualsAndAnswerEmptyValues) {
    const std::vector<std::string> words{"abc", "longest", "largest", "xyz"};
    const auto length = [](const std::string& word) { return static_cast<int>(word.size()); };
    EXPECT_EQ(Utils::GetMax(words, length), "longest");
    EXPECT_EQ(Utils::GetMin(words, length), "abc");
    // Every score lies below the smallest int, and the answer is then the empty value, not the
    // first word.
    EXPECT_EQ(Utils::GetMax(words, [](const auto&) { return -3e9f; }), "");
    EXPECT_EQ(Utils::Get(words, 4), "");
    EXPECT_EQ(Utils::Get(words, -1), "");
    EXPECT_EQ(Utils::Get(OrderedMap<int, int>{{7, 1}}, 0), 0);
    // Unlike Get, Swap throws on a bad index.
    EXPECT_THROW(Utils::Swap(words, 0, 4), std::out_of_range);
}

TEST(Pair, IgnoresOrder) {
    EXPECT_EQ(Pair("line", "area"), Pair("area", "line"));
    EXPECT_NE(Pair("line", "line"), Pair("line", "area"));
    // Equal pairs must hash alike, or a hashed container would hold both orders.
    EXPECT_EQ(std::hash<Pair<std::string>>{}(Pair("line", "area")),
              std::hash<Pair<std::string>>{}(Pair("area", "line")));
}

TEST(EnumValues, ListsTheNamedValuesInTheirOrder) {
    EXPECT_THAT(Utils::EnumValues<Side>(),
                testing::ElementsAre(Side::Null, Side::Right, Side::TopRight, Side::Top, Side::TopLeft, Side::Left,
                                     Side::BottomLeft, Side::Bottom, Side::BottomRight));
    EXPECT_TRUE(Utils::EnumValues<int>().empty());
}

TEST(TreeFolder, IsKnownByItsFullPath) {
    const TreeFolder split{"Bombs/Lines", "Cross"};
    const TreeFolder other{"Bombs", "Lines/Cross"};
    EXPECT_EQ(split, other);
    EXPECT_EQ(std::hash<TreeFolder>{}(split), std::hash<TreeFolder>{}(other));
}

// Angles run from 0 to 360, so 200 must not come back as -160.
TEST(Vectors, MeasureAnglesAllTheWayRound) {
    for (const float degrees : {0.f, 30.f, 135.f, 200.f, 350.f})
        EXPECT_NEAR(Utils::Angle(Utils::Rotate({2, 0}, degrees)), degrees, 1e-3f);
    EXPECT_EQ(Utils::Angle({0, 0}), 0);
}

TEST(EasingFunctions, FollowTheirFormulas) {
    using namespace EasingFunctions;
    EXPECT_FLOAT_EQ(easeInOutQuad(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(easeInOutQuad(0.75f), 0.875f);
    EXPECT_FLOAT_EQ(easeOutCubic(0.5f), 0.875f);
    // 1 - 16 * 0.25^5 = 0.984375.
    EXPECT_FLOAT_EQ(easeInOutQuint(0.75f), 0.984375f);
    EXPECT_NEAR(easeInOutElastic(0.5f), 0.5f, 1e-5f);
}

TEST(HSBColor, SurvivesARoundTripAndBlendsTheShortWay) {
    for (float hue = 0.04f; hue < 1; hue += 0.08f) {
        const HSBColor back(HSBColor(hue, 0.6f, 0.8f).ToColor());
        EXPECT_LT(std::abs(back.h - hue) + std::abs(back.s - 0.6f) + std::abs(back.b - 0.8f), 1e-4f) << hue;
    }
    // From 0.1 to 0.7 the short way goes down through 0: 0.4 in all, so halfway is -0.1, which
    // wraps to 0.9.
    EXPECT_NEAR(HSBColor::Lerp({0.1f, 1, 1}, {0.7f, 1, 1}, 0.5f).h, 0.9f, 1e-5f);
    // Black has no hue of its own, so the blend takes the other colour's.
    EXPECT_EQ(HSBColor::Lerp({0.1f, 1, 0}, {0.7f, 1, 1}, 0.5f).h, 0.7f);
}
