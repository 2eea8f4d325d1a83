#include "app/types/types.h"

void ListBoardTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
