/*
 * Reads a Box from four numbers: "1 2 3 4" spans (1, 2) to (4, 6).
 */
#include "board/meshes/quads.h"

Box FieldCodec<Box>::Parse(std::string_view text) {
    const std::vector<float> n = ParseFloats(text);
    if (n.size() != 4) ThrowUnexpected(text, "x, y, width and height");
    return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}
