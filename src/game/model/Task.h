#pragma once

#include "game/core/CoreModel.h"

namespace maid {

class EstateTaskRow;

// A maid's progress on one estate task: 100 work when handed out, counting down to 0.
class Task : public CoreModel {
public:
    std::shared_ptr<EstateTaskRow> type; // null: no task
    double remaining { 0 };

    // The fraction of work left: 1 when handed out, 0 when done.
    double asPercent() const { return remaining / 100; }

    Dynamic serialize() const;
    void readFrom(const Dynamic& record);
};

} // namespace maid
