/*
 * Drives buttons, toggles, sliders and text fields through simulated input and checks what a
 * player would see or cause. Each test builds a small UiScreen from markup, finds its parts by
 * object name, then taps, drags or types and reads the result, letting frames pass where the
 * change needs time. Positions are measured from the middle of the screen, so a button of size 400
 * reaches from -200 to 200 on both axes.
 */
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/ui_screen.h"

namespace {

const std::string button = R"(<object name="Button"><Rect size="400"/><Button/></object>)";

// The handler keeps the address of this object, so a Clicks must stay alive and in place while
// clicks can still come.
struct Clicks {
    explicit Clicks(const UiScreen& screen) {
        screen.Get<Button>("Button").onClick.Add([this] { ++count; });
    }

    int count = 0;
};

}  // namespace

TEST(Pointer, ReachesAButtonOnlyWhenNothingForbidsIt) {
    // The parent is 100 wide and the button in it 400, so a tap at 150 is outside the parent and
    // inside the button. A plain parent lets that tap through, while a Mask cuts it off.
    const auto inside = [](const std::string& attributes, const std::string& components) {
        return "<object name='Around' " + attributes + "><Rect size='100'/>" + components + button + "</object>";
    };
    // Covers the whole screen as a sibling of the button. Coming later puts it on top, unless its
    // Canvas has order -1; a Canvas on the Popup layer is on top even when it comes first.
    const auto cover = [](const std::string& components) {
        return "<object name='Cover'><Rect anchor='fill'/>" + components + "</object>";
    };
    // The two results are separate: a group that is not interactable stops the click but still
    // counts as UI under the pointer, while takesPointer='false' lets the pointer pass as if
    // nothing were there.
    const struct {
        std::string content;
        bool clicks;
        bool isOverUI;
    } cases[] = {
        {inside("", "<CanvasGroup opacity='0'/>"), true, true},
        {inside("scale='0'", ""), false, false},
        {inside("active='false'", ""), false, false},
        {inside("rotation='45' scale='0.5'", ""), false, false},
        {inside("", "<Mask/>"), false, false},
        {inside("", "<CanvasGroup interactable='false'/>"), false, true},
        {inside("", "<CanvasGroup takesPointer='false'/>"), false, false},
        {inside("", "<Canvas takesPointer='false'/>"), false, false},
        {button + cover("<Image/>"), true, true},
        {button + cover("<HitArea/>"), false, true},
        {button + cover("<HitArea/><Canvas order='-1'/>"), true, true},
        {cover("<HitArea/><Canvas layer='Popup'/>") + button, false, true},
    };
    for (const auto& [content, clicks, isOverUI] : cases) {
        UiScreen screen(content);
        const Clicks seen(screen);
        // At scale 0.5 and turned by 45 degrees the button is a diamond that reaches 200 * 0.5 *
        // 1.414, about 141, along the x axis, so 150 misses it.
        screen.Tap({150, 0});
        EXPECT_EQ(seen.count, clicks ? 1 : 0) << content;
        EXPECT_EQ(Pointer::IsOverUI(), isOverUI) << content;
    }
}

TEST(Button, DipsEvenWhilePausedAndClicksOnlyWhenReleasedOnIt) {
    UiScreen screen(button);
    const Clicks clicks(screen);
    Time::SetScale(0);

    screen.Press({199, 0});
    screen.Run(0.3f);
    // Below a scale of 0.95 the edge lies within 190, so the pointer at 199 is by now outside the
    // shrunken shape, and the release must still count.
    EXPECT_LT(screen["Button"].LocalScale().x, 0.95f);
    screen.Release();
    EXPECT_EQ(clicks.count, 1) << "a press on the very edge survives the dip";

    screen.Press({0, 0});
    // Leaving the button with the pointer held brings back the full scale, and the release out
    // there adds no click.
    screen.MoveTo({600, 0});
    screen.Run(0.3f);
    EXPECT_EQ(screen["Button"].LocalScale(), Vec2(1));
    screen.Release();
    EXPECT_EQ(clicks.count, 1);
}

TEST(Button, LeavesItsScaleToAHandlerThatHidesOrDestroysIt) {
    const std::pair<void (*)(SceneObject&), float> cases[] = {
        {[](SceneObject& object) { object.SetLocalScale(0); }, 0},
        {[](SceneObject& object) { object.SetActive(false); }, 1},
        {[](SceneObject& object) { object.DestroyNow(); }, 1},
    };
    for (const auto& [handler, scale] : cases) {
        UiScreen screen(button);
        // The pin keeps the object readable after the handler has destroyed it, so its last scale
        // can still be checked.
        const Pin<SceneObject> object(screen["Button"]);
        screen.Get<Button>("Button").onClick.Add([&] { handler(*object); });
        screen.Tap();
        screen.Run(0.5f);
        EXPECT_EQ(object->LocalScale(), Vec2(scale));
        EXPECT_FALSE(Pointer::IsOverUI());
    }
}

TEST(Button, IsDrawnGreyWithItsChildrenWhileLocked) {
    UiScreen screen(R"(<object name="Button"><Button/>
                         <object name="Icon"><Rect size="600"/><Image picture="kit/round_red"/></object></object>)");
    const auto redness = [] {
        // Grey has red and green about equal, so the difference falls towards zero when the locked
        // button takes the colour out of its child picture.
        const Pixel middle = Renderer::Current().Screenshot().At(270, 480);
        return middle.r - middle.g;
    };
    EXPECT_GT(redness(), 100);
    screen.Get<Button>("Button").interactable = false;
    EXPECT_LT(redness(), 25);
}

TEST(Toggle, FlipsItsCheckmarkAndTellsOfIt) {
    UiScreen screen(R"(<object name="Box" template="KitCheckbox"/>)");
    std::vector<bool> heard;
    screen.Get<Toggle>("Box").onValueChanged.Add([&](bool on) { heard.push_back(on); });
    screen.Tap();
    EXPECT_TRUE(screen["Tick"].ActiveSelf());
    screen.Tap();
    EXPECT_FALSE(screen["Tick"].ActiveSelf());
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST(Slider, FollowsThePointerWithinItsRange) {
    UiScreen screen(R"(<object name="Slider" template="KitSlider"><Slider minValue="10" maxValue="20"/></object>)");
    const Slider& slider = screen.Get<Slider>("Slider");
    screen.Press({-200, 0});
    // A quarter of the way from 10 to 20 is 12.5, and the fill picture shows the same quarter.
    EXPECT_NEAR(slider.Value(), 12.5f, 0.01f);
    EXPECT_NEAR(slider.fill->fill, 0.25f, 0.01f);
    // Far beyond the end the value stops at the maximum, and the height of the pointer does not
    // matter once the slider is held.
    screen.MoveTo({700, 500});
    EXPECT_EQ(slider.Value(), 20);
}

TEST(TextField, KeepsWholePrintableCharactersUpToItsLimit) {
    UiScreen screen(R"(<object name="Name" template="KitTextField"><TextField characterLimit="4"/></object>)");
    TextField& field = screen.Get<TextField>("Name");
    // The limit counts characters, not bytes: the first case keeps four characters that take ten
    // bytes. Control characters and bytes that form no whole printable character are dropped
    // without ending the input, so what follows them is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"é별😀ab", "é별😀a"},
        {"a\n\x01\x7f<", "a<"},
        {"\xff\x80x\xc0\xaf\xed\xa0\x80\xef\xbf\xbfy\xe2\x82", "xy"},
    };
    for (const auto& [typed, kept] : cases) {
        // Without this the four characters of the first case would leave no room for the second.
        field.SetText("");
        Input::QueueText(typed);
        screen.Frames();
        EXPECT_EQ(field.Text(), kept);
    }

    field.SetText("é별😀");
    // Backspace takes away the whole last character, though it is several bytes long. Enter ends
    // the typing, so the x queued after it must not arrive.
    Input::QueueKey(Key::Backspace);
    Input::QueueKey(Key::Enter);
    Input::QueueText("x");
    screen.Frames(3);
    EXPECT_EQ(field.label->text, "é별");
    EXPECT_EQ(field.Length(), 2);
}

TEST(TextField, StandsItsCaretBeforeThePlaceholderAndAfterWhatIsTyped) {
    UiScreen screen(R"(<object name="Name" template="KitTextField"/>)");
    TextField& field = screen.Get<TextField>("Name");
    Label& hint = *field.placeholder->GetComponent<Label>();
    hint.text = "Your name";
    screen.Frames();
    // Where the words of a centred text begin and end, in the world.
    const auto edge = [](const Label& shown, float side) {
        const Box box = shown.GetRect().LocalBox();
        return shown.Owner().World().Point({box.Centre().x + side * shown.TextSize().x / 2, 0}).x;
    };
    EXPECT_LT(field.caret->Position().x, edge(hint, -1));

    field.SetText("Ann");
    screen.Frames();
    EXPECT_NEAR(field.caret->Position().x, edge(*field.label, 1), 0.01f);
}
