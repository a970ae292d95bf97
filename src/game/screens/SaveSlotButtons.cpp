/*
 * Builds the four-button slot column and maps between buttons and slots. A button's position in
 * the vector is its slot number: `gameInSlot` looks that number up in the saves model, and
 * `slotOfButton` recovers it from a pressed button.
 */
#include "game/screens/SaveSlotButtons.h"

#include "game/model/Saves.h"
#include "game/screens/Screen.h"
#include "game/ui/ButtonUI.h"

#include <algorithm>
#include <stdexcept>

namespace maid {

namespace {
constexpr size_t SLOT_COUNT = 4;
constexpr double FIRST_SLOT_Y = 100;
constexpr double SLOT_SPACING = 60;
} // namespace

SlotButtons makeSaveSlotButtons()
{
    SlotButtons buttons;
    for (size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        auto button = ButtonUI::make();
        button->setup("", nullptr);
        // Centred across the window; slot n sits at y 100 + 60n, so slot 3 is at 280.
        button->move(Screen::WIDTH / 2.0, FIRST_SLOT_Y + SLOT_SPACING * static_cast<double>(slot));
        buttons.push_back(button);
    }
    return buttons;
}

std::shared_ptr<SaveGame> gameInSlot(Saves& saves, size_t slot)
{
    const Saves::SlotList& slots = saves.get_saveSlots();
    // Bounds-checked, so a slot list shorter than the column yields null instead of reading past
    // its end.
    return slot < slots.size() ? slots[slot] : nullptr;
}

size_t slotOfButton(const SlotButtons& buttons, const Dynamic& button)
{
    auto pressed = button.as<ButtonUI>();
    auto found = std::find(buttons.begin(), buttons.end(), pressed);
    // A payload that is no button, or a button from another column, throws instead of returning a
    // slot.
    if (!pressed || found == buttons.end())
        throw std::runtime_error("Not a slot button: " + button.describe());
    return static_cast<size_t>(found - buttons.begin());
}

} // namespace maid
