// The session as XML, and its place in the preferences.

#include <pugixml.hpp>

#include "board/contents/slot_content.h"
#include "board/level/xml_reading.h"
#include "core/content/content.h"
#include "core/utils/text.h"
#include "engine/data/parse.h"
#include "engine/prefs/prefs.h"
#include "rules/level_rule.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"
#include "rules/session/session_info.h"

namespace {

/// Each live object is saved in an element that bears its template's name.
pugi::xml_node ElementFor(const Component& object, pugi::xml_node parent) {
    return parent.append_child(object.Owner().name.c_str());
}

// Pairs of numbers, file colour before gem: a mask from 0 to 3 and from 1 to 5 becomes "0:3,1:5".
// `ReadMask` takes the same form apart.
std::string MaskText(const ColorMask& mask) {
    std::vector<std::string> pairs;
    for (const auto& [color, gem] : mask)
        pairs.push_back(fmt::format("{}:{}", static_cast<int>(color), static_cast<int>(gem)));
    return Utils::Join(pairs, ",");
}

ColorMask ReadMask(pugi::xml_node root) {
    const std::string text = Xml::Text(root, "color_mask");
    ColorMask mask;
    for (const std::string_view pair : Split(text, ",")) {
        const std::vector<int> numbers = Xml::Ints(root, pair, ':');
        // A pair with a part missing or one too many, such as "0" or "0:3:1", refuses the whole
        // session instead of being skipped.
        if (numbers.size() != 2) throw LevelError(root, "the colour mask must be pairs such as 0:3");
        mask[ToItemColor(root, numbers[0])] = ToItemColor(root, numbers[1]);
    }
    if (mask.empty()) throw LevelError(root, "the colour mask is empty");
    return mask;
}

/// Every cell of the board in the order it was built: the level's own, then those that arrows have grown, which the
/// level's design does not know.
void WriteBoard(pugi::xml_node slots, pugi::xml_node bigObjects) {
    for (const Ref<Slot>& slot : *Slot::all) {
        if (!slot) continue;
        slot->Serialize(slots.append_child("slot"));
        for (const auto& content : slot->Content()) {
            // Content is reached through every slot that lists it, but is written only at the slot
            // it names as its own, so a big object over four cells is saved once.
            if (content->slot != slot || !content.Is<IBigObject>()) continue;
            const pugi::xml_node element = ElementFor(*content, bigObjects);
            // The element stands outside any slot, so it has to carry its position itself;
            // `ReadBoard` needs it to place the object again.
            Xml::Set(element, "position", slot->position.ToString());
            content->Serialize(element);
        }
    }
}

/// Here and below, an element whose name is no template's is skipped.
std::optional<SlotContent> ReadContent(pugi::xml_node element) {
    const auto kind = Content::GetTemplate<ISlotContent>(element.name());
    if (!kind) return {};
    // The entry gets its name and type here; the template then fills in the rest from the
    // element's data.
    SlotContent entry(element.name(), SlotContent::GetContentType(kind.Get()));
    kind->Deserialize(element, entry);
    return entry;
}

// Replaces the design's cells and big objects with the saved ones. Both lists are cleared first,
// or the level's initial contents would be mixed with those of the play.
void ReadBoard(pugi::xml_node root, LevelDesign& design) {
    design.slots.clear();
    for (const pugi::xml_node cell : Xml::Children(Xml::Child(root, "slots"))) {
        SlotSettings& record = design.slots.emplace_back(Xml::Coordinate(cell, "position"));
        // The area comes from the level's own design, so a save made for a larger board is refused
        // if the level has shrunk since.
        if (!design.area().IsItInclude(record.position)) throw LevelError(cell, "the cell lies outside the board");
        for (const pugi::xml_node element : Xml::Children(cell))
            if (auto entry = ReadContent(element)) record.content.push_back(std::move(*entry));
    }

    design.bigObjects.clear();
    // pugixml's `child` gives an empty node when the element is absent.
    for (const pugi::xml_node element : Xml::Children(root.child("bigObjects"))) {
        if (auto entry = ReadContent(element)) {
            BigObjectSettings& big = design.bigObjects.emplace_back(Xml::Coordinate(element, "position"));
            big.content = std::move(*entry);
            // Checked after all slots have been read, since the cells under the object must be
            // looked for among the saved ones.
            design.RequireCellsUnder(big, element);
        }
    }
}

/// Goals and extensions: an entry for each element, filled by the template of its name.
template <class Kind, class Entry>
std::vector<Entry> ReadEntries(pugi::xml_node list) {
    // Keeps the order of the elements. An unknown name adds no entry, so the result can be shorter
    // than the list.
    std::vector<Entry> entries;
    for (const pugi::xml_node element : Xml::Children(list))
        if (const auto kind = Content::GetTemplate<Kind>(element.name()))
            kind->Deserialize(element, entries.emplace_back(kind));
    return entries;
}

// Starts from the level's own design and lays the saved parts over it. What the text does not
// hold, such as the star scores or the height of a deep level, therefore comes from the level as
// it is now.
LevelDesign ReadDesign(pugi::xml_node root) {
    const int number = Xml::Int(root, "level_number");
    const std::optional<LevelDesign> original = LevelAssistant::main->GetDesign(number);
    if (!original) throw LevelError(root, fmt::format("there is no level {}", number));

    // `GetDesign` may have read no more than the header, hence `Load`.
    LevelDesign design = original->Load().Clone();
    // The moves left at the time of saving, not the level's full allowance.
    design.movesCount = Xml::Int(root, "moves_count");
    ReadBoard(root, design);
    design.goals = ReadEntries<ILevelGoal, LevelGoalInfo>(Xml::Child(root, "goals"));
    design.extensions = ReadEntries<ILevelExtension, LevelExtensionInfo>(Xml::Child(root, "extensions"));
    return design;
}

// The general switch for `Save` and `Load`. `RemoveSavedSession` does not ask it, so an old save
// can still be deleted while saving is off.
bool SavingIsOn() {
    return SessionAssistant::main->save_sessions;
}

}  // namespace

// Needs a baked session whose field still stands, because the rule, the slots and the extensions
// are read from the live objects.
std::string SessionInfo::ToXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("session");
    Xml::Set(root, "level_number", level());
    Xml::Set(root, "score", score);
    Xml::Set(root, "moves_count", GetMovesCount());
    Xml::Set(root, "color_mask", MaskText(colorMask));
    Xml::Set(root, "boosterSelected", std::string(boosterSelected ? "True" : "False"));
    Xml::Set(root, "deepIndex", deepIndex);
    // All lists are created up front, even those that stay empty, so that `FromXml` finds each
    // element it asks for.
    for (const char* list : {"rule", "slots", "bigObjects", "goals", "reactions", "extensions"})
        root.append_child(list);

    rule->Serialize(root.child("rule"));
    WriteBoard(root.child("slots"), root.child("bigObjects"));
    for (const auto& goal : goals) goal->Serialize(ElementFor(*goal, root.child("goals")));
    // Reactions are named by class instead of by template, which is the name
    // `IReactionProvider::Create` is given on reading.
    for (const auto& provider : reactions)
        provider->Serialize(root.child("reactions").append_child(provider->ClassName().c_str()));
    for (const auto& extension : ILiveContent::GetAll<ILevelExtension>())
        extension->Serialize(ElementFor(*extension, root.child("extensions")));
    return Xml::ToText(root);
}

// Rebuilds a session in the order design, mask, score, reactions, bake, rule state. It does not
// touch `current`; the caller hands the result to `StartSession`.
std::shared_ptr<SessionInfo> SessionInfo::FromXml(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw LevelError(fmt::format("the saved session is not valid XML: {}", result.description()));
    const pugi::xml_node root = document.document_element();

    // All that can be wrong with the text is found before the bake, which removes the level that is running.
    const auto session = std::make_shared<SessionInfo>();
    session->SetDesign(ReadDesign(root));
    session->SetMask(ReadMask(root));
    session->score = Xml::Int(root, "score");
    // Set directly, after the design and score it depends on. Left at 0, the next `AddScorePoint`
    // would announce stars that were reached before the save.
    session->starCount = session->GetStarCount();
    session->boosterSelected = Xml::Text(root, "boosterSelected") == "True";
    for (const pugi::xml_node element : Xml::Children(Xml::Child(root, "reactions"))) {
        const Pin<IReactionProvider> provider = IReactionProvider::Create(element.name());
        if (!provider) continue;
        provider->Deserizalie(element);
        session->AddReaction(provider);
    }
    const int savedDeepIndex = Xml::Int(root, "deepIndex");
    const pugi::xml_node ruleState = Xml::Child(root, "rule");

    // No colour generation: the saved contents are taken as they were in play.
    session->Bake(false);
    // The bake has just put the window at its starting place, so the saved row can be restored
    // only now.
    if (session->design.deep) session->MoveWindow(savedDeepIndex);
    // The rule object does not exist until the bake has created it.
    session->rule->Deserialize(ruleState);
    return session;
}

void SessionInfo::Save(bool force) const {
    // `force` gets past the session's own setting, but not past the general switch.
    if (!SavingIsOn() || !(settings.allowsToSave || force)) return;
    const std::string text = ToXml();
    Prefs::SetString(savedKey, text);
    // `Load` compares this with a sum of the text it reads, so the two keys must be written
    // together.
    Prefs::SetString(checksumKey, Utils::CheckSumText(text));
    Prefs::Flush();
}

std::shared_ptr<SessionInfo> SessionInfo::Load() {
    const std::string text = Prefs::GetString(savedKey);
    // No save and a sum that does not match both give null. A text that passes but cannot be
    // turned into a session still throws a `LevelError` from `FromXml`.
    if (!SavingIsOn() || text.empty() || Prefs::GetString(checksumKey) != Utils::CheckSumText(text)) return nullptr;
    auto session = FromXml(text);
    // `PlayNextLevel` counts on from the selected design, so it has to be that of the resumed
    // level.
    LevelDesign::selected = session->design;
    return session;
}

void SessionInfo::RemoveSavedSession() {
    Prefs::Delete(savedKey);
    Prefs::Delete(checksumKey);
    Prefs::Flush();
}
