/*
 * Declares the estate-task sizing row: five task ids, each paired with an integer, and five
 * RowReference members. Only the ids are resolved to rows; the integers are read directly. The
 * numbers in the names tie each id to its integer and to its accessors.
 */
#pragma once

#include "game/dbvos/RowReference.h"

namespace maid {

class EstateTaskRow;

// Five pairs of a task kind and a monthly size, shared by estate kinds.
class EstateTaskSizeRow final : public DBVORow {
public:
    static constexpr std::string_view ROW_TYPE { "EstateTaskSizeRow" };

    explicit EstateTaskSizeRow(const std::shared_ptr<IDBVOsModel>& dbvos)
        : DBVORow(dbvos)
    {
    }

    // An EstateTaskRow id, resolved by get_t1.
    int32_t t1Id { 0 };
    // Stored directly after t1Id and set from init's fourth argument.
    int32_t s1 { 0 };
    int32_t t2Id { 0 };
    int32_t s2 { 0 };
    int32_t t3Id { 0 };
    int32_t s3 { 0 };
    int32_t t4Id { 0 };
    int32_t s4 { 0 };
    // The last pair, which is still resolved and set like the first.
    int32_t t5Id { 0 };
    int32_t s5 { 0 };

    EstateTaskSizeRow& init(int32_t id, std::string name, int32_t t1Id, int32_t s1, int32_t t2Id, int32_t s2,
        int32_t t3Id, int32_t s3, int32_t t4Id, int32_t s4, int32_t t5Id, int32_t s5);

    std::shared_ptr<EstateTaskRow> get_t1() const;
    std::shared_ptr<EstateTaskRow> set_t1(std::shared_ptr<EstateTaskRow> row);

    std::shared_ptr<EstateTaskRow> get_t2() const;
    std::shared_ptr<EstateTaskRow> set_t2(std::shared_ptr<EstateTaskRow> row);

    std::shared_ptr<EstateTaskRow> get_t3() const;
    std::shared_ptr<EstateTaskRow> set_t3(std::shared_ptr<EstateTaskRow> row);

    std::shared_ptr<EstateTaskRow> get_t4() const;
    std::shared_ptr<EstateTaskRow> set_t4(std::shared_ptr<EstateTaskRow> row);

    std::shared_ptr<EstateTaskRow> get_t5() const;
    std::shared_ptr<EstateTaskRow> set_t5(std::shared_ptr<EstateTaskRow> row);

private:
    // One reference for each id column, bound to it only through the getter that passes that
    // column.
    RowReference<EstateTaskRow> m_t1;
    RowReference<EstateTaskRow> m_t2;
    RowReference<EstateTaskRow> m_t3;
    RowReference<EstateTaskRow> m_t4;
    RowReference<EstateTaskRow> m_t5;
};

} // namespace maid
