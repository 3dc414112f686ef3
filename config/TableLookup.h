#pragma once
// The one way game code reaches a table's rows: by id, or all in table order. A table that is not
// loaded yields none (or no rows); a missing id yields none and the caller decides what to log.
#include <vector>

#include "config/DataManager.h"

namespace Table {

template <class TableType>
const typename TableType::Record* Find(int id)
{
    const TableType* table = DataManager::Instance().GetData<TableType>();
    return table ? table->GetOrDefault(id) : nullptr;
}

template <class TableType>
const std::vector<typename TableType::Record>& Rows()
{
    static const std::vector<typename TableType::Record> none;
    const TableType* table = DataManager::Instance().GetData<TableType>();
    return table ? table->DataList() : none;
}

}  // namespace Table
