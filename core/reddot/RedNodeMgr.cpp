/*
 * Keeps the red-dot counts as a tree in which a change to a leaf is passed up to the root. Init
 * builds the tree, and the setters look up an editable leaf and give ChangeLeaf the wanted count.
 * Inner nodes are never set directly, as that would break their match with the leaves below.
 */
#include "core/reddot/RedNodeMgr.h"

#include <algorithm>
#include <limits>

#include "core/log/RyxDebug.h"

void RedNodeMgr::Init()
{
    nodeEnumDic.clear();
    // A parent must be added before its children, since AddRedNode looks it up at once. Null is
    // not in the tree, so Main becomes the root.
    AddRedNode(RedNodeEnum::Main, RedNodeEnum::Null);
    AddRedNode(RedNodeEnum::Main_Task, RedNodeEnum::Main);
    AddRedNode(RedNodeEnum::Main_Book, RedNodeEnum::Main);
    AddRedNode(RedNodeEnum::Main_Book_Hero, RedNodeEnum::Main_Book);
    AddRedNode(RedNodeEnum::Main_Mail, RedNodeEnum::Main);
    AddRedNode(RedNodeEnum::Main_Sign, RedNodeEnum::Main);
    AddRedNode(RedNodeEnum::Main_LuckyDraw, RedNodeEnum::Main);
    RyxDebug::Log("红点系统初始化", RyxDebug::COLOR::WHITE);
}

void RedNodeMgr::AddRedNode(RedNodeEnum nodeEnum, RedNodeEnum parentNodeEnum)
{
    if (nodeEnumDic.count(nodeEnum)) {
        RyxDebug::LogError("添加的红点已存在：" + RedNodeEnumName(nodeEnum));
        return;
    }
    auto node = std::make_unique<RedNode>();
    node->nodeEnum = nodeEnum;
    auto parent = nodeEnumDic.find(parentNodeEnum);
    if (parent != nodeEnumDic.end()) {
        node->parentNode = parent->second.get();
        // A count above 0 is what makes EditableLeaf refuse the parent from now on.
        ++node->parentNode->childNodeCount;
    }
    nodeEnumDic.emplace(nodeEnum, std::move(node));
}

void RedNodeMgr::SetRedCount(RedNodeEnum nodeEnum, int count)
{
    if (RedNode* leaf = EditableLeaf(nodeEnum)) ChangeLeaf(*leaf, count);
}

void RedNodeMgr::AddRedCount(RedNodeEnum nodeEnum, int count)
{
    // Added in 64 bits, so a count near the int limit cannot overflow before ChangeLeaf clamps it.
    if (RedNode* leaf = EditableLeaf(nodeEnum)) ChangeLeaf(*leaf, static_cast<long long>(leaf->count) + count);
}

int RedNodeMgr::GetRedCount(RedNodeEnum nodeEnum) const
{
    auto found = nodeEnumDic.find(nodeEnum);
    return found == nodeEnumDic.end() ? 0 : found->second->count;
}

RedNodeMgr::RedNode* RedNodeMgr::EditableLeaf(RedNodeEnum nodeEnum)
{
    auto found = nodeEnumDic.find(nodeEnum);
    if (found == nodeEnumDic.end()) {
        RyxDebug::LogError("没找到要添加的红点：" + RedNodeEnumName(nodeEnum));
        return nullptr;
    }
    if (found->second->childNodeCount > 0) {
        RyxDebug::LogError("有子节点的红点，不能直接修改红点数：" + RedNodeEnumName(nodeEnum));
        return nullptr;
    }
    return found->second.get();
}

void RedNodeMgr::ChangeLeaf(RedNode& leaf, long long wanted)
{
    const int next = static_cast<int>(std::clamp<long long>(wanted, 0, std::numeric_limits<int>::max()));
    // The difference uses the clamped count, not the wanted one. A leaf at 3 asked for -2 goes to
    // 0, and its ancestors drop by 3, not 5.
    const long long difference = static_cast<long long>(next) - leaf.count;
    leaf.count = next;
    for (RedNode* up = leaf.parentNode; up; up = up->parentNode) {
        // Clamped as well, because several large leaves can add up to more than an int holds.
        up->count = static_cast<int>(std::clamp<long long>(up->count + difference, 0, std::numeric_limits<int>::max()));
    }
}
