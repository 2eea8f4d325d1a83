/*
 * Enters the engine's own building blocks for drawing, text, sound and clip playing into the given
 * list, through the same call as the game's types, so the engine's components get no special path.
 */
#include "app/types/types.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/box_collider.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particles.h"
#include "engine/draw/ribbon.h"
#include "engine/draw/soft_mask.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text/text.h"

void ListEngineTypes(ComponentTypes& types) {
    types.Add<BoxCollider>();
    types.Add<Camera>();
    types.Add<Mesh>();
    types.Add<Particles>();
    types.Add<Polyline>();
    types.Add<SortingGroup>();
    types.Add<SoftMask>();
    types.Add<Sprite>();
    types.Add<Text>();
    types.Add<Trail>();
    types.Add<AudioSource>();
    types.Add<ClipPlayer>();
}
