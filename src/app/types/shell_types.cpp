#include "app/types/types.h"

void ListShellTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
