#include "app/types/types.h"

void ListBlockersTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
