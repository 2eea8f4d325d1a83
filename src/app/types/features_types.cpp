#include "app/types/types.h"
#include "features/timers/limited_time_item.h"
#include "features/timers/timer.h"

void ListFeaturesTypes(ComponentTypes& types) {
    types.Add<LimitedTimeItem>();
    types.Add<Timer>();
}
