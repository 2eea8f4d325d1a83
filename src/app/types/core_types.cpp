#include "app/types/types.h"

void ListCoreTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
