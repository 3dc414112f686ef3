#include "content/families/SeededDraws.h"

namespace SeededDraws {

void LogMissingWeightRow(std::string_view table, int32_t id)
{
    RyxDebug::LogError("权重表" + std::string(table) + "没有这一行，ID：" + std::to_string(id));
}

}  // namespace SeededDraws
