#pragma once
// Fills the panel manager's registry from the UI table, once, when the manager initialises. A row's
// address is "UIPrefabs/" + its path + ".prefab"; the first row of an id wins. A row whose layer is
// not a whole number from 0 to 7 is a configuration error: logged and left out.
#include <string>

#include "core/singleton/Singleton.h"
#include "ui/panels/EUILayer.h"

class UILoaderRegister : public Singleton<UILoaderRegister> {
public:
    void Init() override { RegisterUI(); }
    void Dispose() override;
    void RegisterUI();
    void Register(int uiID, std::string uiPath, EUILayer layer, bool isDestroy);
};
