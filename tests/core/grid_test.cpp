/*
 * Pins down the integer geometry of the board: reading cells from text, turning and mirroring
 * sides, listing the cells of an area, and hashing. The tests need no running app, as they work on
 * plain values.
 */
#include <gmock/gmock.h>

#include <unordered_set>

#include "core/grid/area.h"
#include "core/grid/int3.h"
#include "core/grid/side.h"

using testing::ElementsAre;
using testing::ThrowsMessage;

// Parse searches the text, so "(x)" is skipped. Spaces are allowed only after the comma.
TEST(Int2, ReadsTheFirstWellFormedPair) {
    const std::pair<const char*, int2> cases[] = {
        {"(1,2)", {1, 2}}, {"(1,   2)", {1, 2}}, {"slot (x) (-2, 5) (7, 7)", {-2, 5}}, {"((3, -1))", {3, -1}}};
    for (const auto& [text, cell] : cases) {
        EXPECT_EQ(int2::Parse(text), cell) << text;
        EXPECT_EQ(int2::Parse(cell.ToString()), cell);
    }
    EXPECT_EQ(int3::Parse("(1, -2,3)").ToString(), "(1, -2, 3)");
}

TEST(Int2, RefusesAnythingElse) {
    for (const std::string text : {"( 1,2)", "1,2", "(1 ,2)", "(1,2", "(-,2)", "(1,2,3)", "(1.5,2)", ""})
        EXPECT_THAT([&] { int2::Parse(text); },
                    ThrowsMessage<std::invalid_argument>("Can't to parse \"" + text +
                                                         "\" to int2 format. It must have next format: (int,int)"));
    // Well formed, but one above the largest 32-bit int, so the error is of another type.
    EXPECT_THROW(int2::Parse("(2147483648,0)"), std::out_of_range);
}

// A turn is in steps of 45 degrees, counter-clockwise when positive: ten steps are a full round
// plus two, from Top to Left. Null is not kept by RotateSide, even for zero steps, so a caller
// that needs it kept must test for it first.
TEST(Side, TurnsBothWaysAndKeepsNullOutOfMirrors) {
    EXPECT_EQ(Utils::RotateSide(Side::Right, -1), Side::BottomRight);
    EXPECT_EQ(Utils::RotateSide(Side::Top, 10), Side::Left);
    EXPECT_EQ(Utils::RotateSide(Side::Null, 0), Side::BottomRight);
    EXPECT_EQ(Utils::MirrorSide(Side::Null), Side::Null);
    EXPECT_EQ(int2::one + Side::Null, int2::one);
    EXPECT_FALSE(Utils::IsStraight(Side::Null));
}

TEST(Side, StepsAgreeWithAngles) {
    for (const Side side : Utils::allSides) {
        EXPECT_LT(Distance(Direction(Utils::ToAngle(side)), {Utils::Cos(side), Utils::Sin(side)}), 1e-4f);
        EXPECT_EQ(int2::zero - side, Utils::ToInt2(Utils::MirrorSide(side)));
        EXPECT_EQ(int2::zero + Utils::Horizontal(side) + Utils::Vertical(side), Utils::ToInt2(side));
    }
}

// The second pair is a size, not a corner: {1, 1} with size {2, 2} ends at (2, 2). A size of zero
// in one direction leaves no cells at all.
TEST(Area, IncludesItsEdges) {
    const area square{{1, 1}, {2, 2}};
    EXPECT_THAT(square.GetPoints(), ElementsAre(int2{1, 1}, int2{1, 2}, int2{2, 1}, int2{2, 2}));
    EXPECT_TRUE(square.IsItInclude(square));
    EXPECT_FALSE(square.IsItInclude(int2{3, 2}));
    EXPECT_TRUE(square.IsItIntersect({{2, 2}, {5, 5}}));
    EXPECT_FALSE(square.IsItIntersect({{3, 2}, {5, 5}}));

    const area empty{{0, 0}, {0, 3}};
    EXPECT_FALSE(empty.IsItInclude(int2::zero));
    EXPECT_TRUE(empty.GetPoints().empty());
}

// A 9 by 9 board must hash without a single collision, negative coordinates included.
TEST(Int2, HashesEveryCellOfABoardApart) {
    std::unordered_set<std::size_t> hashes;
    for (const int2 cell : area{{-4, -4}, {9, 9}}.GetPoints()) hashes.insert(std::hash<int2>{}(cell));
    EXPECT_EQ(hashes.size(), 81u);
    const std::unordered_set<int3> cells{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(cells.size(), 2u);
    const std::unordered_set<area> areas{{{0, 0}, {9, 9}}, {{0, 0}, {9, 9}}, {{0, 1}, {9, 9}}};
    EXPECT_EQ(areas.size(), 2u);
}
