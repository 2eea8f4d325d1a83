/*
 * Ties item numbers to names and translates both ways. ItemName and ParseItemID scan the same
 * table, and the field codec builds on ParseItemID, turning its empty result into an error. An
 * item added to the enum needs a row in the table too, or it has no name and cannot be read from
 * data.
 */
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/data/parse.h"

/// What the player can own. The profile stores the numbers.
enum class ItemID {
    // The values are explicit, so an item can be inserted without shifting numbers already stored.
    coin = 0,
    life = 1,
    lifeslot = 2,
    noads = 3,
    extramoves = 10,
    paint = 11,
    surprise = 12,
    pearl = 13,
    spin = 14,
    glove = 100,
    firework = 101,
    tornado = 102,
    crossbomb = 103,
    linebomb = 104,
    simplebomb = 105,
    rainbow = 106,
};

/// In ascending order, with the names by which data refers to them.
inline constexpr std::pair<ItemID, std::string_view> allItems[] = {
    {ItemID::coin, "coin"},
    {ItemID::life, "life"},
    {ItemID::lifeslot, "lifeslot"},
    {ItemID::noads, "noads"},
    {ItemID::extramoves, "extramoves"},
    {ItemID::paint, "paint"},
    {ItemID::surprise, "surprise"},
    {ItemID::pearl, "pearl"},
    {ItemID::spin, "spin"},
    {ItemID::glove, "glove"},
    {ItemID::firework, "firework"},
    {ItemID::tornado, "tornado"},
    {ItemID::crossbomb, "crossbomb"},
    {ItemID::linebomb, "linebomb"},
    {ItemID::simplebomb, "simplebomb"},
    {ItemID::rainbow, "rainbow"},
};

constexpr std::string_view ItemName(ItemID item) {
    for (const auto& [id, name] : allItems)
        if (id == item) return name;
    // A number without a row, such as 4, gets an empty name.
    return {};
}

/// Names are compared exactly.
constexpr std::optional<ItemID> ParseItemID(std::string_view text) {
    for (const auto& [id, name] : allItems)
        if (name == text) return id;
    return std::nullopt;
}

// Declaring the template is enough to specialise it here, without its full definition.
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<ItemID> {
    static ItemID Parse(std::string_view text) {
        // "coin" is found, while "Coin" goes on to the throw.
        if (const auto item = ParseItemID(text)) return *item;
        ThrowUnexpected(text, "the name of an item");
    }
};
