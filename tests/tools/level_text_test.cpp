/*
 * Takes level text through its XML form into the game's own level design, and compares the level
 * catalogue with the stored level files. Colours need the most care, since chips, goals and drops
 * hold an index into the design's mask instead of a colour.
 */
#include "level_compiler/level_text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/data/resources.h"
#include "support/playfield.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;
using enum ItemColor;

TEST(LevelText, GemsAndGoalsKeepTheirColoursThroughTheLevelFile) {
    Playfield field;
    // The goal puts yellow and blue first and the red gem fills the third place, so the mask is
    // yellow, blue, red. The gem `b` is therefore stored as 1.
    const std::string xml = ParseLevelText(R"(
        moves: 7
        colors: 3
        goal: colors y=12 b=4
        E = GeneratorExtended drops="b*3"
        - E -
        b y r)",
                                           "levels/042.txt")
                                .ToXml();
    const LevelDesign design = LevelDesign::Parse(xml);

    EXPECT_EQ(design.number, 42);
    EXPECT_EQ(design.movesCount, 7);
    EXPECT_EQ(design.fieldSize, (int2{3, 2}));
    ASSERT_FALSE(design.randomizeColors);
    const auto shown = [&](const SlotContent& chip) {
        return design.mask.at(static_cast<int>(chip["color"].ItemColor));
    };
    EXPECT_THAT(
        (std::vector{shown(*design.slots[0].chip()), shown(*design.slots[1].chip()), shown(*design.slots[2].chip())}),
        ElementsAre(Blue, Yellow, Red));
    // `count` is the number of colours asked for, and `count_1` is the amount for mask entry 1:
    // four blue.
    EXPECT_EQ(design.goals.at(0)["count"].Int(), 2);
    EXPECT_EQ(design.goals[0]["count_1"].Int(), 4);
    EXPECT_EQ(design.mask[1], Blue);

    pugi::xml_document drop;
    // Holes take no place among the slots: after the three of the bottom row, index 3 is the
    // generator in the middle of the top row.
    ASSERT_TRUE(drop.load_string((*design.slots.at(3).GetSlotContent("GeneratorExtended"))["case1"].Text.c_str()));
    const SlotContent dropped = SlotContent::Deserialize(drop.document_element());
    EXPECT_EQ(shown(dropped), Blue);
    EXPECT_EQ(dropped["_weight"].Float, 3);
}

TEST(LevelText, ErrorsNameTheFileAndTheLine) {
    Playfield field;
    EXPECT_THAT([] { ParseLevelText("\nQ = Slot\nr Q", "oasis.txt"); },
                ThrowsMessage<LevelTextError>(HasSubstr("oasis.txt:2: there is no template \"Slot\"")));
}

TEST(LevelText, TheCatalogueAgreesWithEveryLevelFile) {
    Playfield field;
    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_string(Resources::Text("LevelInfoAsset").value().c_str()));
    int number = 0;
    for (const pugi::xml_node row : catalogue.document_element().children()) {
        const std::string xml = Resources::Text(fmt::format("Levels/level_{}", row.attribute("key").value())).value();
        EXPECT_THAT(xml, StartsWith("<level "));
        const LevelDesign design = LevelDesign::Parse(xml);
        // Rows must be numbered from 1 without gaps and in order, since the counter rises by one
        // for each.
        EXPECT_EQ(design.number, ++number);
        EXPECT_EQ(design.firstStarScore, row.attribute("star1").as_int());
        EXPECT_EQ(design.secondStarScore, row.attribute("star2").as_int());
        EXPECT_EQ(design.thirdStarScore, row.attribute("star3").as_int());
    }
    // Catches a level file that has no row in the catalogue.
    EXPECT_EQ(number, std::ssize(Resources::TextNames("Levels")));
    // Without this, an empty catalogue and no files would agree.
    EXPECT_GT(number, 0);
}

}  // namespace
