#pragma once
// Starts the table manager afresh with the named tables read from the authored data set copied
// beside the binary ("tbhero"); every other table loads empty.
#include <set>
#include <string>

void LoadAssetTables(const std::set<std::string>& names);
