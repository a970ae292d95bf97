#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace maid {

class ButtonUI;
class Estate;
class IconButtonUI;
class Maid;
class MaidPageUI;
class SaveGame;

// A detail page of the maids who live at one estate, one maid at a time: her figure, name,
// age, character, skills, warmth, efficiency and salary, with the estate and the game's
// hearts, cash and housing. Previous and Next wrap around the residents; Fire dismisses the
// maid shown. Every show opens on the game's current maid.
class PersonalityScreen : public Screen {
public:
    void show() override;
    void setup() override;

    // Brings the position back among the residents and fills the page with the maid there; with
    // no resident left the page holds no maid.
    virtual void updateMaidDetails();
    // The estate's picture, name, residents and the statistics lines.
    virtual void updateEstateDetails();
    // The position of the game's current maid among the residents (-1: not among them).
    virtual void checkDisplayPosition();
    virtual void onMaidFiredConfirmed(const Dynamic& maid);
    virtual void onBackButtonPressed(const Dynamic& button);
    virtual void onRequestFireCurrentMaid(const Dynamic& button);
    virtual void onRequestNextMaid(const Dynamic& button);
    virtual void onRequestPreviousMaid(const Dynamic& button);

    std::shared_ptr<SaveGame> activeGame;
    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<ButtonUI> fireButton;
    std::shared_ptr<Maid> currentMaid; // the maid shown, or none; not the game's current maid
    // The maid's page, headed by her estate's icon and name.
    std::shared_ptr<MaidPageUI> page;
    // The residents of `estate`: a copy, as the estate drops its own list when it is reset.
    std::vector<std::shared_ptr<Maid>> employedMaids;
    int32_t displayPosition { 0 };
    // The estate paged through: where the game's current maid lives, else the current estate.
    std::shared_ptr<Estate> estate;

private:
    std::shared_ptr<PersonalityScreen> self();
    std::shared_ptr<Estate> homeOfCurrentMaid() const;
    void buildPage();
};

} // namespace maid
