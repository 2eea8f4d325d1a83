#include "app/types/types.h"
#include "bombs/obstacles/bottle_and_letter.h"
#include "bombs/obstacles/dynamite.h"
#include "bombs/obstacles/lava_chip.h"
#include "bombs/obstacles/monkey_in_cage.h"
#include "bombs/obstacles/stone_chip.h"

void ListBombsTypes(ComponentTypes& types) {
    // Obstacle chips
    types.Add<BottleAndLetter>();
    types.Add<ColorStone>();
    types.Add<Dynamite>();
    types.Add<EmitMonkeyEffect>();
    types.Add<GoldenBeetle>();
    types.Add<GoldenCamel>();
    types.Add<Lamp>();
    types.Add<LavaChip>();
    types.Add<MonkeyInCage>();
    types.Add<Pot>();
    types.Add<StoneChip>();
    types.Add<StoneChip2>();
}
