#include <gtest/gtest.h>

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
