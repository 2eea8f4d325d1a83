#pragma once

/// Opens the logo scene, from which the game finds its own way. The window and the playtests both begin here.
void StartGame();
