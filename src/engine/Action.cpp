/*
 * Turns a chain of calls into a list of steps, each a duration and a function to run when its turn
 * comes. The step builders all end in `then`, directly or through `tween` and `atOnce`. No node is
 * touched while the chain is written; the node is handed in when a step begins.
 */
#include "engine/Action.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <cmath>

namespace engine {

Action& Action::wait(Seconds duration) {
    return tween(duration, nullptr);
}

Action& Action::call(std::function<void()> callback) {
    return atOnce([callback = std::move(callback)](Node&) { callback(); });
}

Action& Action::show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Action& Action::removeFromParent() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

Action& Action::scaleTo(float scale, Seconds duration) {
    return scaleTo({scale, scale}, duration);
}

Action& Action::scaleTo(Vec2 scale, Seconds duration) {
    finalScale_ = scale;
    return then(duration, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float done) {
            node.setScale({std::lerp(from.x, scale.x, done), std::lerp(from.y, scale.y, done)});
        };
    });
}

Action& Action::rotateBy(float degrees, Seconds duration) {
    return then(duration, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float done) {
            // Keeps the angle within one turn: 350 + 20 becomes 10, and -350 - 20 becomes -10.
            node.setRotation(std::fmod(from + degrees * done, 360.0F));
        };
    });
}

Action& Action::animate(const std::vector<std::string>& pictures, Seconds frameTime) {
    for (const std::string& picture : pictures) {
        // The texture is fetched while the chain is built, not when it is shown. On a node that is
        // not a `Sprite`, the cast throws as the step begins.
        atOnce([texture = textures().get(picture)](Node& node) { dynamic_cast<Sprite&>(node).setTexture(texture); });
        wait(frameTime);
    }
    return *this;
}

Action& Action::tween(Seconds duration, Progress progress) {
    return then(duration, [progress = std::move(progress)](Node&) { return progress; });
}

Action& Action::forever() {
    repeats_ = true;
    return *this;
}

Action& Action::then(Seconds duration, std::function<Progress(Node&)> begin) {
    steps_.push_back({duration, std::move(begin)});
    return *this;
}

// A step of no length; the empty `Progress` says that nothing follows the change.
Action& Action::atOnce(std::function<void(Node&)> change) {
    return then(0s, [change = std::move(change)](Node& node) {
        change(node);
        return Progress();
    });
}

} // namespace engine
