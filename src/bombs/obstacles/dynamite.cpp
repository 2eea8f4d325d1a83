/*
 * Keeps a countdown in `layer`, which level data or a random draw sets and `DynamiteReaction`
 * lowers by one per move. A hit zeroes it and leaves the rest to the coloured base. When it runs
 * out, the reaction first arms the loss of the level and then calls `Explosion`. Code that sets or
 * lowers the countdown calls `OnChangeLayer` itself to refresh the text and warning.
 */
#include "bombs/obstacles/dynamite.h"

#include <pugixml.hpp>

#include "board/effects/effect.h"
#include "board/level/slot_settings.h"
#include "board/level/xml_reading.h"
#include "core/field_codecs.h"
#include "core/random/urandom.h"
#include "engine/data/fields.h"
#include "engine/draw/text/text.h"
#include "rules/level_rule.h"
#include "rules/project.h"
#include "rules/session/session_info.h"

namespace {

/// The warning shows below this many moves.
constexpr int warningBelow = 4;

// The push of the blast on the gems around it.
constexpr float blastRadius = 10;
constexpr float blastForce = 60;

}  // namespace

void Dynamite::Fields(FieldList& fields) {
    Colored::Fields(fields);
    fields("explosionEffect", explosionEffect)("counter", counter)("randomLayerRange", randomLayerRange);
    fields("warningObject", warningObject)("layer", layer);
}

Names Dynamite::GetAnimationNames() const {
    Names names = Colored::GetAnimationNames();
    names.emplace_back("Explosion");
    return names;
}

Names Dynamite::GetSoundNames() const {
    Names names = Colored::GetSoundNames();
    names.emplace_back("Explosion");
    return names;
}

int Dynamite::Hit(const HitContextPtr& hit) {
    // The fuse does not matter to a hit: every one that lands defuses it.
    if (TakesHit(hit)) layer = 0;
    return Colored::Hit(hit);
}

void Dynamite::OnChangeLayer(int remaining) {
    if (counter) counter->text = std::to_string(remaining);
    // With 4 moves left the warning is hidden, with 3 it shows.
    if (warningObject) warningObject->SetActive(remaining < warningBelow);
}

Routine Dynamite::Destroying() {
    SessionInfo::current->AddScorePoint(defuseScore);
    Play("Destroying");
    co_await PlayClipAndWait("Destroying");
}

void Dynamite::OnSetupByContentInfo(Slot& cell, const SlotContent& info) {
    Colored::OnSetupByContentInfo(cell, info);
    layer = info["layer"].Int();
    OnChangeLayer(layer);
}

void Dynamite::OnSetup(Slot& cell) {
    Colored::OnSetup(cell);
    layer = URandom::main().Range(randomLayerRange);
    OnChangeLayer(layer);
}

void Dynamite::Serialize(pugi::xml_node element) const {
    Colored::Serialize(element);
    Xml::Set(element, "layer", layer);
}

void Dynamite::Deserialize(pugi::xml_node element, SlotContent& entry) const {
    Colored::Deserialize(element, entry);
    // The fuse goes into the entry, not into this object; `OnSetupByContentInfo` reads it back
    // under the same key.
    entry["layer"].SetInt(Xml::Int(element, "layer"));
}

void Dynamite::Explosion() {
    Play("Explosion");
    IChip::Explode(Position(), blastRadius, blastForce);
    if (const Ref<IEffect> blast = IEffect::Emit(explosionEffect, Position())) {
        if (ItemColorUtils::IsPhysicalColor(color())) blast->Repaint(color());
        blast->Play();
    }
    // This comes last because the push and the effect above still read the position and colour.
    Kill();
}

Routine DynamiteReaction::React() {
    std::vector<Ref<Dynamite>> burntOut;
    for (const Ref<Dynamite>& dynamite : ILiveContent::GetAll<Dynamite>()) {
        if (!dynamite->isActiveContent() || dynamite->destroying) continue;
        // A fuse of 1 drops to 0 here, shows 0 and burns out in the same move.
        dynamite->OnChangeLayer(--dynamite->layer);
        // Burnt-out pieces are only collected here, so the other fuses have burnt down too before
        // the first explosion.
        if (dynamite->layer < 1) burntOut.push_back(dynamite);
    }
    if (burntOut.empty()) co_return;

    // The level is lost as soon as it next waits for a move. That happens once: moves bought afterwards are played.
    const auto listener = std::make_shared<ListenerId>();
    *listener = Project::onPlayingModeChanged.Add([listener](PlayingMode mode) {
        if (mode != PlayingMode::Wait) return;
        if (const Ref<LevelRule> rule = LevelRule::Current()) rule->Fail();
        // The id sits behind a shared pointer because it is known only once `Add` has returned,
        // after the lambda captured it.
        Project::onPlayingModeChanged.Remove(*listener);
    });

    // The listener is already in place, so a switch to waiting that follows the blasts is caught.
    for (const Ref<Dynamite>& dynamite : burntOut) dynamite->Explosion();
    co_yield ReactionResult::Gravity;
}
