#pragma once
// The registration of one panel: its id, layer, template address and whether it is destroyed at
// every close (else hidden and kept).
#include <string>

#include "ui/panels/EUILayer.h"

struct UILoaderInfo {
    UILoaderInfo(int uiId, std::string uiPath, EUILayer layer, bool isDestroy);

    int UIID = 0;
    EUILayer Layer = EUILayer::MainUI;
    std::string UIPath;
    bool IsDestroy = false;

    // The text after the last "/" of the path (the whole path without one); for log lines.
    const std::string& UIName() const { return uiName; }

private:
    std::string uiName;
};
