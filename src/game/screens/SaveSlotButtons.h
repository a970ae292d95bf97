#pragma once

#include "game/core/Signal.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace maid {

class ButtonUI;
class SaveGame;
class Saves;

using SlotButtons = std::vector<std::shared_ptr<ButtonUI>>;

// The column of slot buttons that the save and load screens share: a button's index is the
// slot it stands for, 0 the auto-save slot, 1 to 3 the player's. Made unlabelled: each
// screen labels them at every show.
SlotButtons makeSaveSlotButtons();

// The game in that slot; null for an empty slot and for one past the end of the slot list.
std::shared_ptr<SaveGame> gameInSlot(Saves& saves, size_t slot);

// The slot of the pressed button; throws when it is none of `buttons`.
size_t slotOfButton(const SlotButtons& buttons, const Dynamic& button);

} // namespace maid
