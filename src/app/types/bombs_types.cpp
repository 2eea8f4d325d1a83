#include "app/types/types.h"

void ListBombsTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
