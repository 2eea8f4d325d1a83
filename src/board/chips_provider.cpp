/*
 * Counts down moves and, when the count runs out, puts special chips on the board one after
 * another. The reactor logic runs React, which hands over to AddChips, where each chip comes from
 * a randomly picked template. The countdown, both ranges and the template names go through the
 * saved element.
 */
#include "board/chips_provider.h"

#include <pugixml.hpp>

#include "board/contents/chip.h"
#include "board/field_assistant.h"
#include "board/level/xml_reading.h"
#include "core/random/picks.h"
#include "core/utils/text.h"
#include "engine/data/parse.h"

namespace {

// A reaction adds this many; `chipsCount` is drawn from only when AddChips gets a negative count.
constexpr int chipsPerRun = 2;
constexpr float chipInterval = 0.1f;  // seconds

}  // namespace

// The initialisers read the parameters, so `moves` can draw from the period before the member of
// that name is set.
ChipsProvider::ChipsProvider(IntRange movesPeriod, IntRange chipsCount, std::vector<Ref<IChip>> templates)
    : moves(URandom::main().Range(movesPeriod)),
      movesPeriod(movesPeriod),
      chipsCount(chipsCount),
      templates(std::move(templates)) {}

std::function<Routine()> ChipsProvider::GetReactorLogic() {
    return [self = Ref(this)] { return self->React(); };
}

Routine ChipsProvider::React() {
    // With `moves` at 3, two calls only count down and the third adds chips.
    if (--moves > 0) co_return;
    moves = URandom::main().Range(movesPeriod);
    co_await AddChips(chipsPerRun);
}

Routine ChipsProvider::AddChips(int count) const {
    if (count < 0) count = URandom::main().Range(chipsCount);
    for (int i = 0; i < count; ++i) {
        FieldAssistant::main->Add(Utils::GetRandom(templates));
        co_await Seconds(chipInterval);
    }
}

void ChipsProvider::Serialize(pugi::xml_node element) const {
    std::vector<std::string> names;
    names.reserve(templates.size());
    for (const Ref<IChip>& kind : templates) names.push_back(kind->Owner().name);
    Xml::Set(element, "moves", moves);
    Xml::Set(element, "period", movesPeriod.ToString());
    Xml::Set(element, "count", chipsCount.ToString());
    Xml::Set(element, "templates", Utils::Join(names, ","));
}

void ChipsProvider::Deserizalie(pugi::xml_node element) {
    moves = Xml::Int(element, "moves");
    movesPeriod = IntRange::Parse(Xml::Text(element, "period"));
    chipsCount = IntRange::Parse(Xml::Text(element, "count"));
    templates.clear();
    const std::string names = Xml::Text(element, "templates");
    // A name that yields no template is skipped.
    for (const std::string_view name : Split(names, ","))
        if (const auto kind = Content::GetTemplate<IChip>(std::string(name))) templates.push_back(kind);
}
