/*
 * Follows objects through creation, activation, frames, reparenting, scene changes and destruction
 * by reading a shared diary. Witness components write each callback there and then call `onEntry`,
 * through which a test can interfere at that very moment. The fixture registers both witness types
 * so that scene files can name them. Tests empty the diary between stages, so an expected list
 * covers only what happened since.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> diary;
// Called in the middle of a callback; it may switch the object off or throw.
std::function<void(Component&, const std::string&)> onEntry;

std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

/// Writes down every callback but the per-frame ones.
class Witness : public Component {
protected:
    void Note(const std::string& what) {
        // The entry is written before `onEntry` runs, so a callback that throws still shows in the
        // diary.
        diary.push_back(Owner().name + " " + what);
        if (onEntry) onEntry(*this, what);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class FrameWitness final : public Witness {
    void OnConstruct() override { Note("construct"); }
    void OnUpdate() override { Note("update"); }
    void OnAnimate() override { Note("clips"); }
    void OnLateUpdate() override { Note("late"); }

public:
    Routine Work() {
        co_await NextFrame();
        // Destroy only marks the owner, so the routine still reaches the end of this frame and
        // writes its last entry there.
        Note("routine");
        Owner().Destroy();
        co_await EndOfFrame();
        Note("end of frame");
    }
};

class Scene : public testing::Test {
protected:
    Scene() {
        // Objects that die with the previous test's app still write entries, so the diary is
        // cleared here.
        diary.clear();
        ComponentTypes::Current().Add<Witness>();
        ComponentTypes::Current().Add<FrameWitness>();
    }
    // This body runs before `app` is torn down. Witnesses still alive then write their last
    // entries, and `onEntry` may hold references to locals of a finished test.
    ~Scene() override { onEntry = {}; }

    static Ref<SceneObject> Dormant(const std::string& name, const Ref<SceneObject>& parent = {}) {
        const auto object = SceneObject::Create(name, parent);
        // Switched off before the component is added, so no callback runs until a test activates
        // the object.
        object->SetActive(false);
        object->AddComponent<Witness>();
        return object;
    }

    TestApp app;
};

}  // namespace

TEST_F(Scene, AnObjectIsCreatedWhenItFirstBecomesActiveInTheTree) {
    const auto parent = Dormant("parent");
    const auto child = Dormant("child", parent);
    child->SetActive(true);
    // The child is active itself, but its parent is not, so it is neither created nor found.
    EXPECT_FALSE(child->ActiveInTree());
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_THAT(FindObjectsOfType<Witness>(), IsEmpty());

    parent->SetActive(true);
    // The whole branch is created before any of it is enabled, parents first, so an enable
    // callback can rely on its children having been created.
    EXPECT_THAT(TakeDiary(), ElementsAre("parent create", "child create", "parent enable", "child enable"));
    EXPECT_THAT(FindObjectsOfType<Witness>(),
                ElementsAre(parent->GetComponent<Witness>(), child->GetComponent<Witness>()));

    app.Frames(2);
    child->SetActive(false);
    child->SetActive(true);
    app.Frames(2);
    // Start waits for a frame and comes once; switching off and on repeats only disable and
    // enable.
    EXPECT_THAT(TakeDiary(), ElementsAre("parent start", "child start", "child disable", "child enable"));
}

TEST_F(Scene, AnObjectMaySwitchItselfOffWhileItComesUp) {
    // Disable answers only an enable that took place, so switching off during create leaves a
    // single entry. In neither case does start follow.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"create", {"a create"}},
        {"enable", {"a create", "a enable", "a disable"}},
    };
    for (const auto& [moment, expected] : cases) {
        onEntry = [&](Component& self, const std::string& what) {
            if (what == moment) self.Owner().SetActive(false);
        };
        Dormant("a")->SetActive(true);
        app.Frames();
        EXPECT_EQ(TakeDiary(), expected);
    }
}

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
    const auto witness = SceneObject::Create("a")->AddComponent<FrameWitness>();
    witness->StartRoutine(witness->Work());
    app.Frames();
    EXPECT_THAT(TakeDiary(), ElementsAre("a construct", "a create", "a enable", "a start", "a update", "a routine",
                                         "a clips", "a late", "a end of frame", "a disable", "a destroy"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndLeavesHandlesSafe) {
    const auto parent = SceneObject::Create("parent");
    parent->SetPosition({3, 4});
    const auto child = Dormant("child", parent);
    child->SetActive(true);
    // Never active, so it must leave no entry when it is destroyed with its parent.
    Dormant("never created", parent);
    const Ref<Witness> ref = child->GetComponent<Witness>();
    const Pin<Witness> pin = ref;
    app.Frames();
    TakeDiary();

    parent->Destroy();
    // Destroying again, or destroying a child of a doomed parent, must not repeat any callback.
    parent->Destroy();
    child->Destroy();
    EXPECT_TRUE(ref);
    app.Frames();

    EXPECT_THAT(TakeDiary(), ElementsAre("child disable", "child destroy"));
    EXPECT_FALSE(ref);
    // A handle to a dead object equals an empty one, and using it throws.
    EXPECT_EQ(ref, Ref<Component>());
    EXPECT_THROW(ref->Enabled(), std::logic_error);
    EXPECT_FALSE(pin->IsAlive());
    EXPECT_FALSE(Ref<Witness>(pin));
    // The pinned child sits at its parent's origin, and its world position can still be read
    // although both were destroyed.
    EXPECT_EQ(pin->Owner().Position(), Vec2(3, 4));
}

TEST_F(Scene, ADestroyedTreeLeavesNothingBehindButTheRecordsOfItsHandles) {
    SceneObject::Create("first");  // with the scene's root, which stays
    const long objects = Object::LiveObjects();
    const long lifelines = Object::LiveLifelines();
    std::optional<Ref<SceneObject>> kept = SceneObject::Create("parent");
    // The handles returned here die with the statement, so `kept` is the only one to outlive the
    // tree.
    Dormant("child", *kept)->SetActive(true);
    Dormant("never created", *kept);
    EXPECT_GT(Object::LiveObjects(), objects);

    (*kept)->Destroy();
    app.Frames();
    EXPECT_EQ(Object::LiveObjects(), objects);
    EXPECT_EQ(Object::LiveLifelines(), lifelines + 1);  // the kept handle's, until it goes
    kept.reset();
    EXPECT_EQ(Object::LiveLifelines(), lifelines);
}

TEST_F(Scene, AFailingCallbackIsLoggedAndHoldsNobodyUp) {
    onEntry = [](Component& self, const std::string& what) {
        if (self.Owner().name == "a" && what == "start") throw std::runtime_error("broken");
    };
    Dormant("a")->SetActive(true);
    Dormant("b")->SetActive(true);
    app.Frames();
    // The throw in a's start must not keep b from starting in the same frame.
    EXPECT_EQ(diary.back(), "b start");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("broken (in Witness of a)"));
}

TEST_F(Scene, ReparentingKeepsTheWorldPositionAndAnExactZero) {
    const auto board = SceneObject::Create("board");
    board->SetPosition({0.1f, 7.3f});
    board->SetRotation(17);
    board->SetLocalScale(0.7f);
    const auto cell = SceneObject::Create("cell", board);
    cell->SetLocalPosition({2.45f, 3.15f});
    const auto chip = SceneObject::Create("chip", cell);

    chip->SetParent({});
    EXPECT_FALSE(chip->Parent());
    // Turned by 17 degrees and scaled by 0.7, the chip must not shift when it leaves the tree, and
    // it takes the 0.7 on as its own scale.
    EXPECT_EQ(chip->Position(), cell->Position());
    EXPECT_FLOAT_EQ(chip->LocalScale().x, 0.7f);

    chip->SetParent(cell);
    // Converting there and back could leave a tiny remainder; the local position must come out as
    // zero.
    EXPECT_EQ(chip->LocalPosition(), Vec2(0));
    // The chip hangs below the board, so this would close a loop.
    EXPECT_THROW(board->SetParent(chip), std::logic_error);
}

TEST_F(Scene, AHeldSceneReplacesTheMainOneOnlyWhenAllowed) {
    Resources::Provide("scenes/First.xml", R"(<scene><object name="first"><Witness/></object></scene>)");
    Resources::Provide("scenes/Second.xml", R"(<scene>
        <object name="a"><Witness/></object>
        <object name="b" active="false"><FrameWitness/></object></scene>)");
    Scenes::Load("First");
    const auto kept = SceneObject::Create("kept");
    Scenes::KeepAcrossLoads(*kept);

    const auto loading = Scenes::LoadAsync("Second");
    loading->allowActivation = false;
    app.Frames(5);
    // Loading stops at `ready` and goes no further, however many frames pass, until activation is
    // allowed.
    EXPECT_EQ(loading->progress, Scenes::Loading::ready);
    EXPECT_TRUE(Scenes::IsLoading("Second"));
    TakeDiary();

    loading->allowActivation = true;
    app.Frames();
    EXPECT_TRUE(loading->isDone);
    EXPECT_TRUE(kept);
    // The old scene goes first. Then all new objects are constructed before any is created, which
    // is why the inactive b appears ahead of a.
    EXPECT_THAT(TakeDiary(), ElementsAre("first disable", "first destroy", "b construct", "a create", "a enable"));

    Scenes::Load("First", Scenes::Mode::Additive);
    Scenes::Unload("First");
    EXPECT_FALSE(Scenes::IsLoaded("First"));
    app.Frames();
    // Unloading counts at once, but the objects go with the next frame. Only a remains, as b is
    // inactive.
    EXPECT_EQ(FindObjectsOfType<Witness>().size(), 1u);

    Scenes::LoadAsync("Missing");
    app.Frames();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("scenes/Missing.xml")));
    // A load that fails is logged and leaves the current scene in place.
    EXPECT_TRUE(Scenes::IsLoaded("Second"));
}

TEST_F(Scene, QuittingPausesFirstAndLeavesNothingForTheNextRun) {
    const auto object = Dormant("a");
    object->SetActive(true);
    Time::SetScale(0);
    TakeDiary();

    app.Restart();
    EXPECT_THAT(TakeDiary(), ElementsAre("a pause", "a disable", "a destroy"));
    EXPECT_FALSE(object);
    // The stopped time scale must not carry over into the next run.
    EXPECT_EQ(Time::Scale(), 1);
}
