#pragma once
// Sizes a component offers to layout groups and content-size fitters. Text and Image implement it
// (their preferred size is their content); the layout element component implements it with values
// set by hand. Layout code asks every enabled ILayoutElement on a child and, per value, takes the one
// of the highest LayoutPriority that is not negative (negative means "no opinion").
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
