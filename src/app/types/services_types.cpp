#include "app/types/types.h"

void ListServicesTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
