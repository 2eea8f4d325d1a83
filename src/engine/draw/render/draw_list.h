#pragma once

#include "engine/draw/geometry.h"

/// One frame as triangles, which needs neither the scene nor a device any more.
struct DrawList {
    /// Replaces the list with the scene as the main camera sees it now.
    void Record();

    Box view;
    Color background;
    Geometry geometry;  ///< World coordinates, clipped, with colours multiplied by their opacity.
};
