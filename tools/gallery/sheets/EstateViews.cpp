// Estate views: bubble circles in their states (drawn, a task bubble shrinking with the work
// left, half see-through, springing, faded out), skill rows and meters, the task stacks with
// their trend arrows, and the task generator ring of an estate.
#include "Gallery.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTaskRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/dbvos/SkillRow.h"
#include "game/model/Estate.h"
#include "game/model/EstateTasks.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/ui/BubbleCircleUI.h"
#include "game/ui/EstateTaskGeneratorUI.h"
#include "game/ui/EstateTasksUI.h"
#include "game/ui/SkillIconsUI.h"
#include "game/ui/SliderUI.h"

#include <string>

namespace {

using namespace maid;

// Keeps the component, moves it, attaches its artwork and returns the same pointer, so that a call
// can be chained onto the result.
template <class Component>
std::shared_ptr<Component> place(gallery::Sheet& sheet, std::shared_ptr<Component> component, double x, double y)
{
    sheet.keep(component);
    component->move(x, y);
    sheet.canvas->addChild(component->artwork);
    return component;
}

// Captions the bubble 42 below its centre before placing it.
std::shared_ptr<BubbleCircleUI> bubble(gallery::Sheet& sheet, double x, double y, const std::string& caption)
{
    sheet.caption(caption, x, y + 42);
    return place(sheet, std::make_shared<BubbleCircleUI>(), x, y);
}

// Looks each id up in the SKILL table, keeping the given order, for SkillIconsUI::setup.
SkillIconsUI::Skills skills(std::initializer_list<int32_t> ids)
{
    SkillIconsUI::Skills list;
    for (int32_t id : ids)
        list.push_back(Main::dbvos->SKILL->getRowCast(id));
    return list;
}

// The slider is set up with the width, picture and small flag, then given its value; the caption
// sits 14 below.
void meter(gallery::Sheet& sheet, double x, double y, double width, const char* picture, bool small, double value,
    const std::string& caption)
{
    auto slider = place(sheet, std::make_shared<SliderUI>(), x, y);
    slider->setup(width, std::string(picture), small);
    slider->setValue(value);
    sheet.caption(caption, x, y + 14);
}

// The i-th count becomes the unclaimed count of the i-th task record, counting from 0; records
// past the list keep what create gave them.
std::shared_ptr<EstateTasks> tasksWith(gallery::Sheet& sheet, std::initializer_list<int32_t> counts)
{
    auto model = sheet.keep(EstateTasks::create());
    size_t i = 0;
    for (int32_t count : counts)
        model->getTaskRecords()[i++]->setUnclaimedCount(count);
    return model;
}

// An estate of a game of the sheet's own, its monthly tasks set by hand; the game is
// active only while the ring reads the estate's place in it.
void generatorRing(gallery::Sheet& sheet, double x, double y, int32_t site, int32_t placeInGame,
    std::initializer_list<int32_t> tasksPerMonth)
{
    // Builds placeInGame + 1 estates at the same site, so the last one is at index placeInGame;
    // for example, placeInGame 1 gives two estates and sets up the second.
    auto game = sheet.keep(std::make_shared<SaveGame>());
    for (int32_t i = 0; i <= placeInGame; ++i) {
        auto estate = std::make_shared<Estate>();
        estate->setup(Main::dbvos->MAP_LOCATION->getRowCast(site), nullptr);
        game->estates.push_back(estate);
    }
    auto estate = game->estates.back();
    size_t i = 0;
    for (int32_t frequency : tasksPerMonth)
        estate->getTasks()->getTaskRecords()[i++]->setFrequency(frequency);

    auto ring = place(sheet, std::make_shared<EstateTaskGeneratorUI>(), x, y);
    ring->setup();
    // The active game is swapped in only around update and then put back, so later sheets see the
    // game that was there before.
    auto playing = Main::saves->activeGame;
    Main::saves->activeGame = game;
    ring->currentEstate = estate;
    ring->update();
    Main::saves->activeGame = playing;
}

} // namespace

GALLERY_SHEET("estate views")
{
    // Bubbles: first the ones that settle.
    bubble(sheet, 40, 50, "first colour")->draw(std::nullopt, std::nullopt, 20);
    // Work left maps to a size of 20 * work / 100 + 15: 100 gives 35, 50 gives 25 and 0 gives 15.
    const std::pair<double, const char*> work[]
        = { { 100, "task: all work left" }, { 50, "half left" }, { 0, "none left" } };
    for (int i = 0; i < 3; ++i) {
        auto task = bubble(sheet, 145 + i * 100, 50, work[i].second);
        task->setIcon("img/icon/cross/cross_green.png");
        task->draw(0x469E06, std::nullopt, 20 * work[i].first / 100 + 15);
    }
    auto seeThrough = bubble(sheet, 420, 50, "fill alpha 0.5");
    seeThrough->fillAlpha = 0.5;
    seeThrough->setIcon("img/icon/task_service.png");
    seeThrough->draw(0x9D0758, 0x000000, 25);
    // The faded bubble first springs to 25 here; it is sent to 0 further down, and the 1.3 second
    // step that follows lets it settle.
    auto faded = bubble(sheet, 40, 140, "faded out (size 0)");
    faded->animateSize(0xD76C31, 25);

    // Skill rows and meters.
    auto large = place(sheet, std::make_shared<SkillIconsUI>(), 500, 20);
    // The large and small rows differ by their size and by the true passed to the second setup.
    large->size(210, 60);
    large->setup(skills({ 2, 4, 5 }));
    sheet.caption("skills, large", 605, 82);
    auto small = place(sheet, std::make_shared<SkillIconsUI>(), 740, 30);
    small->size(150, 40);
    small->setup(skills({ 6, 2, 4, 5 }), true);
    sheet.caption("skills, small", 815, 82);
    meter(sheet, 560, 130, 60, "img/hiring/warmth_meter.png", false, 0.5, "warmth 0.5");
    meter(sheet, 720, 130, 30, "img/hiring/efficiency_meter.png", false, -1, "efficiency -1");
    // A value of 2, past the meter's range, is captioned as stopping at the end.
    meter(sheet, 860, 130, 30, "img/hiring/efficiency_meter.png", false, 2, "efficiency 2 (stops at the end)");
    meter(sheet, 560, 180, 20, "img/hiring/efficiency_meter_small.png", true, 1, "small, efficiency 1");
    meter(sheet, 720, 180, 20, "img/hiring/efficiency_meter_small.png", true, -2, "small, efficiency -2");

    // Task stacks: grown from empty, then a row that has just dropped (arrows down).
    auto grown = place(sheet, std::make_shared<EstateTasksUI>(), 30, 250);
    grown->setup();
    // reset comes after setup and before the first register_, so this stack grows from empty.
    grown->reset();
    grown->register_(tasksWith(sheet, { 2, 0, 5, 1, 3 }));
    sheet.caption("stacks from empty: 2, 0, 5, 1, 3", 135, 365);
    auto dropped = place(sheet, std::make_shared<EstateTasksUI>(), 280, 250);
    dropped->setup();
    dropped->register_(tasksWith(sheet, { 5, 5, 5, 5, 5 }));
    // A second passes between the two register_ calls, so the rows change from 5 each to 4, 2, 0,
    // 5, 5 and show falling.
    sheet.app.stepSeconds(1);
    dropped->register_(tasksWith(sheet, { 4, 2, 0, 5, 5 }));
    sheet.caption("then to 4, 2, 0, 5, 5", 385, 365);

    // Site 21 at place 0 in its game and site 24 at place 1, each with its monthly task
    // frequencies in record order.
    generatorRing(sheet, 790, 380, 21, 0, { 7, 7, 1, 1, 0 });
    sheet.caption("first estate: 7, 7, 1, 1, 0 a month", 790, 518);
    generatorRing(sheet, 560, 440, 24, 1, { 1, 1, 1, 1, 1 });
    sheet.caption("second estate: 1 of each", 560, 322);
    faded->animateSize(0xD76C31, 0);
    sheet.app.stepSeconds(1.3);

    // Still moving when the sheet is drawn.
    auto springing = bubble(sheet, 145, 140, "springing to 25");
    springing->animateSize(0xE5AC23, 25);
    auto flashing = place(sheet, std::make_shared<EstateTasksUI>(), 30, 410);
    flashing->setup();
    auto full = tasksWith(sheet, { 5, 5, 5, 5, 5 });
    flashing->register_(full);
    sheet.app.stepSeconds(1);
    // After a settled second, record 1 gets one more task; 0.15 seconds later the pile is drawn
    // mid flash.
    full->getTaskRecords()[1]->addTask();
    sheet.caption("a lost cooking task flashes its pile", 135, 520);
    sheet.app.stepSeconds(0.15);
}
