/*
 * Wraps a list of card strings as a record that can be stored as JSON.
 */
#pragma once
// The strategy cards used in the run.
#include <string>
#include <utility>
#include <vector>

#include "engine/Record.h"

struct JinNangSaveData {
    // Needed because the constructor below suppresses the implicit default one.
    JinNangSaveData() = default;
    explicit JinNangSaveData(std::vector<std::string> usedJinNangList) : UsedJinNangList(std::move(usedJinNangList)) {}

    std::vector<std::string> UsedJinNangList;

    friend bool operator==(const JinNangSaveData&, const JinNangSaveData&) = default;
};
KINGDOMS_RECORD(JinNangSaveData, UsedJinNangList)
