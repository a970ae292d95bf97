#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace maid {

class ButtonUI;
class Estate;
class EstateTaskGeneratorUI;
class EstateTasksUI;
class IconButtonUI;
class KeyValueTextUI;
class Maid;
class MaidUI;
class SaveGame;
class TaskParticleConnectorUI;
class TextUI;

// The main play screen: one owned estate at a time, with its name (which the player may
// retype), its figures, its maids at work along the bottom, its waiting tasks and monthly
// task circles, and the ways to the game menu, agencies, maid list and map. It is the one
// place that lets game time run: time stops whenever it is told which estate to show or is
// left, and runs again two seconds after the latest telling while it is still shown. A way
// back to it tells it its current estate again, so time runs on after the game menu's
// "Continue" as after any other way in.
class EstateScreen : public Screen {
public:
    static constexpr const char* INCOME_PREFIX = "Income: ";
    static constexpr const char* EXPENSES_PREFIX = "Expenses: ";
    static constexpr const char* ROOMS_PREFIX = "Rooms: ";
    static constexpr const char* EFFICIENCY_PREFIX = "Efficiency: ";
    static constexpr double UNFREEZE_DELAY_SECONDS = 2.0;
    static constexpr double MAID_SPACING = 60;
    static constexpr double MAID_ROW_Y = HEIGHT - 50;

    void show() override;
    void shownAgain() override;
    void setup() override;
    void hidden() override;

    void onMaidClicked(const Dynamic& figure);
    // Makes a new figure for each maid, in one row centred on the window, in place of the old ones.
    void updateMaidGrid(const std::vector<std::shared_ptr<Maid>>& maids);
    void updateEstateDetails(const std::shared_ptr<Estate>& estate);
    void updateButtons();
    // Shows the estate (none: the current estate, else the game's first) and makes it
    // current; time stops now and runs again two seconds later if the screen is still shown.
    void showEstate(const std::shared_ptr<Estate>& estate);
    void onMapButtonSelected(const Dynamic& button);
    void onRequestNextEstate(const Dynamic& button);
    void onRequestPreviousEstate(const Dynamic& button);
    void onDayChanged(const Dynamic& timeController);
    void onTimeAdvanced(const Dynamic& timeController);
    void onEstateNameChanged(const Dynamic& event);
    void onAfterShowUnfreezeTime();

    std::shared_ptr<SaveGame> activeGame;
    // The figures now shown, the one made last first.
    std::vector<std::shared_ptr<MaidUI>> avatars;
    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<ButtonUI> previousButton;
    std::shared_ptr<ButtonUI> nextButton;
    std::shared_ptr<IconButtonUI> settingsButton;
    std::shared_ptr<IconButtonUI> hiringButton;
    std::shared_ptr<IconButtonUI> maidListButton;
    std::shared_ptr<IconButtonUI> mapButton;
    std::shared_ptr<pf::display::Bitmap> imageEstateIcon;
    std::shared_ptr<TextUI> textEstateName;
    std::shared_ptr<KeyValueTextUI> textIncome;
    std::shared_ptr<KeyValueTextUI> textExpenses;
    std::shared_ptr<KeyValueTextUI> textRooms;
    std::shared_ptr<KeyValueTextUI> textEfficiency;
    std::shared_ptr<TextUI> textWeekYear;
    std::shared_ptr<EstateTasksUI> estateTasks;
    std::shared_ptr<EstateTaskGeneratorUI> estateTaskGenerator;
    std::shared_ptr<TaskParticleConnectorUI> taskParticleConnector;
    // The latest scheduled release of time; none before the first estate is shown.
    pf::tween::TweenHandle unfreezeTimer;

private:
    std::shared_ptr<EstateScreen> self();
    // Drops the figures shown and empties their maids' task signals.
    void clearMaidGrid();
    std::shared_ptr<Estate> estateToShow(const std::shared_ptr<Estate>& estate) const;
    void buildControls();
    void subscribe();
};

} // namespace maid
