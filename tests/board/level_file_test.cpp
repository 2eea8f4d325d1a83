/*
 * Reads level files and the level catalogue from text and checks what is kept, what is refused and
 * with which message. One valid level serves as the base, and the refusal cases are copies of it
 * with a single spot changed. Parse reads a whole level, Preload its header until Load is called,
 * and LevelManager finds a level by its row in the catalogue, whose key names the level's file.
 */
#include <gmock/gmock.h>

#include "board/level/level_manager.h"
#include "board/level/xml_reading.h"
#include "board/sample_contents.h"
#include "engine/data/resources.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// ToXml must reproduce this text to the character, so spacing and attribute order matter. The
// expected messages count its lines from 1, with the param on 3 and the empty slot on 15; a line
// added here shifts them.
const std::string levelFile =
    R"x(<level type="MatchThreeSwapRule" bonus="" number="7" deep="0" deepHeight="12" color="2" r_colors="0" size="(2, 1)" star1="10" star2="20" star3="30" moves="5" path="" physic="Realistic" mask="3,100">
  <parameters>
    <param name="note" value="2.5" coord="(1, 2)" color="4">text</param>
  </parameters>
  <goals>
    <goal type="ColorCollectionGoal" />
  </goals>
  <extensions />
  <slots>
    <slot position="(0, 0)">
      <c name="SimpleChip" type="0">
        <p name="color" value="0" color="1" />
      </c>
    </slot>
    <slot position="(1, 0)" />
  </slots>
  <bigObjects />
</level>
)x";

// Changes the first occurrence in a copy of the level. The searched text must occur, or replace
// throws std::out_of_range for the position that find returns.
std::string With(const std::string& from, const std::string& to) {
    return std::string(levelFile).replace(levelFile.find(from), from.size(), to);
}

}  // namespace

TEST(LevelFile, IsWrittenAsItWasRead) {
    Playfield field;
    const LevelDesign design = LevelDesign::Parse(levelFile);
    EXPECT_EQ(design.ToXml(), levelFile);
    EXPECT_EQ(design["note"].Int(), 2);
    EXPECT_EQ((*design.slots[0].chip())["color"].ItemColor, ItemColor::Green);
}

TEST(LevelFile, OneThatCannotBePlayedIsRefusedWithWhatAndWhere) {
    SampleField field("r");
    // Neighbouring rows fail at different stages. A height of 2000000000 still fits a 32-bit int
    // and is refused as a height, while 99999999999 does not fit and is refused as a size that
    // cannot be read. The mask has 2 entries, so raising the colour count to 3 breaks their
    // agreement.
    const std::pair<std::string, std::string> cases[]{
        {levelFile.substr(0, levelFile.find("<slots>") + 3), "line 9: the level is not valid XML"},
        {"", "line 1: the level is not valid XML"},
        {With(R"(color="2")", R"(color="7")"), "line 1: <level>: the colour count is 7"},
        {With(R"(color="2")", R"(color="3")"), "the length of the mask is 2"},
        {With("(2, 1)", "(0, 1)"), "the width is 0"},
        {With("(2, 1)", "(2, 2000000000)"), "the height is 2000000000"},
        {With("(2, 1)", "(2, 99999999999)"), "line 1: <level>: size"},
        {With(R"(deep="0" deepHeight="12")", R"(deep="1" deepHeight="51")"), "the deep height is 51"},
        {With(R"(moves="5")", ""), R"(the attribute "moves" is missing)"},
        {With(R"(value="2.5")", R"(value="2,5")"), R"(line 3: <param>: "2,5" in value)"},
        {With(R"(color="1")", R"(color="9")"), "line 12: <p>: 9 is not a colour"},
        {With("(1, 0)", "(1, 1)"), "line 15: <slot>: the cell (1, 1) lies outside the board"},
        {With("(1, 0)", "(0, 0)"), "line 15: <slot>: the cell (0, 0) is listed twice"},
        {With(R"(moves="5")", R"(moves="-5")"), "line 1: <level>: the level has -5 moves"},
        {With(R"(type="0")", R"(type="7")"), "line 11: <c>: 7 is not a kind of content"},
        {With("<bigObjects />",
              R"x(<bigObjects><b position="(0, 0)"><c name="SampleBigCrate" type="1"/></b></bigObjects>)x"),
         "line 17: <b>: SampleBigCrate at (0, 0) covers (0, 1)"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { LevelDesign::Parse(text); }, ThrowsMessage<LevelError>(HasSubstr(message)));
}

TEST(LevelFile, APreloadReadsTheHeaderAloneUnlessSomethingPrecedesIt) {
    Playfield field;
    const LevelDesign header = LevelDesign::Preload(levelFile);
    EXPECT_FALSE(header.IsLoaded());
    EXPECT_EQ(header.thirdStarScore, 30);
    EXPECT_TRUE(header.slots.empty());
    EXPECT_EQ(header.Load().slots.size(), 2u);
    // With an XML declaration in front, the level is not the first thing in the text, and Preload
    // reads everything at once.
    EXPECT_TRUE(LevelDesign::Preload("<?xml version=\"1.0\"?>" + levelFile).IsLoaded());
}

TEST(LevelExtensionInfo, KeepsTheFirstSetOfACell) {
    LevelExtensionInfo info;
    info.slotParameters.emplace_back(int2{1, 1})["v"].SetBool(true);
    info.slotParameters.emplace_back(int2{1, 1});

    // Two sets were entered for (1, 1). The first, with v true, is the one found, and after the
    // look-ups the list holds one entry; a cell without a set gives none.
    EXPECT_TRUE((*info.At({1, 1}))["v"].Bool());
    EXPECT_FALSE(info.At({2, 2}));
    EXPECT_EQ(info.slotParameters.size(), 1u);
}

TEST(LevelManager, FindsLevelsByRowAndCountsAStarAtItsScore) {
    Playfield field;
    Resources::Provide("LevelInfoAsset.xml",
                       R"(<levels><level number="9" key="test" star1="10" star2="20" star3="30"/></levels>)");
    Resources::Provide("levels/level_test.xml", levelFile);
    const auto catalogue = field.Spawn<LevelManager>();
    StartTask(catalogue->Initialize());

    // Rows count from 1 and are independent of the number attributes: the sole row says 9, and the
    // level it leads to says 7.
    EXPECT_TRUE(catalogue->Exist(1) && !catalogue->Exist(0) && !catalogue->Exist(2));
    EXPECT_EQ(catalogue->GetDesign(1).number, 7);
    EXPECT_THROW(catalogue->GetDesign(2), std::out_of_range);
    // A score at a threshold earns its star, as in the level itself.
    for (const auto& [score, stars] : {std::pair{9, 0}, {10, 1}, {19, 1}, {20, 2}, {30, 3}, {31, 3}})
        EXPECT_EQ(catalogue->GetStarCount(1, score), stars) << score;
}

TEST(LevelManager, RefusesACatalogueRowWithAnUnknownPicture) {
    Playfield field;
    EXPECT_THAT([] { LevelInfoAsset::Parse(R"(<levels><level number="1" miniGoal="no/such" key="a"/></levels>)"); },
                ThrowsMessage<LevelError>(HasSubstr(R"(there is no picture "no/such")")));
}
