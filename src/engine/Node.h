#pragma once

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Task;
struct Touch;

/// A member of the tree that makes up a scene. A node is centred on its position in its parent's coordinates, whose
/// origin is the parent's bottom left corner, and takes on the parent's scale and rotation. It owns its children; its
/// actions and timers end with it.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Makes a child at `position`. It is drawn over the earlier children of the same z-order.
    template <class Child, class... Arguments>
    Child& add(Vec2 position, Arguments&&... arguments) {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child& added = *child;
        added.setPosition(position);
        adopt(std::move(child));
        return added;
    }
    /// Destroys this node.
    void removeFromParent();
    void removeChildren() { children_.clear(); }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void setZOrder(int zOrder);
    Size size() const { return size_; }

    /// Tint and opacity are the node's own: its children do not take them on.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// From the node's own coordinates to those of the frame.
    Transform toFrame() const;
    /// In the parent's coordinates.
    Rect boundingBox() const { return toParent().boundsOf(size_); }
    /// Whether a point of the frame lies in the bounding box.
    bool contains(Vec2 framePoint) const;
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    void run(Action action);
    void stopActions();

protected:
    void setSize(Size size) { size_ = size; }

    virtual void paint(const Canvas& /*canvas*/) {}
    /// Controls return true for the touches that are theirs, which then go no further.
    virtual bool takeTouch(const Touch& /*touch*/) { return false; }

private:
    friend class Director;
    friend class Timer;
    using Tasks = std::vector<std::shared_ptr<Task>>;

    void adopt(std::unique_ptr<Node> child);
    void sortChildren();
    Transform toParent() const;
    Vec2 restingScale() const;
    std::shared_ptr<Task> schedule(Action action);

    void paintTree(const Canvas& parentCanvas);
    void collectTasks(Tasks& tasks);
    /// Offers the touch to the controls of this tree, the frontmost first.
    bool offerTouch(const Touch& touch);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::size_t childrenAdded_ = 0;
    std::size_t arrival_ = 0;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Size size_;
    bool visible_ = true;
    Color tint_ = white;
    std::uint8_t opacity_ = opaque;

    Tasks actions_;
    Tasks timers_;
};

} // namespace engine
