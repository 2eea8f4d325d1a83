/*
 * Builds a text from a localized phrase or a fixed pattern and replaces each mask's placeholder
 * with a value read at that moment. UpdateLabel runs on enabling, on the item counters' shared
 * refresh event and, if `update` is on, at intervals from OnUpdate. Plain masks look their word up
 * in a table of providers, while item masks take the item's name from the key itself. The result
 * goes to the screen label and the world text, whichever the object has.
 */
#include "shell/localization/dina_label.h"

#include <algorithm>
#include <cctype>

#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/text/text.h"
#include "engine/ui/label.h"
#include "rules/session/session_info.h"
#include "shell/conditions/reference.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"
#include "shell/profile/current_user.h"

namespace {

constexpr const char* unknownWord = "{N/A}";

/// "0" while the level, the session or the profile that holds the number does not exist.
template <class Handle, class Read>
std::string NumberOf(const Handle& holder, Read read) {
    // std::invoke lets `read` be a data member, a member function or a plain callable, so
    // LevelDesign::number, SessionInfo::GetScore and BestScore all fit. It is not called while the
    // holder is empty.
    return std::to_string(holder ? std::invoke(read, *holder) : 0);
}

std::string ItemCount(ItemID item) {
    // Coins that are stored already and still on their way show once they have arrived, as on every coin counter.
    const int onTheWay = item == ItemID::coin ? *ItemCounter::coinsInFlight : 0;
    return NumberOf(CurrentUser::main,
                    [item, onTheWay](CurrentUser& user) { return std::max(0, user.Item(item) - onTheWay); });
}

int BestScore(const LevelDesign& design) {
    return CurrentUser::main ? CurrentUser::main->GetScore(design.number) : 0;
}

// Each name is paired with a function, not a value, so every lookup reads the current state. The
// lambdas capture nothing, which lets them convert to plain function pointers. A name that is not
// listed shows as unknownWord.
constexpr std::pair<std::string_view, std::string (*)()> words[] = {
    {"CurrentLevel", [] { return NumberOf(*LevelDesign::selected, &LevelDesign::number); }},
    {"CurrentScore", [] { return NumberOf(SessionInfo::current, &SessionInfo::GetScore); }},
    {"FirstStarScore", [] { return NumberOf(*LevelDesign::selected, &LevelDesign::firstStarScore); }},
    {"SecondStarScore", [] { return NumberOf(*LevelDesign::selected, &LevelDesign::secondStarScore); }},
    {"ThirdStarScore", [] { return NumberOf(*LevelDesign::selected, &LevelDesign::thirdStarScore); }},
    {"BestScore", [] { return NumberOf(*LevelDesign::selected, BestScore); }},
    {"CurrentMoves", [] { return NumberOf(SessionInfo::current, &SessionInfo::GetMovesCount); }},
    {"LifesCount", [] { return ItemCount(ItemID::life); }},
    {"ExtraLifesCount", [] { return std::to_string(std::max(0, Reference::Get("ExtraLifes"))); }},
    {"DailySpinTimer", [] { return CurrentUser::main ? CurrentUser::main->dailySpin.GetTimer() : "..."; }},
    {"RewardedSpinTimer", [] { return CurrentUser::main ? CurrentUser::main->rewardedSpin.GetTimer() : "..."; }},
    {"Curent User Level", [] { return NumberOf(CurrentUser::main, &User::level); }},
    {"ProductName", Device::ProductName},
    {"ProductVersion", Device::Version},
    {"ProductCompany", Device::CompanyName},
};

std::string Word(std::string_view name) {
    for (const auto& [known, provide] : words)
        if (known == name) return provide();
    return unknownWord;
}

std::string ItemWord(std::string_view key) {
    constexpr std::string_view prefix = "item:";
    if (!key.starts_with(prefix)) return unknownWord;
    key.remove_prefix(prefix.size());
    // The name ends with its letters, so "item:coin" and "item:coin2" are two placeholders for one count.
    const auto isLetter = [](unsigned char letter) { return std::isalpha(letter) != 0; };
    // For "item:coin2" the prefix leaves "coin2", the search stops at the "2", and "coin" is
    // parsed. A name that does not parse gives unknownWord.
    const auto item = ParseItemID({key.begin(), std::ranges::find_if_not(key, isLetter)});
    return item ? ItemCount(*item) : unknownWord;
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

void DinaLabel::Mask::Fields(FieldList& fields) {
    fields("key", key)("value", value)("item", item);
}

void DinaLabel::Fields(FieldList& fields) {
    fields("localized", localized)("key", key)("text", text)("masks", masks)("update", update)("delay", delay);
}

std::vector<std::string> DinaLabel::RequriedLocalizationKeys() const {
    if (!localized) return {};
    return {key};
}

void DinaLabel::OnCreate() {
    // The event also fires after a change of language, so localized patterns are read again then,
    // even with `update` off.
    ItemCounter::refresh->Add(*this, &DinaLabel::UpdateLabel);
}

void DinaLabel::OnUpdate() {
    // Unscaled time keeps the label going while game time is slowed or stopped. With the default
    // delay of 0.2 it is rebuilt at most about five times a second.
    if (!update || Time::UnscaledNow() - lastTime < delay) return;
    lastTime = Time::UnscaledNow();
    UpdateLabel();
}

void DinaLabel::UpdateLabel() {
    std::string shown = localized ? Phrase(key) : text;
    // With the text "Level {n}" and a mask of key "n" and value "CurrentLevel", level 12 shows as
    // "Level 12". Masks apply in order, so a later one also sees text that an earlier one
    // inserted.
    for (const Mask& mask : masks)
        ReplaceAll(shown, "{" + mask.key + "}", mask.item ? ItemWord(mask.key) : Word(mask.value));
    Set(shown);
}

void DinaLabel::Set(const std::string& shown) {
    if (const auto label = GetComponent<Label>()) label->text = shown;
    if (const auto worldText = GetComponent<Text>()) worldText->text = shown;
}
