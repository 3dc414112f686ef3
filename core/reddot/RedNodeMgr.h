#pragma once
// The counters behind the lobby's red dots: a fixed tree whose leaves features set and whose inner
// nodes hold the sum of their subtree. A leaf never goes below 0: a change that would take it lower
// leaves it at 0 and moves its ancestors only by what the leaf really changed. Pushes no events.
#include <map>
#include <memory>

#include "core/reddot/RedNodeEnum.h"
#include "core/singleton/Singleton.h"

class RedNodeMgr : public Singleton<RedNodeMgr> {
public:
    struct RedNode {
        RedNodeEnum nodeEnum = RedNodeEnum::Null;
        RedNode* parentNode = nullptr;  // owned by the same map
        int childNodeCount = 0;
        int count = 0;
    };

    // Rebuilds the tree with every count 0.
    void Init() override;
    // The tree stays.
    void Dispose() override {}

    // Refused (logged) when the node is there already; a parent not in the tree gives a root.
    void AddRedNode(RedNodeEnum nodeEnum, RedNodeEnum parentNodeEnum);
    // Leaves only; a node with children or one not in the tree is refused with an error log.
    void SetRedCount(RedNodeEnum nodeEnum, int count);
    void AddRedCount(RedNodeEnum nodeEnum, int count);
    // 0 for a node not in the tree.
    int GetRedCount(RedNodeEnum nodeEnum) const;

private:
    RedNode* EditableLeaf(RedNodeEnum nodeEnum);
    void ChangeLeaf(RedNode& leaf, long long wanted);

    std::map<RedNodeEnum, std::unique_ptr<RedNode>> nodeEnumDic;
};
