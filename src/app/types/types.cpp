/*
 * Hands one registry to each folder's lister in turn, then lists the board reactions, which take
 * no registry.
 */
#include "app/types/types.h"

void ListComponentTypes(ComponentTypes& types) {
    ListEngineTypes(types);
    ListUiTypes(types);
    ListCoreTypes(types);
    ListBoardTypes(types);
    ListRulesTypes(types);
    ListBombsTypes(types);
    ListBlockersTypes(types);
    ListShellTypes(types);
    ListServicesTypes(types);
    ListLevelScreenTypes(types);
    ListFeaturesTypes(types);
    ListReactions();
}
