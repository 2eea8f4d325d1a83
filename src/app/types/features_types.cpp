#include "app/types/types.h"

void ListFeaturesTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
