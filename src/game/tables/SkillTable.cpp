/*
 * Fills the skill table. Each row holds an id, a display name, a value, a training cost, an
 * upgrade id and a task id.
 */
#include "game/tables/SkillTable.h"

namespace maid {

void SkillTable::addRows()
{
    // id, name, value, trainingCost, upgradeId, taskId
    add(0, "None", 0.0, 0.0, 0, 0);
    // Each nonzero upgradeId below is the id of another row here, and 0 is the "None" row. For
    // example, Cooking (2) names Head Chef (11), and Training (23) names Leadership (21).
    add(2, "Cooking", 1.0, 120.0, 11, 3);
    add(4, "Gardening", 1.0, 100.0, 10, 1);
    add(5, "Finance", 1.5, 150.0, 12, 4);
    add(6, "Service", 1.0, 80.0, 9, 2);
    add(7, "Hospitality", 1.0, 80.0, 9, 2);
    add(8, "Cleaning", 1.0, 80.0, 0, 2);
    add(9, "Tea Making", 1.5, 120.0, 0, 2);
    add(10, "Floristry", 3.0, 660.0, 0, 2);
    add(11, "Head Chef", 3.0, 600.0, 0, 3);
    add(12, "Taxation", 2.5, 300.0, 14, 4);
    add(13, "Acquisition", 2.0, 250.0, 14, 4);
    add(14, "Estate Management", 2.5, 300.0, 0, 4);
    add(15, "Health and Healing", 2.0, 300.0, 0, 2);
    add(16, "Employment Law", 4.0, 800.0, 0, 4);
    add(17, "Politics", 5.0, 1200.0, 0, 5);
    add(18, "Combat", 4.0, 900.0, 22, 5);
    add(19, "Stealth", 2.0, 400.0, 20, 5);
    add(20, "Infiltration", 4.0, 800.0, 0, 5);
    add(21, "Leadership", 4.0, 600.0, 17, 6);
    add(22, "Assassination", 5.0, 1200.0, 0, 5);
    add(23, "Training", 2.0, 400.0, 21, 6);
    add(24, "Tankery", 3.0, 900.0, 18, 5);
}

} // namespace maid
