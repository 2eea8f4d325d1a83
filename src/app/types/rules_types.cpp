#include "app/types/types.h"

void ListRulesTypes([[maybe_unused]] ComponentTypes& types) {
    //
}
