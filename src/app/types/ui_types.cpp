#include "app/types/types.h"

void ListUiTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
