#include "app/types/types.h"
#include "blockers/bottle_wood_goals.h"
#include "blockers/bottle_woods.h"
#include "blockers/color_crystal.h"
#include "blockers/conveyor_belt.h"
#include "blockers/fireworks_box.h"
#include "blockers/lawn.h"
#include "blockers/rabbit_goal.h"
#include "blockers/shell.h"
#include "blockers/water.h"

void ListBlockersTypes([[maybe_unused]] ComponentTypes& types) {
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
    types.Add<River>();
    types.Add<Shell>();
    types.Add<Water>();

    // Their goals
    types.Add<LargeWoodAndBottleGoal>();
    types.Add<LargeWoodAndColorBottleGoal>();
    types.Add<RabbitGoal>();
}
