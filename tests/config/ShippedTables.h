#pragma once
// The shipped data set (build/bin/assets/Table) loaded through the real asset loader and table loader,
// and the small text helpers the table tests read rows with.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/DataManager.h"

namespace ShippedTables {

// Loads every table afresh into new singletons; a suite calls it before its tests.
void Load();
// What the last load logged as errors or exceptions, and how often it announced that every table is in.
const std::vector<std::string>& LoadErrors();
int Announcements();

template <class T>
const T& Tb()
{
    const T* table = Table::DataManager::Instance().GetData<T>();
    if (!table) throw std::runtime_error(std::string(T::ClassName) + " is not loaded");
    return *table;
}

// Parts of a text between separators; an empty text has none, a trailing separator ends an empty part.
std::vector<std::string> Split(const std::string& text, char separator);
std::vector<int> Ids(const std::string& text, char separator);
// "number:weight" pairs joined by "|"; a malformed pair fails the calling test.
std::vector<std::pair<int, int>> Pairs(const std::string& weight);
int WeightSum(const std::string& weight);

}  // namespace ShippedTables
