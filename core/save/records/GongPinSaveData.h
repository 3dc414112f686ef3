#pragma once
// The run's tributes (owned tribute ids); stored under "LabelSaveData", not under its class name.
#include <cstdint>
#include <vector>

#include "engine/Record.h"

struct GongPinSaveData {
    std::vector<int32_t> LabelList;

    friend bool operator==(const GongPinSaveData&, const GongPinSaveData&) = default;
};
KINGDOMS_RECORD(GongPinSaveData, LabelList)
