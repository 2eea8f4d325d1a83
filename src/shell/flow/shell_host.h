#pragma once

/// Hands the playfield the shell's pages and the player's profile in place of its stand-alone parts.
void InstallShellHost();
