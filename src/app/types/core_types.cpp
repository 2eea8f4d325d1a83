#include "app/types/types.h"
#include "core/content/content.h"
#include "core/content/object_tag.h"
#include "core/content/pool_manager.h"
#include "core/content/sds_mask.h"

void ListCoreTypes(ComponentTypes& types) {
    types.Add<Content>();
    types.Add<ObjectPool>();
    types.Add<ObjectTag>();
    types.Add<PoolManager>();
    types.Add<SDSMask>();
}
