// Maid figures: the four walking directions and the four poses of one maid, several looks
// with their task bubbles at different amounts of work left, the play-time look, and a task
// particle on its way from a figure that has just finished to its target.
#include "Gallery.h"

#include "game/Main.h"
#include "game/controller/PlayTimeController.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/enums/WalkDirectionEnum.h"
#include "game/model/Maid.h"
#include "game/provider/OutfitProvider.h"
#include "game/ui/BitmapUI.h"
#include "game/ui/MaidUI.h"
#include "game/ui/TaskParticleConnectorUI.h"

#include <string>

namespace {

using namespace maid;

std::shared_ptr<Maid> makeMaid(const std::string& name)
{
    auto made = std::make_shared<Maid>();
    made->name = name;
    OutfitProvider::assignOutfit(*made);
    return made;
}

std::shared_ptr<MaidUI> placeFigure(gallery::Sheet& sheet, const std::shared_ptr<Maid>& maid, double x, double y)
{
    auto figure = sheet.keep(MaidUI::create());
    figure->move(x, y);
    figure->setup(maid);
    sheet.canvas->addChild(figure->artwork);
    return figure;
}

void giveTask(Maid& maid, int32_t kindId, double remaining)
{
    maid.assignTask(Main::dbvos->ESTATE_TASK->getRowCast(kindId));
    maid.taskInProgress->remaining = remaining;
    maid.taskInProgress->changed.dispatch(maid.taskInProgress);
}

} // namespace

GALLERY_SHEET("figures")
{
    auto model = sheet.keep(makeMaid("Alice Archer"));
    const std::pair<WalkDirectionEnum, const char*> directions[]
        = { { WalkDirectionEnum::SOUTH, "south" }, { WalkDirectionEnum::WEST, "west" },
              { WalkDirectionEnum::NORTH, "north" }, { WalkDirectionEnum::EAST, "east" } };
    for (int i = 0; i < 4; ++i) {
        placeFigure(sheet, model, 60 + i * 85, 110)->changeDirection(directions[i].first);
        sheet.caption(std::string("walking ") + directions[i].second, 60 + i * 85, 165);
    }
    for (int pose = 0; pose < 4; ++pose) {
        placeFigure(sheet, model, 420 + pose * 135, 120)->showPose(pose);
        sheet.caption("pose " + std::to_string(pose), 420 + pose * 135, 220);
    }

    // Looks of other names, each at work: the bubble shrinks from 35 to 15 with the work left.
    const char* names[] = { "Beth Baker", "Cora Cooper", "Dora Draper", "Emma Evans", "Fay Fletcher" };
    const double remaining[] = { 100, 75, 50, 25, 5 };
    for (int i = 0; i < 5; ++i) {
        auto maid = sheet.keep(makeMaid(names[i]));
        placeFigure(sheet, maid, 60 + i * 85, 440);
        giveTask(*maid, i + 1, remaining[i]);
        sheet.caption(std::to_string(static_cast<int>(remaining[i])) + " left", 60 + i * 85, 495);
    }

    // Play time: composed in undergarments while the switch is on; the posed and the paused
    // figure keep that picture after it is off again.
    PlayTimeController::playtime = true;
    placeFigure(sheet, model, 520, 400)->showPose(1);
    placeFigure(sheet, model, 620, 440);
    PlayTimeController::playtime = false;
    sheet.caption("play time", 570, 495);

    auto target = sheet.keep(std::make_shared<BitmapUI>());
    target->setup("img/icon/cross/cross_green.png");
    target->move(900, 300);
    sheet.canvas->addChild(target->artwork);
    auto connector = sheet.keep(TaskParticleConnectorUI::create());
    connector->setup(target);
    sheet.canvas->addChild(connector->artwork);
    auto finisher = sheet.keep(makeMaid("Gail Gardner"));
    auto sender = placeFigure(sheet, finisher, 760, 440);
    giveTask(*finisher, 1, 50);
    sheet.caption("particle to the target", 830, 495);

    sheet.app.stepSeconds(1.3); // the bubbles have settled
    finisher->taskInProgress->remaining = 0.5;
    finisher->workOnTask();
    sheet.app.stepSeconds(0.4);
}
