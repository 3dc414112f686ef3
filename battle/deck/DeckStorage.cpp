/*
 * Holds preference writes back in a queue and commits them together, once per frame or when the
 * app loses the foreground. Setters go through Queue, which keeps one entry per key along with the
 * value storage held when that key was first queued. Reads, new writes and Flush compare that
 * value with storage again, and an entry whose key has changed underneath is dropped.
 */
#include "battle/deck/DeckStorage.h"

#include <algorithm>

#include "core/save/PlayerDataManager.h"
#include "engine/Preferences.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/FrameLoop.h"

DeckStorage::DeckStorage()
{
    frameHook =
        engine::AddFrameHook(engine::FramePhase::Render, "DeckStorage.Flush", [] { DeckStorage::Instance().Flush(); });
    // Every event other than gaining focus or resuming flushes, since no further frame may come to
    // do it.
    appEventListener = engine::AddAppEventListener([](engine::AppEvent event) {
        if (event != engine::AppEvent::FocusGained && event != engine::AppEvent::Resumed)
            DeckStorage::Instance().Flush();
    });
}

DeckStorage::~DeckStorage()
{
    engine::RemoveFrameHook(frameHook);
    engine::RemoveAppEventListener(appEventListener);
}

DeckStorage::Pending* DeckStorage::Find(std::string_view key)
{
    const auto it = std::find_if(pending.begin(), pending.end(), [key](const Pending& p) { return p.key == key; });
    return it == pending.end() ? nullptr : &*it;
}

// The kind decides between an integer and a text read; a key that is absent gives Deleted whatever
// the kind.
DeckStorage::Value DeckStorage::ReadStored(std::string_view key, const Value& kind)
{
    if (!engine::Preferences::HasKey(key)) return Deleted{};
    if (std::holds_alternative<int32_t>(kind)) return static_cast<int32_t>(engine::Preferences::GetInt(key));
    return engine::Preferences::GetString(key);
}

bool DeckStorage::StillAsQueued(const Pending& entry)
{
    // Deleting an absent key leaves no difference to compare, so the count of clears is checked
    // first.
    if (entry.clears != PlayerDataManager::Instance().GameDataClears()) return false;
    const Value now =
        ReadStored(entry.key, std::holds_alternative<Deleted>(entry.storedBefore) ? entry.value : entry.storedBefore);
    // If the key was absent when queued and is still absent, both sides are Deleted and the entry
    // stands; if it has appeared since, the indexes differ and the entry is stale.
    if (now.index() != entry.storedBefore.index()) return false;
    if (const auto* text = std::get_if<std::string>(&now)) return *text == std::get<std::string>(entry.storedBefore);
    if (const auto* number = std::get_if<int32_t>(&now)) return *number == std::get<int32_t>(entry.storedBefore);
    return true;
}

void DeckStorage::DropStale(std::string_view key)
{
    const auto it = std::find_if(pending.begin(), pending.end(), [key](const Pending& p) { return p.key == key; });
    if (it != pending.end() && !StillAsQueued(*it)) pending.erase(it);
}

void DeckStorage::WriteNow(const std::string& key, const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        engine::Preferences::SetString(key, *text);
    } else if (const auto* make = std::get_if<std::function<std::string()>>(&value)) {
        engine::Preferences::SetString(key, (*make)());
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        engine::Preferences::SetInt(key, *number);
    } else {
        engine::Preferences::DeleteKey(key);
    }
}

void DeckStorage::Queue(std::string_view key, Value value)
{
    // A key missing from storage waits for the frame's commit as well: a write between two frames
    // would store a deck ahead of the run saved with the last frame. Its queued entry, if any, was
    // deleted underneath since; this newer write replaces it and is kept while the key stays absent.
    DropStale(key);
    const auto it = std::find_if(pending.begin(), pending.end(), [key](const Pending& p) { return p.key == key; });
    if (it == pending.end()) {
        Value before = ReadStored(key, value);
        pending.push_back(Pending{std::string(key), std::move(value), std::move(before),
                                  PlayerDataManager::Instance().GameDataClears()});
        return;
    }
    // The entry moves to the end but keeps its first storedBefore. Setting a key to 5 and then 6
    // in one frame leaves a single entry with 6, still compared with what storage held before the
    // 5.
    Pending entry = std::move(*it);
    pending.erase(it);
    entry.value = std::move(value);
    pending.push_back(std::move(entry));
}

void DeckStorage::SetString(std::string_view key, std::string value)
{
    Queue(key, std::move(value));
}
void DeckStorage::SetStringLater(std::string_view key, std::function<std::string()> makeText)
{
    Queue(key, std::move(makeText));
}
void DeckStorage::SetInt(std::string_view key, int32_t value)
{
    Queue(key, value);
}
void DeckStorage::DeleteKey(std::string_view key)
{
    Queue(key, Deleted{});
}

std::string DeckStorage::GetString(std::string_view key, std::string_view defaultValue)
{
    DropStale(key);
    if (const Pending* entry = Find(key)) {
        if (const auto* text = std::get_if<std::string>(&entry->value)) return *text;
        if (const auto* make = std::get_if<std::function<std::string()>>(&entry->value)) return (*make)();
        // A queued deletion or integer hides the stored text, so the caller gets the default.
        return std::string(defaultValue);
    }
    return engine::Preferences::GetString(key, defaultValue);
}

int32_t DeckStorage::GetInt(std::string_view key, int32_t defaultValue)
{
    DropStale(key);
    if (const Pending* entry = Find(key)) {
        if (const auto* number = std::get_if<int32_t>(&entry->value)) return *number;
        return defaultValue;
    }
    return engine::Preferences::GetInt(key, defaultValue);
}

bool DeckStorage::HasKey(std::string_view key)
{
    DropStale(key);
    // Index 0 is Deleted, the first alternative of Value; reordering the variant would break this
    // test.
    if (const Pending* entry = Find(key)) return entry->value.index() != 0;
    return engine::Preferences::HasKey(key);
}

void DeckStorage::Flush()
{
    if (pending.empty() && !checkpoint) return;
    // Swapping the queue out first lets a text maker queue further writes during the loop; they
    // wait for the next flush.
    std::vector<Pending> writes;
    writes.swap(pending);
    {
        // One commit for the frame's writes: a kill never leaves a draw order naming a card that
        // the stored deck does not hold yet.
        engine::Preferences::Transaction transaction;
        for (const Pending& entry : writes) {
            if (StillAsQueued(entry)) WriteNow(entry.key, entry.value);
        }
    }
    // The transaction's scope has ended by now, so the checkpoint covers this flush's writes.
    if (checkpoint) engine::Preferences::Save();
    checkpoint = false;
}

std::vector<std::string> DeckStorage::PendingKeys() const
{
    std::vector<std::string> keys;
    for (const Pending& entry : pending) keys.push_back(entry.key);
    return keys;
}

void DeckStorage::Discard()
{
    pending.clear();
    checkpoint = false;
}
