#include "app/types/types.h"

void ListLevelScreenTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
