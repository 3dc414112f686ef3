#pragma once
// The table from a handler name to a handler that every content family keeps. Names keep their
// registration order, so a listing of the table reads as its family registered it; a name added
// again replaces the handler in its place.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Handler>
class HandlerTable {
public:
    void Add(std::string name, Handler handler)
    {
        if (auto found = index.find(name); found != index.end()) {
            entries[found->second].second = std::move(handler);
            return;
        }
        index.emplace(name, entries.size());
        entries.emplace_back(std::move(name), std::move(handler));
    }
    // None for an empty or unregistered name.
    const Handler* Find(std::string_view name) const
    {
        if (name.empty()) return nullptr;
        auto found = index.find(std::string(name));
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(entries.size());
        for (const auto& entry : entries) names.push_back(entry.first);
        return names;
    }
    std::size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<std::string, Handler>> entries;
    std::unordered_map<std::string, std::size_t> index;
};
