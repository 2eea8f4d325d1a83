#include "app/types/types.h"
#include "blockers/big_blockers.h"
#include "blockers/blocks.h"
#include "blockers/floors.h"
#include "blockers/gifts.h"
#include "blockers/heart.h"
#include "blockers/honey.h"
#include "blockers/ice.h"
#include "blockers/locks.h"
#include "blockers/walls.h"

void ListBlockersTypes(ComponentTypes& types) {
    types.Add<BagAndKey>();
    types.Add<Barrier>();
    types.Add<BarrierExtension>();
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
    types.Add<Ice>();
    types.Add<LockBlock>();
    types.Add<PearShell>();
    types.Add<RibbonsWithBows>();
    types.Add<Sandwich>();
    types.Add<SimpleLockBlock>();
    types.Add<SnakeStick>();
    types.Add<Tile>();
    types.Add<Torch>();
    types.Add<UndeadBlocker>();
}
