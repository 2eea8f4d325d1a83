/*
 * Evaluates conditions stated in data against the game's current numbers. A ConditionValue yields
 * one int from a constant, an item count or a named reference; Compare sets two of them against
 * each other, and Comparer returns the outcome while ItemMask acts on it. Named references are
 * functions in a registry built on first use in a run, and each lookup calls the function, so the
 * number is computed afresh. An unknown name or an absent profile counts as 0, not as an error.
 */
#include "shell/conditions/reference.h"

#include <algorithm>
#include <map>

#include "engine/base/per_run.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "services/kit/advertising.h"
#include "services/time/true_time.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"

namespace {

using Registry = std::map<std::string, std::function<int()>>;

Registry Build() {
    Registry references;
    // The profile of this moment, as the registry is built once a run.
    const Ref<CurrentUser> profile = CurrentUser::main;
    // With 7 of `life` and 5 of `lifeslot` this is 2; with 3 and 5 the floor makes it 0, not -2.
    references["ExtraLifes"] = [profile] {
        return profile ? std::max(0, profile->Item(ItemID::life) - profile->Item(ItemID::lifeslot)) : 0;
    };
    references["Ready Rewarded Ad"] = [] {
        return Advertising::main ? Advertising::main->CountOfReadyAds(AdType::Rewarded) : 0;
    };
    references["TimeIsKnown"] = [] { return TrueTime::IsKnown() ? 1 : 0; };
    return references;
}

struct Built {
    Registry references;
    std::vector<std::string> keys;
};

const Built& Registered() {
    static PerRun<std::optional<Built>> built;
    if (!*built) {
        Built made{Build(), {}};
        // A std::map is walked in key order, which is what puts Keys in alphabetical order.
        for (const auto& [name, value] : made.references) made.keys.push_back(name);
        *built = std::move(made);
    }
    return **built;
}

bool Compare(int a, Comparer::ComparisonOperator relation, int b) {
    using enum Comparer::ComparisonOperator;
    switch (relation) {
        case Less:
            return a < b;
        case Greater:
            return a > b;
        case Equal:
            return a == b;
        case EqualLess:
            return a <= b;
        case EqualGreater:
            return a >= b;
    }
    // Reached only by a value outside the enum, which then fails the condition.
    return false;
}

int ItemCount(ItemID item) {
    return CurrentUser::main ? CurrentUser::main->Item(item) : 0;
}

}  // namespace

int Reference::Get(const std::string& name) {
    const Registry& references = Registered().references;
    const auto found = references.find(name);
    return found == references.end() ? 0 : found->second();
}

const std::vector<std::string>& Reference::Keys() {
    return Registered().keys;
}

template <class Source>
void ConditionValue<Source>::Fields(FieldList& fields) {
    fields("source", source)("value", value)("reference", reference)("compareItemID", compareItemID);
}

template <class Source>
int ConditionValue<Source>::GetValue() const {
    // The cases go by name because the numbers differ: 1 is Item in ComparerSource but Reference
    // in MaskSource.
    switch (source) {
        case Source::Number:
            return value;
        case Source::Item:
            return ItemCount(compareItemID);
        case Source::Reference:
            return Reference::Get(reference);
    }
    return 0;
}

// The template bodies are in this file, so other files can link only to the kinds instantiated
// here; a third source enum needs its own line.
template struct ConditionValue<ComparerSource>;
template struct ConditionValue<MaskSource>;

void Comparer::Fields(FieldList& fields) {
    fields("comparionOperator", comparionOperator)("valueA", valueA)("valueB", valueB);
}

bool Comparer::GetResult() const {
    return Compare(valueA.GetValue(), comparionOperator, valueB.GetValue());
}

void ItemMask::Fields(FieldList& fields) {
    fields("A", A)("B", B)("mustBe", mustBe)("allChild", allChild)("targets", targets)("action", action);
}

void ItemMask::OnStart() {
    Refresh();
    ItemCounter::refresh->Add(*this, &ItemMask::Refresh);
}

void ItemMask::OnEnable() {
    Refresh();
}

void ItemMask::Refresh() {
    const bool result = Compare(A.GetValue(), mustBe, B.GetValue());
    if (allChild)
        for (const auto& child : Owner().ChildList()) Act(*child, result);
    for (const auto& target : targets)
        if (target) Act(*target, result);
}

void ItemMask::Act(SceneObject& target, bool result) const {
    // For Deactivate a true result shows the object and a false one hides it. Otherwise its
    // visibility is left alone and its Button, if it has one, is unlocked or locked.
    if (action == ComparisonAction::Deactivate) {
        target.SetActive(result);
        return;
    }
    if (const auto button = target.GetComponent<Button>()) button->interactable = result;
}
