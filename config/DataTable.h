#pragma once
// A configuration table: the rows of one JSON text, in file order and by id. Filled once by
// _LoadData on a new empty table, read-only afterwards; callers get references to the shared rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/BeanBase.h"

namespace Table {

class IVOFun {
public:
    virtual ~IVOFun() = default;
    // Fills the table from its JSON text; throws DeserializeError and leaves the table unusable on
    // a malformed text (the loader then drops it).
    virtual void _LoadData(std::string data) = 0;
};

class TableBase : public IVOFun {
public:
    // The registry key and file name: the class name lower-cased ("tbhero").
    const std::string& Key() const { return key; }
    void _LoadData(std::string data) final;

protected:
    explicit TableBase(std::string key) : key(std::move(key)) {}
    virtual void Reserve(size_t rows) = 0;
    // Reads one row and appends it; returns its id. Throws DeserializeError naming the field.
    virtual int AppendRow(const nlohmann::json& row) = 0;
    // Adds the last appended row under its id; false when the id is there already.
    virtual bool MapLastRow(int id) = 0;

    [[noreturn]] void ThrowMissing(int id) const;

private:
    DeserializeError OutOfRangeError(const std::string& data) const;

    std::string key;
};

// Self is the table class (TbHero) with a static ClassName; R the record class (HeroCfg).
template <class Self, class R>
class DataTable : public TableBase {
public:
    using Record = R;

    DataTable() : TableBase(LowerCase(Self::ClassName)) {}

    // The row with that id; an id that the table lacks throws TableLookupError.
    const R& Get(int id) const
    {
        auto it = _dataMap.find(id);
        if (it == _dataMap.end()) ThrowMissing(id);
        return *it->second;
    }
    const R* GetOrDefault(int id) const
    {
        auto it = _dataMap.find(id);
        return it == _dataMap.end() ? nullptr : it->second;
    }
    const R& operator[](int id) const { return Get(id); }

    const std::map<int, const R*>& DataMap() const { return _dataMap; }
    const std::vector<R>& DataList() const { return _dataList; }

    static std::string LowerCase(std::string_view name)
    {
        std::string lower(name);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower;
    }

protected:
    void Reserve(size_t rows) override { _dataList.reserve(rows); }
    int AppendRow(const nlohmann::json& row) override
    {
        // Reserve made room for every row, so the addresses in _dataMap stay valid.
        _dataList.emplace_back(row);
        return _dataList.back().Id;
    }
    bool MapLastRow(int id) override { return _dataMap.emplace(id, &_dataList.back()).second; }

private:
    std::map<int, const R*> _dataMap;
    std::vector<R> _dataList;
};

}  // namespace Table
