#include <gtest/gtest.h>

#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/contents/slot_content.h"
#include "engine/animation/clip_player.h"
#include "engine/data/blueprint.h"
#include "engine/data/resources.h"
#include "engine/data/templates.h"
#include "engine/scene/tree_builder.h"
#include "support/test_app.h"

// Building a template or a scene checks every component, field, reference, picture, clip and sound that it names.

namespace {

void ExpectClipsFindTheirTargets(const SceneObject& root) {
    for (const auto& player : root.GetComponentsInChildren<ClipPlayer>(Search::WithInactive))
        for (const std::string& fault : player->Faults()) ADD_FAILURE() << fault;
}

}  // namespace

TEST(GameData, EveryTemplateBuilds) {
    TestApp app;
    for (const std::string& name : Templates::Names())
        EXPECT_NO_THROW(ExpectClipsFindTheirTargets(Templates::Get(name))) << name;
}

TEST(GameData, EverySceneBuilds) {
    TestApp app;
    for (const std::string& file : Resources::List("scenes", ".xml")) {
        const auto root = TreeBuilder::NewSceneRoot(file);
        EXPECT_NO_THROW(Blueprint(DataNode::Load(file, "scene")).BuildInto(*root));
        ExpectClipsFindTheirTargets(*root);
        root->DestroyNow();
    }
}

// A content plays the names it lists beyond those that every content has; a template that binds no sound or clip to
// one of them leaves the board silent or still there.
TEST(GameData, EveryContentBindsTheNamesOfItsOwn) {
    TestApp app;
    const auto bound = [](const auto& binding, const std::string& name) {
        return binding && binding->clips.find(name);
    };
    for (const std::string& name : Templates::Names()) {
        const Ref<ISlotContent> content = Templates::Get(name).GetComponent<ISlotContent>();
        if (!content) continue;
        const Names everyones = content->ISlotContent::GetSoundNames();
        const auto sound = content->Owner().GetComponent<ContentSound>();
        for (const std::string& played : content->GetSoundNames())
            if (std::ranges::find(everyones, played) == everyones.end())
                EXPECT_TRUE(bound(sound, played)) << name << " has no sound " << played;
        const Names everyonesClips = content->ISlotContent::GetAnimationNames();
        const auto clips = content->Owner().GetComponent<ContentAnimator>();
        for (const std::string& played : content->GetAnimationNames())
            if (std::ranges::find(everyonesClips, played) == everyonesClips.end())
                EXPECT_TRUE(bound(clips, played)) << name << " has no clip " << played;
    }
}
