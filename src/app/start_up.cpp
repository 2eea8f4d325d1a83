#include "app/start_up.h"

#include "engine/scene/scenes.h"

void StartGame() {
    Scenes::Load("Logo");
}
