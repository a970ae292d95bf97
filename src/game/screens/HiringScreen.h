#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace maid {

class AgencyRow;
class ButtonUI;
class HirelingProvider;
class IconButtonUI;
class Maid;
class MaidPageUI;

// The résumés of one agency's recruits, one at a time, with Previous and Next wrapping round
// and Hire asking for the recruit shown. It pages through the provider's own list of the
// agency's recruits, so a recruit it removes once hired leaves the agency's offer.
class HiringScreen : public Screen {
public:
    using RecruitList = std::vector<std::shared_ptr<Maid>>;

    explicit HiringScreen(std::shared_ptr<HirelingProvider> provider);

    // Every show starts counting from the first recruit; the page is refreshed by assignAgency.
    void show() override;
    void setup() override;

    // The hearts, cash and housing of the estate the player is looking at; hidden without one.
    void updateEstateDetails();
    // Brings the position back into the list and shows that recruit, or the page without one.
    void updateMaidDetails();
    // A hired recruit leaves the list, wherever the hire was asked from.
    void onMaidHiredConfirmed(const Dynamic& maid);
    void onRequestHireCurrentMaid(const Dynamic& button);
    void onRequestNextMaid(const Dynamic& button);
    void onRequestPreviousMaid(const Dynamic& button);
    // Pages through the agency's recruits as the provider holds them.
    void assignAgency(std::shared_ptr<AgencyRow> shown);

    const std::shared_ptr<HirelingProvider> hirelingProvider;
    std::shared_ptr<AgencyRow> agency;
    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<ButtonUI> hireButton;
    // The recruit shown, or none.
    std::shared_ptr<Maid> maid;
    // The résumé page, headed by the agency's shield and name.
    std::shared_ptr<MaidPageUI> page;
    // None until the first show; then the agency's list, shared with the provider.
    std::shared_ptr<RecruitList> recruitmentList;
    // May stand past either end after Previous or Next, until updateMaidDetails wraps it.
    int32_t displayPosition { 0 };

private:
    std::shared_ptr<HiringScreen> self();
    void buildPage();
};

} // namespace maid
