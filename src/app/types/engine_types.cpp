#include "app/types/types.h"

void ListEngineTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
