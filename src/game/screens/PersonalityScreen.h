#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"
#include "platform/display/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace maid {

class ButtonUI;
class CoreStatsUI;
class Estate;
class HeartUI;
class IconButtonUI;
class Maid;
class MaidUI;
class SaveGame;
class SkillIconsUI;
class SliderUI;
class TextUI;

// A detail page of the maids who live at one estate, one maid at a time: her figure, name,
// age, character, skills, warmth, efficiency and salary, with the estate and the game's
// hearts, cash and housing. Previous and Next wrap around the residents; Fire dismisses the
// maid shown. Every show opens on the game's current maid.
class PersonalityScreen : public Screen {
public:
    static constexpr int32_t HOUSEHOLD_ICON_ASSET = 32;
    static constexpr double AVATAR_FADE_SECONDS = 1.0;

    void show() override;
    void setup() override;

    // Brings the position back among the residents and fills the page with the maid there.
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
    std::shared_ptr<ButtonUI> previousButton;
    std::shared_ptr<ButtonUI> nextButton;
    std::shared_ptr<ButtonUI> fireButton;
    std::shared_ptr<SliderUI> warmthSlider;
    std::shared_ptr<SliderUI> efficiencySlider;
    std::shared_ptr<Maid> currentMaid; // the maid shown, not the game's current maid
    std::shared_ptr<MaidUI> avatar;
    std::shared_ptr<pf::display::Bitmap> imageEstateIcon;
    std::shared_ptr<TextUI> textEstateName;
    std::shared_ptr<TextUI> textHired;
    std::shared_ptr<TextUI> textName;
    std::shared_ptr<TextUI> textSalary;
    std::shared_ptr<TextUI> textSkills;
    std::shared_ptr<TextUI> textPersonality;
    std::shared_ptr<TextUI> textAge;
    std::shared_ptr<SkillIconsUI> skillIcons;
    std::shared_ptr<CoreStatsUI> coreStats;
    std::shared_ptr<HeartUI> heart;
    // The residents of `estate`: a copy, as the estate drops its own list when it is reset.
    std::vector<std::shared_ptr<Maid>> employedMaids;
    int32_t displayPosition { 0 };
    // The estate paged through: where the game's current maid lives, else the current estate.
    std::shared_ptr<Estate> estate;

private:
    std::shared_ptr<PersonalityScreen> self();
    std::shared_ptr<Estate> homeOfCurrentMaid() const;
    void buildButtons();
    void buildTexts();
    void buildFigureAndStatistics();
    // Fills the page with `currentMaid`, one of the residents.
    void showCurrentMaid();
};

} // namespace maid
