/*
 * Turns one goal element of a level file into a template plus its parameters, and writes the pair
 * back. An unresolved type stops the reading before any parameter is touched.
 */
#include "rules/goals/level_goal_info.h"

#include <pugixml.hpp>

#include "board/level/xml_reading.h"
#include "core/content/content.h"
#include "rules/goals/level_goal.h"

LevelGoalInfo LevelGoalInfo::Deserialize(pugi::xml_node element) {
    const std::string type = Xml::Text(element, "type");
    LevelGoalInfo info(Content::GetTemplate<ILevelGoal>(type));
    if (!info.template_) throw LevelError(element, "there is no goal of the type \"" + type + "\"");
    info.parameters.Read(element, "param");
    return info;
}

void LevelGoalInfo::Serialize(pugi::xml_node parent, const char* elementName) const {
    const pugi::xml_node element = parent.append_child(elementName);
    // The inner names "type" and "param" have to stay the ones that Deserialize reads.
    Xml::Set(element, "type", template_ ? template_->Owner().name : std::string());
    parameters.Write(element, "param");
}
