#pragma once

#include "game/core/Signal.h"
#include "game/screens/Screen.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace maid {

class BitmapUI;
class ButtonUI;
class Estate;
class IconButtonUI;
class Maid;
class MaidRowUI;
class MaidUI;
class PanelUI;
class TextUI;

// Every maid the player employs, ten rows to a page, seen from the estate the player is
// looking at: its maids first, the others offered a transfer to it. Steps through the owned
// estates, pages through the list, shows the selected maid's figure and opens her page.
// The selection belongs to a row slot, not to a maid.
class MaidListScreen : public Screen {
public:
    static constexpr int32_t ROWS_PER_PAGE = 10;
    static constexpr double ROW_SPACING = 33;

    void show() override;
    void setup() override;

    // Sorts the game's hired maids by name, in place, then lists the current estate's first.
    virtual void sortMaids();
    // Fills the row slots with the page shown.
    virtual void updateMaidList();
    virtual void updateEstateDetails();
    virtual void updateMaidAvatar();
    virtual void updatePageButtons();
    virtual void onNextEstate(const Dynamic& button);
    virtual void onPreviousEstate(const Dynamic& button);
    virtual void onNextPage(const Dynamic& button);
    virtual void onPreviousPage(const Dynamic& button);
    virtual void onViewMaidButton(const Dynamic& button);
    virtual void onMaidRowClicked(const Dynamic& row);
    // The whole list afresh, on its first page with the first slot selected.
    virtual void changeOfEstate();
    virtual void onHiringChange(const Dynamic& payload);

    // ceil(maids / 10): no page at all without maids.
    int32_t pageCount() const;

    std::shared_ptr<IconButtonUI> backButton;
    std::shared_ptr<PanelUI> topPanel;
    std::shared_ptr<PanelUI> mainPanel;
    std::shared_ptr<BitmapUI> topIcon;
    std::shared_ptr<TextUI> topTitle;
    std::shared_ptr<MaidUI> maidAvatar;
    std::shared_ptr<ButtonUI> viewMaidButton;
    std::shared_ptr<TextUI> pageNumberText;
    std::shared_ptr<ButtonUI> nextPageButton;
    std::shared_ptr<ButtonUI> previousPageButton;
    std::shared_ptr<ButtonUI> nextEstateButton;
    std::shared_ptr<ButtonUI> previousEstateButton;
    std::vector<std::shared_ptr<Maid>> sortedMaids;
    std::vector<std::shared_ptr<MaidRowUI>> maidRows;
    std::shared_ptr<MaidRowUI> currentRow; // null while the list is empty
    int32_t currentPage { 0 };

private:
    std::shared_ptr<MaidListScreen> self();
    // The page brought into range; with no maids, the first page.
    int32_t wrappedPage(int32_t page) const;
    const std::shared_ptr<Estate>& currentEstate() const;
    void showMaidInAvatar(const std::shared_ptr<Maid>& maid);
    void buildHeader();
    void buildMainPanel();
};

} // namespace maid
