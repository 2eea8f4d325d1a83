/*
 * Splits the text into words and accepts one or two: a layer's name, then an order that defaults
 * to 0.
 */
#include "engine/draw/sorting.h"

#include "engine/data/parse.h"

SortingLayerAndOrder FieldCodec<SortingLayerAndOrder>::Parse(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > 2) ThrowUnexpected(text, "a sorting layer and an order");
    return {ParseEnum<SortingLayer>(words[0]), words.size() == 2 ? ParseInt(words[1]) : 0};
}
