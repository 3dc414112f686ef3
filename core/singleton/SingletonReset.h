#pragma once
// The one test-only way to start from fresh singletons: every Singleton instance is deleted (newest
// first) and every SceneSingleton forgets its component and its quitting flag. Game code never calls it.
#include <functional>
#include <string>
#include <typeinfo>

void ResetSingletonsForTests();

namespace singleton_detail {
void RegisterReset(std::function<void()> reset);
// The type's own name without namespaces ("AudioManager").
std::string TypeName(const std::type_info& type);
}  // namespace singleton_detail
