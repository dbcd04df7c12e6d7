#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Timer.h"

#include <memory>
#include <string>

namespace tovaro {

using engine::Action;
using engine::Button;
using engine::Color;
using engine::Label;
using engine::Menu;
using engine::Node;
using engine::Seconds;
using engine::Size;
using engine::Sprite;
using engine::TextStyle;
using engine::Timer;
using engine::Vec2;
using namespace std::chrono_literals;

/// What every screen shares. A screen is laid out in design coordinates: backdrops and bars stretch with the frame,
/// positions follow it on both axes, and everything else keeps its proportions.
class Screen : public engine::Layer {
public:
    /// The factory of every screen: the result is laid out and started.
    template <class Destination>
    static std::unique_ptr<Screen> create() {
        std::unique_ptr<Screen> screen = std::make_unique<Destination>();
        screen->build();
        return screen;
    }

    static void CallSound(const std::string& name);

protected:
    static constexpr Size phoneDesign{640, 1136};
    static constexpr Size tabletDesign{768, 1024};

    explicit Screen(Size designSize = phoneDesign);

    virtual void build() = 0;
    /// A touch that no menu or edit box took has begun at `touchPoint`.
    virtual void TouchOnSprite() {}

    /// Cuts off the effects that are playing, then plays this one.
    static void playAlone(const std::string& name);
    /// Applies the stored switch to the background tune.
    static void SoundCheck();
    void TouchEnable(bool enabled) { touchListener.enabled = enabled; }
    void onBackKey(void (*navigate)());
    bool isTouched(const Node& node) const { return node.contains(touchPoint); }

    Sprite& addBackdrop(const std::string& picture);
    Sprite& addBar(Vec2 designPoint, const std::string& picture);
    Sprite& addSprite(Vec2 designPoint, const std::string& picture, float factor = 1);
    Button& addButton(Menu& menu, Vec2 designPoint, const std::string& picture, std::function<void()> onTap,
                      float factor = 1) const;
    /// Adds a node of any kind at a design point, scaled by `minScale`.
    template <class Child, class... Arguments>
    Child& place(Vec2 designPoint, Arguments&&... arguments) {
        auto& child = add<Child>(designPoint * designScale, std::forward<Arguments>(arguments)...);
        child.setScale(minScale);
        return child;
    }

    const Size visibleSize;
    const Vec2 designScale;
    const float minScale;
    Vec2 touchPoint;
    std::int64_t touchFinger = 0;
};

} // namespace tovaro
