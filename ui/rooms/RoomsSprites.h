#pragma once
// The sprites the room, staff and manager screens read from their atlases by names the tables
// give (stage pictures, shop icons and badges, manager portraits, clips, locks, stage and grade
// backgrounds, job and skill icons, stall, fixture and goods icons), and the validator's check
// that every one is shipped.
#include <string>
#include <vector>

namespace RoomsSprites {

struct SpriteRef {
    std::string atlas;
    std::string name;
};

// Every sprite the screens may ask for, from the tables as the game reads them now.
std::vector<SpriteRef> Read();

// Each sprite checked against the asset bundles of a data folder: one message per bundle or
// sprite that is missing.
std::vector<std::string> ValidateDataFolder(const std::string& dataDir);

}  // namespace RoomsSprites
