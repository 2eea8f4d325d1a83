/*
 * Reads anchors and margins from the text of a field, and goes to `ThrowUnexpected` when the text
 * has none of the accepted forms.
 */
#include "engine/ui/ui_fields.h"

#include <cctype>

Anchors FieldCodec<Anchors>::Parse(std::string_view text) {
    static const std::pair<std::string_view, Anchors> named[] = {
        {"top-left", Anchors::At({0, 1})},     {"top", Anchors::At({0.5f, 1})},
        {"top-right", Anchors::At({1, 1})},    {"left", Anchors::At({0, 0.5f})},
        {"center", Anchors::At({0.5f, 0.5f})}, {"right", Anchors::At({1, 0.5f})},
        {"bottom-left", Anchors::At({0, 0})},  {"bottom", Anchors::At({0.5f, 0})},
        {"bottom-right", Anchors::At({1, 0})}, {"fill", Anchors::Fill()},
        {"fill-top", {{0, 1}, {1, 1}}},        {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},       {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-x", {{0, 0.5f}, {1, 0.5f}}},    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    for (const auto& [name, anchors] : named)
        if (name == text) return anchors;

    // Keeps a misspelt name away from `ParseFloats`, so that the error lists the accepted forms.
    // `std::isalpha` needs the cast, as it is undefined for most negative values.
    const bool isWord = text.empty() || (std::isalpha(static_cast<unsigned char>(text.front())) != 0);
    const auto n = isWord ? std::vector<float>() : ParseFloats(text);
    if (n.size() == 2) return Anchors::At({n[0], n[1]});
    // Lower corner first: 0, 0.5, 1 and 0.5 equal fill-x.
    if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
    ThrowUnexpected(text, "an anchor such as center, top-left, fill or fill-top, or two or four numbers");
}

Margins FieldCodec<Margins>::Parse(std::string_view text) {
    const auto n = ParseFloats(text);
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    // The first number is for left and right, the second for top and bottom, the reverse of the
    // order in CSS.
    if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    ThrowUnexpected(text, "one, two or four margins");
}
