/*
 * Enters the pieces that make up the board: slots and their generators, chips, the effects they
 * set off, and the helpers that colour and animate them. Goals are mostly kept elsewhere, so a
 * chip here may have its counterpart in ListRulesTypes. The function only writes to the list it
 * receives, so it can be run again for another ComponentTypes.
 */
#include "app/types/types.h"
#include "board/bindings/clip_helpers.h"
#include "board/bindings/content_animator.h"
#include "board/bindings/content_sound.h"
#include "board/bindings/set_sprite_color.h"
#include "board/bindings/sprite_helper.h"
#include "board/contents/chip_mix.h"
#include "board/contents/goal_chips.h"
#include "board/contents/ingredient_chip.h"
#include "board/contents/simple_chip.h"
#include "board/contents/slot_generator.h"
#include "board/contents/teleport.h"
#include "board/effects/collection_effect.h"
#include "board/effects/stock_effects.h"
#include "board/extensions/deep_level_edges.h"
#include "board/extensions/deep_level_window.h"
#include "board/extensions/walls.h"
#include "board/field_area.h"
#include "board/field_assistant.h"
#include "board/level/level_manager.h"
#include "board/meshes/border_renderer.h"
#include "board/meshes/slot_highlight.h"
#include "board/meshes/slot_renderer.h"
#include "board/slot.h"
#include "board/tuning.h"

void ListBoardTypes(ComponentTypes& types) {
    types.Add<AnimationEffect>();
    types.Add<BorderRenderer>();
    types.Add<CakeMixAnimation>();
    types.Add<ChipAnimationEvent>();
    types.Add<CollectionEffect>();
    // Entered beside CollectionEffect, not in its place: both remain types of their own, and
    // replacing one by the other is a change to whatever uses them.
    types.Add<CollectionEffectV2>();
    types.Add<ColorContent>();
    types.Add<ContentAnimator>();
    types.Add<ContentSound>();
    types.Add<FieldArea>();
    types.Add<FieldAssistant>();
    types.Add<IMixableChipMix>();
    types.Add<LevelManager>();
    types.Add<Match3GoalVariableAsset>();
    types.Add<MixAwakeEffect>();
    types.Add<NodeEffect>();
    types.Add<ParticleEffect>();
    types.Add<RocketEffect>();
    types.Add<SetParticleTextureFrameColor>();
    types.Add<SetSceneObjectColor>();
    types.Add<SetSequenceSpriteColor>();
    types.Add<SetSpriteColor>();
    types.Add<SimpleBombDestroyEffect>();
    types.Add<SimpleChip>();
    types.Add<SimpleChipDestoryEffect>();
    types.Add<Slot>();
    types.Add<SlotGenerator>();
    // A separate type from SlotGenerator above, so both need their line.
    types.Add<SlotGeneratorExtended>();
    types.Add<SlotHighlight>();
    types.Add<SlotRenderer>();

    // Fruit and the exits
    types.Add<Ingredient2Chip>();
    // The two kinds of fruit have separate goals as well: IngredientsGoal and Ingredients2Goal,
    // both in ListRulesTypes.
    types.Add<IngredientChip>();
    types.Add<IngredientHolder>();
    // Signs on contents
    types.Add<SpriteHelper>();

    // Goal chips, teleports, walls and deep levels
    types.Add<AntiGravitation>();
    types.Add<BarrierExtension>();
    types.Add<DeepLevelEdges>();
    types.Add<DeepLevelWindow>();
    // Its goal, GummyBearGoal, is entered by ListRulesTypes, not here.
    types.Add<GummyBear>();
    types.Add<LifeBuoyChip>();
    // Not to be confused with MonkeyInCage, which ListBombsTypes enters among the obstacle chips.
    // MonkeyGoal is in ListRulesTypes.
    types.Add<Monkey>();
    types.Add<Pearl>();
    types.Add<Teleport>();
    // Two headers are called walls.h. The one included above is from board/extensions, while the
    // blockers' list includes the one from blockers, so the folder in the path matters.
    types.Add<Wall>();
}
