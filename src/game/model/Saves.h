#pragma once

#include "game/core/CoreModel.h"

#include <memory>

namespace maid {

class SaveGame;

// The saved games and the game being played.
class Saves : public CoreModel {
public:
    std::shared_ptr<SaveGame> activeGame; // never stored
};

} // namespace maid
