/*
 * Enters the board's blockers, their helper effects and their goals into the ComponentTypes it is
 * given. It keeps no state and makes no objects; it only names types. Reactions are a separate
 * matter: ListReactions has its own list for ice, honey, water and others, and an entry in one
 * list does not bring about an entry in the other.
 */
#include "app/types/types.h"
#include "blockers/big_blockers.h"
#include "blockers/blocker_goals.h"
#include "blockers/blocks.h"
#include "blockers/bottle_wood_goals.h"
#include "blockers/bottle_woods.h"
#include "blockers/color_crystal.h"
#include "blockers/conveyor_belt.h"
#include "blockers/fireworks_box.h"
#include "blockers/floors.h"
#include "blockers/gifts.h"
#include "blockers/heart.h"
#include "blockers/honey.h"
#include "blockers/ice.h"
#include "blockers/lawn.h"
#include "blockers/locks.h"
#include "blockers/pear_shell_goal.h"
#include "blockers/rabbit_goal.h"
#include "blockers/shell.h"
#include "blockers/walls.h"
#include "blockers/water.h"

void ListBlockersTypes(ComponentTypes& types) {
    // Blocks, modifiers and big blockers
    types.Add<BagAndKey>();
    types.Add<Barrier>();
    types.Add<BlackStoneJaguar>();
    types.Add<ColorSandwich>();
    types.Add<DiamondVault>();
    types.Add<Dirt>();
    types.Add<ExtendableModifier>();
    types.Add<FillTheHearts>();
    types.Add<Fog>();
    types.Add<Glass>();
    types.Add<GoldCup>();
    types.Add<HeartHolder>();
    types.Add<Honey>();
    // Ice is spread over three entries: the blocker here, IceGoal at the end of this function and
    // IceReaction in ListReactions. A change to one of them may need the others looked at.
    types.Add<Ice>();
    types.Add<LockBlock>();
    types.Add<PearShell>();
    types.Add<PearShellGoal>();
    types.Add<RibbonsWithBows>();
    types.Add<Sandwich>();
    // Listed apart from LockBlock, and the one of the two with a goal entry of its own below.
    types.Add<SimpleLockBlock>();
    types.Add<SnakeStick>();
    types.Add<Tile>();
    types.Add<Torch>();
    types.Add<UndeadBlocker>();

    // Moving cells and big objects
    types.Add<ColorCrystal>();
    types.Add<ColorFireworkObject>();
    types.Add<ConveryorBeltAnimation>();
    types.Add<ConveyorBelt>();
    types.Add<EmitFireworkEffect>();
    types.Add<FireworkPath>();
    types.Add<FireworksBox>();
    types.Add<LargeWoodAndBottle>();
    types.Add<LargeWoodAndColorBottle>();
    types.Add<Lawn>();
    types.Add<Rabbit>();
    // RiverReaction stands directly after WaterReaction in ListReactions, and at equal priority
    // that order decides which runs first. The order of the entries here has no part in it.
    types.Add<River>();
    types.Add<Shell>();
    types.Add<Water>();

    // Their goals
    types.Add<LargeWoodAndBottleGoal>();
    types.Add<LargeWoodAndColorBottleGoal>();
    // Goes with Rabbit above and with RabbitReaction, which ListReactions places after the honey.
    types.Add<RabbitGoal>();
    // Goals of blockers that count in a way of their own
    types.Add<BagAndKeyGoal>();
    types.Add<FogGoal>();
    types.Add<IceGoal>();
    types.Add<SimpleLockBlockGoal>();
    types.Add<SnakeStickGoal>();
    types.Add<TileGoal>();
    types.Add<TorchGoal>();
}
