#pragma once
// The raw preference keys of the run deck ("allCardArr", "cardPointerArr", "cardindex", "handCards",
// "wonPlay").
// Writes of one key within a frame are coalesced: only the last value reaches storage, and the keys
// reach it in the order of their last writes, when Flush runs at the end of the frame (the last frame
// phase), at focus loss, pause and quit, or when the deck is disposed. Reads see the pending values.
// Nothing reaches storage between two flushes, so the deck stored is always a frame's whole deck.
// Others change these keys too (a cleared run deletes them): a queued write whose key was changed in
// storage since is dropped, so the later change wins, and a write after such a change is kept.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/singleton/Singleton.h"

class DeckStorage : public Singleton<DeckStorage> {
public:
    DeckStorage();
    ~DeckStorage() override;

    void Init() override {}
    void Dispose() override { Flush(); }

    void SetString(std::string_view key, std::string value);
    // The text is made when it is read or flushed, so repeated writes within a frame cost one.
    void SetStringLater(std::string_view key, std::function<std::string()> makeText);
    void SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    // Asks for a storage checkpoint after the next flush.
    void RequestCheckpoint() { checkpoint = true; }

    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    bool HasKey(std::string_view key);

    void Flush();
    // Drops every queued write (tests, and a storage that was swapped underneath).
    void Discard();
    // The queued keys in the order in which they will reach storage.
    std::vector<std::string> PendingKeys() const;

private:
    struct Deleted {};
    using Value = std::variant<Deleted, std::string, int32_t, std::function<std::string()>>;
    struct Pending {
        std::string key;
        Value value;
        Value storedBefore;   // what storage held when the key was first queued (Deleted: absent)
        uint64_t clears = 0;  // the run's clears by then: a clear deletes an absent key without a trace
    };

    Pending* Find(std::string_view key);
    void Queue(std::string_view key, Value value);
    static Value ReadStored(std::string_view key, const Value& kind);
    static bool StillAsQueued(const Pending& entry);
    static void WriteNow(const std::string& key, const Value& value);
    void DropStale(std::string_view key);

    std::vector<Pending> pending;  // in the order of the last writes
    bool checkpoint = false;
    int frameHook = -1;
    int appEventListener = -1;
};
