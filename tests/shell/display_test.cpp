/*
 * Runs small pieces of the shell's display code and compares what they produce with known results.
 * Two kinds of set-up serve the tests: a bare TestApp when a component can be called directly, and
 * a UiScreen built from markup when objects must find each other in a tree. Tests with a UiScreen
 * let frames pass before they read anything, and then look at public state such as active flags,
 * pictures and vertex colours. The profile and the question popup are reached through their static
 * main pointers, so the markup has to create them first.
 */
#include <gmock/gmock.h>

#include "engine/draw/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "shell/conditions/reference.h"
#include "shell/display/display_components.h"
#include "shell/display/question.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"
#include "shell/profile/profile_assistant.h"
#include "support/ui_screen.h"

using testing::ElementsAre;

namespace {

// A box 10 wide and 20 high with its lowest corner at the origin, so its vertices have a y of
// either 0 or 20.
Geometry Square() {
    Geometry square;
    square.AddBox({{0, 0}, {10, 20}}, Color{});
    return square;
}

}  // namespace

// Two of the names asked for are among the known keys and one is not, yet all three give 0. The
// key list is compared in order as well.
TEST(Reference, AnswersZeroForANameThatNobodyGave) {
    TestApp app;
    EXPECT_EQ(Reference::Get("Lives of a cat"), 0);
    EXPECT_EQ(Reference::Get("TimeIsKnown"), 0);
    EXPECT_EQ(Reference::Get("Ready Rewarded Ad"), 0);
    EXPECT_THAT(Reference::Keys(), ElementsAre("ExtraLifes", "Ready Rewarded Ad", "TimeIsKnown"));
}

TEST(ItemMask, ShowsItsTargetsWhileTheConditionHoldsAndReadsItsOwnSourceNumbers) {
    UiScreen screen(R"(
        <object name="Profile" template="Profile"/>
        <object name="Mask">
          <ItemMask mustBe="EqualGreater" targets="Rich" action="Deactivate">
            <A source="Item" compareItemID="coin"/>
            <B source="Number" value="100"/>
          </ItemMask>
          <object name="Rich"><Rect/></object>
        </object>)");
    ItemMask& mask = screen.Get<ItemMask>("Mask");
    screen.Frames();
    // The limit of 100 is met from below, exactly and after a fall back to 0, so the last pair
    // also proves that a shown target is hidden again.
    for (const auto& [coins, shown] : {std::pair{99, false}, std::pair{100, true}, std::pair{0, false}}) {
        CurrentUser::main->SetItem(ItemID::coin, coins);
        mask.Refresh();
        EXPECT_EQ(screen["Rich"].ActiveSelf(), shown) << coins;
    }

    // Source 1 is a named value for a mask, and an item's count for a comparer.
    CurrentUser::main->SetItem(ItemID::coin, 5);
    // The two nested enums are separate types, so the same number has to be cast into each of
    // them. With 5 coins in the profile, only the comparer reports the 5.
    ItemMask::Value masked;
    masked.source = static_cast<ItemMask::Value::ComparisonSource>(1);
    masked.compareItemID = ItemID::coin;
    Comparer::Value compared;
    compared.source = static_cast<Comparer::Value::ComparisonSource>(1);
    compared.compareItemID = ItemID::coin;
    EXPECT_EQ(masked.GetValue(), 0);
    EXPECT_EQ(compared.GetValue(), 5);
}

TEST(UIGradient, ColoursFromTheLowestToTheHighestAndAFlatShapeInTheFirstColour) {
    TestApp app;
    UIGradient gradient;
    gradient.StartColor = {1, 0, 0, 1};
    gradient.EndColor = {0, 0, 1, 1};
    Geometry square = Square();
    gradient.Rewrite(square);
    for (const Vertex& vertex : square.vertices)
        EXPECT_EQ(vertex.color, vertex.position.y == 0 ? gradient.StartColor : gradient.EndColor);

    Geometry flat;
    // All three points lie at y = 5, so the height to spread the colours over is zero and the
    // first colour has to win.
    flat.AddTriangle({{0, 5}}, {{4, 5}}, {{8, 5}});
    gradient.Rewrite(flat);
    for (const Vertex& vertex : flat.vertices) EXPECT_EQ(vertex.color, gradient.StartColor);
}

TEST(UIOutline2, DrawsTheShapeOnceForEachSideBeneathItself) {
    TestApp app;
    UIOutline2 outline;
    Geometry square = Square();
    const std::size_t once = square.vertices.size();
    outline.Rewrite(square);
    // The shape ends up ten times in the list. Later vertices are drawn over earlier ones, so the
    // original must come last, in its own colour, and the copies before it.
    ASSERT_EQ(square.vertices.size(), once * 10);
    EXPECT_EQ(square.vertices.back().color, Color{});
    EXPECT_EQ(square.vertices.front().color, outline.effectColor);
}

TEST(SetRandomSprite, LeavesThePictureWithAnEmptyList) {
    UiScreen screen(R"(<object name="Star"><Image picture="icons/star"/><SetRandomSprite target="Image"/></object>)");
    screen.Frames();
    EXPECT_EQ(screen.Get<Image>("Star").picture, Picture::Named("icons/star"));
}

TEST(RawImageExtension, FitsThePictureIntoItsParentAndLeavesAnEmptyOne) {
    UiScreen screen(R"(
        <object name="Frame">
          <Rect size="400 400"/>
          <object name="Wide"><Rect size="10 10"/><Image picture="kit/toggle_on"/></object>
          <object name="Empty"><Rect size="10 10"/><Image/></object>
        </object>)");
    // Half of the parent's 400 gives a width of 200, and the picture's proportions of 132 to 68
    // then give a height of about 103.
    const Vec2 wide = RawImageExtension::SizeToParent(screen.Get<Image>("Wide"), 0.5f);
    EXPECT_FLOAT_EQ(wide.x, 200);
    EXPECT_FLOAT_EQ(wide.y, 200 * 68.0f / 132);
    // Without a picture there are no proportions to follow, so the size of 10 by 10 stays.
    EXPECT_EQ(RawImageExtension::SizeToParent(screen.Get<Image>("Empty")), Vec2(10));
}

TEST(Question, ShowsAButtonForEachAnswerAndRefusesToAskNothing) {
    UiScreen screen(R"(
        <UIAssistant/>
        <object name="Question" template="QuestionPopup"/>)");
    screen.Frames();
    Question& question = *Question::main;
    question.Ask("Link", "Join your friends?", {"Yes", "Later", "No"});
    screen.Run(1);
    // Collects the object names of the active buttons in the order of the list, not their
    // captions.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& button : question.buttons)
            if (button->Owner().ActiveSelf()) names.push_back(button->Owner().name);
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("First", "Second", "Third"));
    EXPECT_TRUE(question.IsWaiting());
    // Answers count from zero, so the second button, "Later", gives 1.
    question.buttons[1]->onClick.Invoke();
    EXPECT_EQ(question.GetResult(), 1);
    EXPECT_FALSE(question.IsWaiting());

    screen.Run(1);
    question.Ask("Link", "Well?", {});
    // An empty list of answers must leave nobody waiting, since there would be no button to end
    // the wait.
    EXPECT_THAT(screen.TakeErrors(), ElementsAre("Question without answers!"));
    EXPECT_FALSE(question.IsWaiting());
    EXPECT_FALSE(screen["Question"].ActiveSelf());
}
