#pragma once
// Runs every game folder's registration, in the one order the game uses.
void RegisterGameFolders();
