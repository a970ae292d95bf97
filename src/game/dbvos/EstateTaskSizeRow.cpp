/*
 * Fills an estate-task sizing row: five estate-task ids, each stored beside an integer. The
 * integers stay plain values. Each id is resolved to an EstateTaskRow by its own RowReference
 * member, through get_t1 to get_t5. The setters pass a row to that member only and leave the id
 * column unchanged. All five pairs are handled alike, so any change to one pair has to be made to
 * every pair.
 */
#include "game/dbvos/EstateTaskSizeRow.h"

#include "game/dbvos/EstateTaskRow.h"

namespace maid {

// Parameters alternate between an id and its integer: t1Id, s1, then t2Id, s2, up to t5Id, s5.
EstateTaskSizeRow& EstateTaskSizeRow::init(int32_t id, std::string name, int32_t t1Id, int32_t s1, int32_t t2Id,
    int32_t s2, int32_t t3Id, int32_t s3, int32_t t4Id, int32_t s4, int32_t t5Id, int32_t s5)
{
    // The key comes first, then the pairs in the order of the parameters.
    initKey(id, std::move(name));
    this->t1Id = t1Id;
    this->s1 = s1;
    this->t2Id = t2Id;
    this->s2 = s2;
    this->t3Id = t3Id;
    this->s3 = s3;
    this->t4Id = t4Id;
    this->s4 = s4;
    this->t5Id = t5Id;
    this->s5 = s5;
    return *this;
}

// Every getter passes its own id column, so get_t3 reads only t3Id.
std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::get_t1() const { return m_t1.get(*this, t1Id); }

// t1Id keeps its old value, so the id and the reference can differ after this call.
std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::set_t1(std::shared_ptr<EstateTaskRow> row)
{
    return m_t1.set(std::move(row));
}

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::get_t2() const { return m_t2.get(*this, t2Id); }

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::set_t2(std::shared_ptr<EstateTaskRow> row)
{
    return m_t2.set(std::move(row));
}

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::get_t3() const { return m_t3.get(*this, t3Id); }

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::set_t3(std::shared_ptr<EstateTaskRow> row)
{
    return m_t3.set(std::move(row));
}

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::get_t4() const { return m_t4.get(*this, t4Id); }

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::set_t4(std::shared_ptr<EstateTaskRow> row)
{
    return m_t4.set(std::move(row));
}

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::get_t5() const { return m_t5.get(*this, t5Id); }

std::shared_ptr<EstateTaskRow> EstateTaskSizeRow::set_t5(std::shared_ptr<EstateTaskRow> row)
{
    return m_t5.set(std::move(row));
}

} // namespace maid
