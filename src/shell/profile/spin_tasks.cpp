#include "shell/profile/spin_tasks.h"

#include <pugixml.hpp>

#include "shell/profile/stored_times.h"

void DailySpinTask::Serialize(pugi::xml_node element) const {
    Stored::Write(element, "time", nextFreeSpin);
    Stored::Write(element, "zone", zone);
}

void DailySpinTask::Deserialize(pugi::xml_node element) {
    nextFreeSpin = Stored::Date(element, "time");
    zone = Stored::Span(element, "zone");
}

void RewardedSpinTask::Serialize(pugi::xml_node element) const {
    Stored::Write(element, "time", nextReward);
}

void RewardedSpinTask::Deserialize(pugi::xml_node element) {
    nextReward = Stored::Date(element, "time");
}
