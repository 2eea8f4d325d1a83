/*
 * Defines templates as XML text and checks the objects built from them: how a template inherits
 * and overrides, where references point after copying, and what a faulty template reports. Gadget
 * offers a field of each kind through Fields, which links attribute and element names to members.
 * The last test looks at how resource paths are resolved.
 */
#include <gmock/gmock.h>

#include "engine/data/fields.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Mood { Calm, Wild = 5, Wilder };

constexpr std::string_view EnumNames(Mood) {
    // The names and values must match the enum; Wilder follows 5 and is 6.
    return "Calm Wild=5 Wilder";
}

class Gadget final : public Component {
public:
    struct Socket {
        Ref<SceneObject> plug;
        float power = 1;

        // With its own Fields, a struct can be read as an element of a list field.
        void Fields(FieldList& fields) { fields("plug", plug)("power", power); }
    };

    void Fields(FieldList& fields) override {
        fields("size", size)("mood", mood)("tint", tint)("curve", curve)("steps", steps);
        fields("partner", partner)("spare", spare)("sockets", sockets)("sounds", sounds);
    }

    int size = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    std::vector<int> steps;
    Ref<Gadget> partner;
    Ref<Gadget> spare;
    std::vector<Socket> sockets;
    OrderedMap<std::string, std::string> sounds;

    // Not listed in Fields, so it is not carried over when a gadget is copied.
    int creations = 0;

private:
    void OnCreate() override { ++creations; }
};

class Template : public testing::Test {
protected:
    Template() { ComponentTypes::Current().Add<Gadget>(); }

    TestApp app;
};

}  // namespace

TEST_F(Template, SaysOnlyWhatIsItsOwn) {
    app.Define(R"(
        <template name="Base" scale="2">
          <Gadget size="3" mood="Wilder" steps="1, 2"><sounds Awake="pop" Hit="thud"/></Gadget>
          <object name="Body"><object name="Arm" position="1 2"><Gadget size="7" tint="#ff000080"/></object></object>
          <object name="Shadow"/>
        </template>
        <template name="Fancy" extends="Base">
          <Gadget size="4" curve="0: 1; 2: 3 in"><sounds Hit="clang"/><steps append="true">3</steps></Gadget>
          <object name="Body/Arm" active="false"><Gadget size="8"/></object>
          <object name="Shadow" remove="true"/>
          <object name="Twin" template="Base" before="Body"/>
        </template>)");

    const auto fancy = app.Spawn("Fancy");
    const auto gadget = fancy->GetComponent<Gadget>();
    // The scale, like the mood below, is set only in Base and comes through unchanged.
    EXPECT_EQ(fancy->LocalScale(), Vec2(2));
    EXPECT_EQ(gadget->size, 4);
    EXPECT_EQ(gadget->mood, Mood::Wilder);
    // Halfway between the keys the "in" easing has covered a quarter of the way: 1 + 2 · 0.25 =
    // 1.5.
    EXPECT_EQ(gadget->curve.Evaluate(1), 1.5f);
    EXPECT_THAT(gadget->steps, ElementsAre(1, 2, 3));
    // Maps merge by key: "Hit" is replaced in its place and "Awake" stays. A list is extended only
    // when it says append.
    EXPECT_THAT(gadget->sounds.values(), ElementsAre("pop", "clang"));
    EXPECT_THAT(fancy->Children(), ElementsAre(fancy->Find("Twin"), fancy->Find("Body")));

    const auto arm = fancy->Find("Body/Arm");
    EXPECT_FALSE(arm->ActiveSelf());
    EXPECT_EQ(arm->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(arm->GetComponent<Gadget>()->size, 8);
    EXPECT_EQ(arm->GetComponent<Gadget>()->tint, (Color{1, 0, 0, 128 / 255.0f}));
    // Twin is built from Base itself, so Fancy's change of the arm to 8 does not reach it.
    EXPECT_EQ(fancy->Find("Twin/Body/Arm")->GetComponent<Gadget>()->size, 7);
}

TEST_F(Template, ACopyRefersToItsOwnPartsAndToTheSameTemplates) {
    app.Define(R"(
        <template name="Spare"><Gadget spare="@Machine"/></template>
        <template name="Machine">
          <Gadget partner="Case/Core" spare="@Spare"><sockets><socket plug="#Core" power="2"/></sockets></Gadget>
          <object name="Case"><object name="Core"><Gadget partner="../.."/></object></object>
        </template>)");
    // Spare and Machine name each other, so getting one must cope with the circle.
    const auto original = Templates::Get("Machine").GetComponent<Gadget>();

    const auto first = Instantiate(*original);
    first->size = 9;
    // Copied from a live object rather than a template, so the second copy takes over the size of
    // 9.
    const auto second = Instantiate(*first);

    for (const auto& copy : {first, second}) {
        const auto core = copy->Owner().Find("Case/Core");
        EXPECT_EQ(copy->partner, core->GetComponent<Gadget>());
        EXPECT_EQ(copy->partner->partner, copy);
        EXPECT_EQ(copy->sockets.at(0).plug, core);
        // References inside the copied tree move to the copy's own parts, while "@" references
        // keep pointing at the template.
        EXPECT_EQ(copy->spare->spare, original);
        // The first copy had already counted one creation; had the counter been copied, the second
        // would show 2.
        EXPECT_EQ(copy->creations, 1);
        EXPECT_EQ(copy->size, 9);
    }
    app.Frames();
    EXPECT_EQ(original->creations, 0);
    // Two copies with two gadgets each; those inside the templates are never created and not
    // found.
    EXPECT_EQ(FindObjectsOfType<Gadget>().size(), 4u);
}

TEST_F(Template, AMistakeNamesItsFileAndLine) {
    // The body starts on the first line, right after the template's opening tag, so each leading
    // line break moves the expected line down by one.
    const std::pair<std::string, std::string> cases[] = {
        {"<Gadget size='1'\n sizr='2'/>", "test.xml:2: <Gadget> has no field \"sizr\""},
        {"\n<Gizmo/>", "test.xml:2: there is no component <Gizmo>"},
        {"\n\n<Gadget size='1.5'/>", "test.xml:3: \"1.5\" is not a whole number"},
        {"<Gadget mood='Glum'/>", "test.xml:1: \"Glum\" is not one of: Calm"},
        {"<Gadget partner='Nobody'/>", "test.xml:1: there is no object \"Nobody\""},
        {"<object name='A'/><Gadget partner='A'/>", "has no Gadget"},
        {"<Gadget><sockets>\n<socket plug='@Gone'/></sockets></Gadget>", "test.xml:2: there is no template \"Gone\""},
        {"\n<object name='A' activ='false'/>", "test.xml:2: <object> has no field \"activ\""},
        {"\n<object name='A/B'/>", "test.xml:2: there is no object \"A\""},
        {"\n<Gadget></Gizmo>", "test.xml:2: "},
        {"<object name='Again' template='Broken'/>", "\"Broken\" is made of itself"},
    };
    for (const auto& [body, message] : cases) {
        // Each case defines "Broken" anew, so the app starts over, and Gadget must be registered
        // again.
        app.Restart();
        ComponentTypes::Current().Add<Gadget>();
        // Defining and getting are tried together, since a mistake may surface in either step.
        const auto build = [&] {
            app.Define("<template name='Broken'>" + body + "</template>");
            Templates::Get("Broken");
        };
        EXPECT_THAT(build, ThrowsMessage<DataError>(HasSubstr(message))) << body;
    }
}

TEST(Resources, NoPathLeadsOutOfTheDataFolder) {
    TestApp app;
    EXPECT_FALSE(Resources::Read("../CMakeCache.txt"));
    EXPECT_FALSE(Resources::Read("/etc/passwd"));

    Resources::Provide("tales/first.xml", "once");
    // The name is found without its extension and regardless of case, and the listing gives it
    // without folder or extension.
    EXPECT_EQ(Resources::Text("Tales/first"), "once");
    EXPECT_THAT(Resources::TextNames("Tales"), ElementsAre("first"));
}
