#pragma once
// Stands in for the asset loader until it is built: only the table text load, read from the content folder beside the binary.
#include <functional>
#include <map>
#include <string>

struct TextAsset {
    std::string text;
};

class AaMgr {
public:
    static AaMgr& Instance();

    void Init();
    void Dispose();

    // Loads "Table/" + fileName + ".json" and calls action with the text, or with none when the
    // address does not load ("资源加载失败：" + address is then logged as an error). A cached
    // address calls back before the call returns; so does this stand-in for every address.
    void LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action);

    // The folder that holds the content addresses; "assets" beside the binary unless set.
    void SetContentFolder(std::string folder);

private:
    std::string ContentFolder() const;

    std::map<std::string, TextAsset> cacheHandleDic;
    std::string contentFolder;
};
