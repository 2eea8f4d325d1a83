#pragma once

#include "engine/data/component_types.h"

/// The one list of the component classes that data may name, and of the reactions that change the board.
void ListComponentTypes(ComponentTypes& types);

// It is kept in a file for each folder, so that a changed header does not recompile all of it.
void ListEngineTypes(ComponentTypes& types);
void ListUiTypes(ComponentTypes& types);
void ListCoreTypes(ComponentTypes& types);
void ListBoardTypes(ComponentTypes& types);
void ListRulesTypes(ComponentTypes& types);
void ListBombsTypes(ComponentTypes& types);
void ListBlockersTypes(ComponentTypes& types);
void ListShellTypes(ComponentTypes& types);
void ListServicesTypes(ComponentTypes& types);
void ListLevelScreenTypes(ComponentTypes& types);
void ListFeaturesTypes(ComponentTypes& types);

/// Every kind of board reaction, which the playfield makes afresh for each session.
void ListReactions();
