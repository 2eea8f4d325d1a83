/*
 * Fixes the exact numbers of the seeded generator, the edges of its draws, the text form of ranges
 * and the guarantees of the shuffles. Changing the generator's arithmetic would change the colours
 * that a seed gives.
 */
#include <gmock/gmock.h>

#include "core/random/picks.h"
#include "support/test_app.h"

using testing::AnyOf, testing::ElementsAre, testing::UnorderedElementsAre, testing::UnorderedElementsAreArray;

namespace {

/// A source whose next unkeyed step lands exactly on `next`.
URandom AboutToDraw(uint32_t next) {
    // Undoes one step, last * multiplier + 1013904223, modulo 2^32. The unsigned arithmetic has to
    // wrap for this to work.
    constexpr uint32_t inverseOfMultiplier = 4276115653;
    return URandom(0, (next - 1013904223) * inverseOfMultiplier);
}

}  // namespace

TEST(URandom, GivesTheSequenceThatLevelsAreColouredBy) {
    URandom random(12);
    for (const int64_t expected : {1033878523, 1576304926, 154760677}) EXPECT_EQ(random.Seed(), expected);
    EXPECT_EQ(URandom(12).Range(9, 0), 2);
    EXPECT_EQ(URandom(0, -700000000).Seed(), -1988233121);
    EXPECT_NEAR(URandom(0, -700000000).Value(), 0.4629f, 1e-4f);
}

TEST(URandom, KeyedDrawsLeaveTheSequenceAlone) {
    URandom random(12, 99);
    EXPECT_EQ(URandom::GetCode("abc"), 557691012);
    EXPECT_EQ(random.Seed("abc"), 1286448079);
    // A keyed draw must not advance last, or adding one would shift every later unkeyed draw.
    EXPECT_EQ(random.last, 99);
}

TEST(URandom, ExtremeDrawsStayInRange) {
    EXPECT_EQ(AboutToDraw(0xFFFFFFFF).Value(), 1);
    // A draw of exactly 1 must give the upper bound 9, not 10.
    EXPECT_EQ(AboutToDraw(0xFFFFFFFF).Range(0, 9), 9);

    // The first event whose running total reaches the draw wins. So 0 picks 'a' despite its zero
    // weight, the smallest step above 0 passes on to 'c', and exactly 0.5 still belongs to 'a'.
    const std::vector<URandom::Event<char>> skewed{{'a', 0}, {'b', 0}, {'c', 1}};
    EXPECT_EQ(AboutToDraw(0).ValueByProbability(skewed), 'a');
    EXPECT_EQ(AboutToDraw(1).ValueByProbability(skewed), 'c');
    EXPECT_EQ(AboutToDraw(0x80000000).ValueByProbability<char>({{'a', 0.5f}, {'b', 0.5f}}), 'a');
}

TEST(Ranges, KeepTheirBoundsAsWritten) {
    const IntRange range = IntRange::Parse("(7,3)");
    EXPECT_EQ(range.ToString(), "(7,3)");
    EXPECT_THAT(Utils::ToList(range), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(FloatRange::Parse("(.1,20)").ToString(), "(0.1,20)");
    // Signs, spaces and a trailing point are refused, though a leading point, as in ".1", is fine.
    for (const char* text : {"(-1,3)", "(1, 3)", "(1.,3)"}) {
        EXPECT_THROW(IntRange::Parse(text), std::invalid_argument) << text;
        EXPECT_THROW(FloatRange::Parse(text), std::invalid_argument) << text;
    }
}

TEST(Picks, NeverRepeatAnElementOrLeaveOneInPlace) {
    TestApp app;
    const std::vector<int> three{1, 2, 3};
    for (int seed = 0; seed < 40; ++seed) {
        URandom random(seed * 7919);
        // Three elements have only these two orders in which none keeps its place.
        EXPECT_THAT(Utils::Unsort(three, seed % 2 ? &random : nullptr),
                    AnyOf(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
        EXPECT_THAT(Utils::GetRandom(three, 2), AnyOf(ElementsAre(1, 2), ElementsAre(1, 3), ElementsAre(2, 3)));
        // The upper bound is exclusive. Four draws from three values use each once, and the extra
        // one is 0.
        EXPECT_THAT(RandomExtensions::GetRandomInt(0, 3, 4), UnorderedElementsAre(0, 1, 2, 0));
        auto input = three;
        EXPECT_THAT(RandomExtensions::GetRandomOrderWithSource(input, 3), UnorderedElementsAreArray(three));
    }
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}), 0);
    EXPECT_THAT(Utils::Unsort(OrderedMap<int, int>{{1, 10}, {2, 20}}).values(), ElementsAre(20, 10));
}
