/*
 * Keeps the scene tree in drawing order and walks it for painting, touches and running actions.
 * paintTree() draws a node and then its children from back to front; offerTouch() goes the
 * opposite way and asks the node itself last, so what is drawn on top is offered the touch first.
 * Actions and timers are shared tasks that collectTasks() hands out, dropping those that are over.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"
#include "engine/Task.h"

#include <algorithm>

namespace engine {

Node::~Node() {
    // Whoever collected the tasks may still hold them, and they refer to this node, so they must
    // be stopped and not merely released.
    stopActions();
    for (const auto& timer : timers_) {
        timer->stop();
    }
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        // This destroys the node, so no member may be used afterwards.
        siblings.erase(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get));
    }
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (parent_ != nullptr) {
        parent_->sortChildren();
    }
}

Transform Node::toFrame() const {
    return parent_ != nullptr ? parent_->toFrame() * toParent() : toParent();
}

bool Node::contains(Vec2 framePoint) const {
    // The bounding box is in the parent's coordinates, so the point is taken there first. If
    // reverse() has no result, the point counts as outside.
    const std::optional<Vec2> point = parent_ != nullptr ? parent_->toFrame().reverse(framePoint) : framePoint;
    return point && boundingBox().contains(*point);
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::run(Action action) {
    actions_.push_back(std::make_shared<Task>(*this, std::move(action)));
}

void Node::stopActions() {
    for (const auto& action : actions_) {
        action->stop();
    }
    actions_.clear();
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The counter never goes back when a child leaves, so arrivals are unique and the sort, which
    // is not stable, still has one possible result.
    child->arrival_ = childrenAdded_++;
    children_.push_back(std::move(child));
    sortChildren();
}

void Node::sortChildren() {
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->zOrder_, child->arrival_); });
}

Transform Node::toParent() const {
    Transform transform = Transform::of(position_, rotation_, scale_);
    // Moves the origin from the centre to the bottom left corner: a 100 by 50 node at (200, 100)
    // with scale 2 has its corner at (100, 50).
    transform.origin = transform(size_.centre() * -1);
    return transform;
}

Vec2 Node::restingScale() const {
    Vec2 scale = scale_;
    for (const auto& task : actions_) {
        // Where several running actions end in a scale, the one started last decides.
        if (!task->isOver()) {
            scale = task->action().finalScale().value_or(scale);
        }
    }
    return scale;
}

std::shared_ptr<Task> Node::schedule(Action action) {
    return timers_.emplace_back(std::make_shared<Task>(*this, std::move(action)));
}

void Node::paintTree(const Canvas& parentCanvas) {
    const Canvas canvas = parentCanvas.within(toParent(), restingScale());
    if (!visible_ || canvas.isCollapsed()) {
        return;
    }
    paint(canvas);
    for (const auto& child : children_) {
        child->paintTree(canvas);
    }
}

void Node::collectTasks(Tasks& tasks) {
    for (Tasks* own : {&actions_, &timers_}) {
        std::erase_if(*own, [](const auto& task) { return task->isOver(); });
        // These copies keep a task alive even if a step destroys the node that owns it.
        tasks.insert(tasks.end(), own->begin(), own->end());
    }
    for (const auto& child : children_) {
        child->collectTasks(tasks);
    }
}

bool Node::offerTouch(const Touch& touch) {
    // The control that takes the touch may change the tree, so nothing is looked at after it.
    for (std::size_t i = children_.size(); i > 0; --i) {
        if (children_[i - 1]->offerTouch(touch)) {
            return true;
        }
    }
    return takeTouch(touch);
}

} // namespace engine
