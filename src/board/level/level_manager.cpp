/*
 * Loads the level catalogue and answers questions about levels from it. `Initialize` takes one of
 * two ways: editor mode parses all level files into the `LevelAssistant`, normal mode fills
 * `_asset`. Lookups by number go through `Row`, so they need the catalogue and share its range
 * check.
 */
#include "board/level/level_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "board/level/xml_reading.h"
#include "engine/data/fields.h"
#include "engine/data/resources.h"
#include "rules/session/level_assistant.h"

namespace {

std::string RequireText(const std::string& name) {
    if (auto text = Resources::Text(name)) return std::move(*text);
    throw LevelError(fmt::format("The resource \"{}\" is missing", name));
}

}  // namespace

LevelInfoAsset LevelInfoAsset::Parse(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw LevelError(fmt::format("The level catalogue is not valid XML: {}", result.description()));

    LevelInfoAsset asset;
    for (const pugi::xml_node row : Xml::Children(document.document_element())) {
        // pugixml gives an empty string for a missing attribute, so a row without a mini goal gets
        // an empty picture, while a name that matches no picture is refused.
        const std::string_view miniGoal = row.attribute("miniGoal").value();
        if (!miniGoal.empty() && !Picture::Exists(miniGoal))
            throw LevelError(row, fmt::format("there is no picture \"{}\"", miniGoal));
        asset.infos.push_back({Xml::Int(row, "number"), miniGoal.empty() ? Picture() : Picture::Named(miniGoal),
                               Xml::Text(row, "key"), Xml::Int(row, "star1"), Xml::Int(row, "star2"),
                               Xml::Int(row, "star3")});
    }
    return asset;
}

void LevelManager::Fields(FieldList& fields) {
    fields("LevelEditorMode", LevelEditorMode);
}

Routine LevelManager::Initialize() {
    if (LevelEditorMode) {
        LoadLevelsFromResourceFolder();
    } else {
        co_await LoadLevelInfoAsset();
    }
}

Routine LevelManager::LoadLevelInfoAsset() {
    _asset = LevelInfoAsset::Parse(RequireText("LevelInfoAsset"));
    // Nothing is awaited here; this statement is what makes the function a coroutine, and so lets
    // it return a `Routine`.
    co_return;
}

void LevelManager::LoadLevelsFromResourceFolder() {
    std::vector<LevelDesign> designs;
    for (const std::string& name : Resources::TextNames("Levels"))
        designs.push_back(LevelDesign::Parse(RequireText("Levels/" + name)));
    // The files come in the order of their names, so the designs are put in order of level number.
    std::ranges::sort(designs, {}, &LevelDesign::number);
    LevelAssistant::main->designs = std::move(designs);
}

LevelDesign LevelManager::GetDesign(int levelNumber) const {
    return LevelDesign::Preload(RequireText("Levels/level_" + Row(levelNumber).key));
}

int LevelManager::GetStarCount(int levelNumber, int score) const {
    const LevelInfoAsset::LevelInfo& row = Row(levelNumber);
    return StarsEarned(score, row.firstStarScore, row.secondStarScore, row.thirdStarScore);
}

// Level numbers start at 1: level 1 is `infos[0]`, and 0 or `Count() + 1` throws. Before the
// catalogue is loaded, `Count` itself throws `std::bad_optional_access`.
const LevelInfoAsset::LevelInfo& LevelManager::Row(int levelNumber) const {
    if (!Exist(levelNumber)) throw std::out_of_range(fmt::format("There is no level {}", levelNumber));
    return _asset->infos[levelNumber - 1];
}
