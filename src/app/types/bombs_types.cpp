/*
 * Enters the bombs, the effects of their explosions and mixes, and the chips that stand in the
 * player's way, into the list it is given. Plain bombs, their variants and the mixes of two bombs
 * are all separate types with a line each. Boosters that act like bombs belong to
 * ListLevelScreenTypes.
 */
#include "app/types/types.h"
#include "bombs/area_bomb.h"
#include "bombs/bomb_mixes.h"
#include "bombs/color_bomb.h"
#include "bombs/color_bomb_effects.h"
#include "bombs/homing_bomb.h"
#include "bombs/lightning.h"
#include "bombs/line_bomb.h"
#include "bombs/obstacles/bottle_and_letter.h"
#include "bombs/obstacles/dynamite.h"
#include "bombs/obstacles/lava_chip.h"
#include "bombs/obstacles/lava_goal.h"
#include "bombs/obstacles/monkey_in_cage.h"
#include "bombs/obstacles/stone_chip.h"

void ListBombsTypes(ComponentTypes& types) {
    types.Add<CrossBomb>();
    types.Add<CrossGrayBomb>();
    types.Add<LineExplosionEffect>();
    types.Add<BigLineExplosionEffect>();
    types.Add<SimpleBomb>();
    types.Add<GrayBomb>();
    // Its nested RocketChipStackCleaner is a reaction and not a component, so it is found in
    // ListReactions instead.
    types.Add<RocketChip>();
    types.Add<JamNodeEffect>();
    types.Add<JamHighlightEffect>();
    types.Add<NodeBomb>();
    types.Add<ColoredNodeBomb>();
    types.Add<NodeGrayBomb>();
    // The three versions of the cake mix effect are distinct classes, and so are the three of the
    // super mix after them. Adding a version means adding a line.
    types.Add<CakeMixEffectV1>();
    types.Add<CakeMixEffectV2>();
    types.Add<CakeMixEffectV3>();
    types.Add<CakeSuperMixEffectV1>();
    types.Add<CakeSuperMixEffectV2>();
    types.Add<CakeSuperMixEffectV3>();
    types.Add<LightingEffect>();
    types.Add<CrossExplosionMix>();
    types.Add<BigExplosionMix>();
    types.Add<SimpleBombWithCrossBombMixEffect>();
    types.Add<SimpleBombWithSimpleBombMixEffect>();

    // Obstacle chips
    types.Add<BottleAndLetter>();
    types.Add<ColorStone>();
    // DynamiteReaction, the last entry of ListReactions, goes with this chip.
    types.Add<Dynamite>();
    types.Add<EmitMonkeyEffect>();
    types.Add<GoldenBeetle>();
    types.Add<GoldenCamel>();
    types.Add<Lamp>();
    // Lava has a chip here, LavaGoal below and LavaChipReaction in ListReactions, where it comes
    // after the water, river and soda reactions.
    types.Add<LavaChip>();
    types.Add<MonkeyInCage>();
    types.Add<Pot>();
    types.Add<StoneChip>();
    types.Add<StoneChip2>();

    // Their goals
    types.Add<LavaGoal>();
}
