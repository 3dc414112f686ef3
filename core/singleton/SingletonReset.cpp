#include "core/singleton/SingletonReset.h"

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cxxabi.h>

namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

namespace singleton_detail {

void RegisterReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

}  // namespace singleton_detail

void ResetSingletonsForTests()
{
    // A destructor may touch another singleton and make it again: go on until none is left, a few rounds at most.
    for (int round = 0; round < 8 && !Resets().empty(); ++round) {
        std::vector<std::function<void()>> resets = std::move(Resets());
        Resets().clear();
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }
}

namespace singleton_detail {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace singleton_detail
