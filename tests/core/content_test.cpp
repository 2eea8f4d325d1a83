/*
 * Emits small test contents from a registry, then checks which objects the live queries see as
 * they are born, killed or destroyed. The later tests cover the pool, the tag lookup and the
 * singletons, which likewise must follow objects that die and runs that restart. Component types
 * have to be added before a template or scene that names them is spawned or loaded. Removal is
 * often deferred, so several tests run frames before they expect a reference to be empty.
 */
#include "core/content/content.h"

#include <gmock/gmock.h>

#include "core/content/object_pool.h"
#include "core/content/object_tag.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "support/test_app.h"

using testing::ElementsAre, testing::StartsWith, testing::ThrowsMessage;

namespace {

struct IShiny {
    virtual ~IShiny() = default;
    int shine = 7;
};

// Records what it sees at birth: -1 means that Initialize has not run, -2 that it ran without an
// original, and otherwise the number of live Pebbles, Jewels included.
struct Pebble : ILiveContent {
    void Initialize() override { countAtBirth = original ? Count<Pebble>() : -2; }
    void OnKill() override { ++kills; }

    int countAtBirth = -1;
    int kills = 0;
};

struct Jewel : Pebble, IShiny {};

class Registry : public testing::Test {
protected:
    Registry() {
        ComponentTypes::Current().Add<Pebble>();
        ComponentTypes::Current().Add<Jewel>();
        // Stray has a content component but is not in the list, Prop is in the list without one,
        // and one item is empty. Jewel is a Pebble too, and the tests expect the kind Pebble to
        // give the plain one.
        app.Define(R"(
            <template name="Pebble"><Pebble/></template>
            <template name="Jewel"><Jewel/></template>
            <template name="Stray"><Pebble/></template>
            <template name="Prop"/>
            <template name="Few"><Content SDSymbols="ONLINE">
                <cItems><Item item="@Prop"/><Item item=""/><Item item="@Pebble"/><Item item="@Jewel"/></cItems>
            </Content></template>)");
        app.Spawn("Few");
    }

    TestApp app;
};

}  // namespace

TEST_F(Registry, EmitsByKindNameOrLiveObject) {
    const auto first = Content::Emit<Pebble>();
    const auto second = Content::Emit(first);
    const auto jewel = Content::Emit<Pebble>("Jewel");

    EXPECT_EQ(second->Owner().name, "Pebble");
    // Only the first Pebble counts: an object is not yet among the live ones while its own
    // Initialize runs.
    EXPECT_EQ(second->countAtBirth, 1);
    EXPECT_TRUE(first->EqualContent(second));
    // Equality goes by the template behind the objects, so a template equals what was emitted from
    // it.
    EXPECT_TRUE(Content::GetTemplate<Jewel>()->EqualContent(jewel));
    EXPECT_FALSE(first->EqualContent(jewel));
    EXPECT_EQ(Content::GetTemplateList<Pebble>().size(), 2u);

    // What GetItem returns has not been initialized and does not join the live list below.
    EXPECT_EQ(Content::GetItem<Pebble>("Pebble")->countAtBirth, -1);
    EXPECT_THAT(ILiveContent::GetAll<Pebble>(), ElementsAre(first, second, jewel));
}

TEST_F(Registry, RefusesStrangersAndLeavesNothingBehind) {
    const int objects = Scenes::MainRoot().ChildCount();
    EXPECT_THAT([] { Content::Emit("Stray"); }, ThrowsMessage<std::exception>(StartsWith("This is a wrong name.")));
    EXPECT_THAT([] { Content::Emit(Templates::Get("Stray").GetComponent<Pebble>()); },
                ThrowsMessage<std::exception>(StartsWith("This is a wrong reference.")));
    EXPECT_THROW(Content::Emit<Jewel>("Pebble"), std::invalid_argument);
    EXPECT_FALSE(Content::GetItem("Stray"));
    EXPECT_EQ(Scenes::MainRoot().ChildCount(), objects);

    // The same item twice in the list makes the registry refuse to initialize.
    Content::main->cItems.push_back(Content::main->cItems.front());
    EXPECT_THROW(Content::main->Initialize(), std::invalid_argument);
    Content::main->Owner().DestroyNow();
    // Without a registry Emit answers with an empty reference instead of throwing.
    EXPECT_FALSE(Content::Emit("Pebble"));
}

TEST_F(Registry, QueriesFollowBirthsAndDeaths) {
    const auto pebble = Content::Emit<Pebble>();
    EXPECT_FALSE(ILiveContent::Contains<IShiny>());
    const auto jewel = Content::Emit<Jewel>();
    const auto doomed = Content::Emit<Jewel>();
    EXPECT_EQ(ILiveContent::Count<IShiny>([](IShiny& shiny) { return shiny.shine == 7; }), 2);
    // Given an original, the count takes only what came from that template, so the two Jewels drop
    // out although they are Pebbles.
    EXPECT_EQ(ILiveContent::Count<Pebble>({}, Content::GetTemplate<Pebble>()), 1);

    pebble->Kill();
    // A second Kill must do nothing; the kills counter below stays at 1.
    pebble->Kill();
    doomed->Owner().DestroyNow();
    EXPECT_THAT(ILiveContent::all(), ElementsAre(jewel));

    ILiveContent::KillEverything();
    EXPECT_EQ(ILiveContent::Count<Pebble>(), 0);
    // Killed objects can still be read here, because their references do not empty until frames
    // have run.
    EXPECT_EQ(std::pair(pebble->kills, jewel->kills), std::pair(1, 1));
    app.Frames();
    EXPECT_FALSE(jewel);
}

// The query must walk a fixed set of objects while its condition changes the live list. Each call
// kills one Pebble and emits one Jewel, which finds two others alive: 2 + 0, then 1 + 1, then 0 +
// 2. The new Jewels are Pebbles as well, but are not visited.
TEST_F(Registry, AConditionMayEmitKillAndQuery) {
    for (int i = 0; i < 3; ++i) Content::Emit<Pebble>();
    EXPECT_EQ(ILiveContent::Count<Pebble>([](Pebble& pebble) {
                  pebble.Kill();
                  return Content::Emit<Jewel>()->countAtBirth == 2;
              }),
              3);
    EXPECT_EQ(ILiveContent::Count<Jewel>(), 3);
}

// The registry declares only ONLINE. A mask needs every feature it lists, so ONLINE with STORE
// removes its object.
TEST_F(Registry, MasksRemoveWhatNeedsAMissingFeature) {
    app.Define(R"(<template name="Social">
        <object name="Kept"><SDSMask requirements="ONLINE"/></object>
        <object name="Gone"><SDSMask requirements="ONLINE, STORE"/></object>
    </template>)");
    const auto social = app.Spawn("Social");
    app.Frames();
    EXPECT_THAT(social->Children(), ElementsAre(social->Find("Kept")));
}

TEST(ObjectPool, HandsOutTheOldestGrowsOnDemandAndTrimsTheNewest) {
    TestApp app;
    app.Define(R"(<template name="Puff"/>
                  <template name="Puffs"><ObjectPool source="@Puff" initialCapacity="2" maxCapacity="1"/></template>)");
    const auto pool = app.Spawn("Puffs")->GetComponent<ObjectPool>();
    pool->InitialPool();
    pool->InitialPool();
    const std::vector puffs{pool->GetObject(), pool->GetObject(), pool->GetObject()};
    // Three means that the second InitialPool added nothing and that the third GetObject made one
    // more. Handed-out objects stay under the inactive pool until the caller gives them another
    // parent.
    EXPECT_EQ(pool->pool->ChildCount(), 3);
    EXPECT_FALSE(puffs[0]->ActiveInTree());

    for (const auto& puff : puffs) puff->SetParent({});
    pool->WaitAndRecoverObject(puffs[0], 0.5f);
    pool->WaitAndRecoverObject(puffs[1], [&] { return puffs[1]->name == "Spent"; });
    pool->WaitAndRecoverObject(puffs[2], [&] { return puffs[2]->name == "Spent"; });
    // This object dies while the pool waits for it, and its condition reads the object's name, so
    // the pool has to give up the wait.
    puffs[1]->DestroyNow();
    puffs[2]->name = "Spent";
    app.Run(0.4f);
    EXPECT_TRUE(puffs[0]->ActiveInTree());
    app.Run(0.2f);

    // puffs[2] came back before puffs[0], which waited for its 0.5 seconds. Trimming to one object
    // therefore drops puffs[0], the newest.
    pool->RedueceCapacity();
    app.Frames();
    EXPECT_FALSE(puffs[0]);
    EXPECT_EQ(pool->GetObject(), puffs[2]);
}

// The lookup spans additively loaded scenes and includes B, which is inactive. Once A is
// destroyed, even a random pick can only give B.
TEST(ObjectTag, FindsTheObjectsOfEverySceneOnceAndForgetsTheDead) {
    TestApp app;
    Resources::Provide("scenes/First.xml", "<scene><object name='A'><ObjectTag tag='Anchor'/></object></scene>");
    Resources::Provide("scenes/Second.xml",
                       "<scene><object name='B' active='false'><ObjectTag tag='Anchor'/></object></scene>");
    Scenes::Load("First");
    Scenes::Load("Second", Scenes::Mode::Additive);
    EXPECT_EQ(ObjectTag::Get("Anchor").size(), 2u);
    ObjectTag::GetFirst("Anchor")->DestroyNow();
    EXPECT_EQ(ObjectTag::GetRandom("Anchor")->name, "B");
    Scenes::UnloadAll();
    EXPECT_FALSE(ObjectTag::GetFirst("Anchor"));
}

TEST(Singletons, AreMadeOnceAndStartAfreshWithEachRun) {
    struct Keeper : SingletonSceneObject<Keeper> {};
    struct Tally : Singleton<Tally> {
        int count = 0;
    };
    TestApp app;
    const auto keeper = Keeper::Instance();
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->Owner().name, "Keeper");
    ++Tally::Instance().count;
    EXPECT_EQ(Tally::Instance().count, 1);

    app.Restart();
    EXPECT_EQ(Tally::Instance().count, 0);
    // After the restart no Keeper exists yet, so the spawned one becomes the instance and
    // Instance() makes no other.
    const auto placed = app.Spawn<Keeper>();
    EXPECT_EQ(Keeper::Instance(), placed);
}

// Early stands before Manager in the scene, yet its OnCreate already finds the manager. main must
// therefore be set before the first OnCreate of the scene, and a manager spawned later takes it
// over.
TEST(Singletons, AManagerIsReachableBeforeAnythingInItsSceneIsCreated) {
    struct Manager : SceneSingleton<Manager> {};
    struct Early : Component {
        void OnCreate() override { managerAtCreation = Manager::main; }
        Ref<Manager> managerAtCreation;
    };
    TestApp app;
    ComponentTypes::Current().Add<Manager>();
    ComponentTypes::Current().Add<Early>();
    Resources::Provide("scenes/Managed.xml",
                       "<scene><object name='First'><Early/></object><object name='Last'><Manager/></object></scene>");
    Scenes::Load("Managed");
    const auto manager = FindObjectOfType<Manager>();
    EXPECT_EQ(FindObjectOfType<Early>()->managerAtCreation, manager);

    const auto later = app.Spawn<Manager>();
    EXPECT_EQ(Manager::main, later);
}
