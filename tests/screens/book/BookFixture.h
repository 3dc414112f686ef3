#pragma once
// The picture book on the app's own content: the run-screen scene with the book's components, the
// catalogue built from the authored tables with the heroes of `locked` still to be drawn, and the
// heroes of `marked` carrying the new mark.
#include <string>
#include <vector>

#include "screens/RunScreenFixture.h"

class BookFixture : public RunScreenFixture {
protected:
    void SetUp() override;

    // Builds the catalogue as the owned-heroes answer does.
    void Rebuild(std::vector<int32_t> locked);
    void Mark(std::vector<int32_t> heroIds);
    // Opens the book as the lobby's navigation bar (true) or its book button (false) does.
    void OpenBook(bool fromNavigationBar = false);
    bool PressKind(const std::string& button);
    // The names of the active children of an object, in sibling order.
    std::vector<std::string> ActiveChildren(const std::string& path) const;
    // Frames until the object holds `count` active children (or a few seconds have passed).
    void WaitForChildren(const std::string& path, int count);

    static constexpr const char* Book = "Canvas/1/UIBookPanel(Clone)";
    static std::string Page(const std::string& page) { return std::string(Book) + "/Pages/" + page + "(Clone)"; }
    static std::string Grid(const std::string& page) { return Page(page) + "/Scroll/Viewport/Content"; }
};
