/*
 * Builds the whole box in its constructor: a dimmer stretched over the frame, a panel scaled to
 * fit, and labels and a button as the panel's children, which therefore scale with it.
 */
#include "engine/MessageBox.h"

#include "engine/Engine.h"
#include "engine/Menu.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint8_t dimmerOpacity = 170;
constexpr float panelShareOfWidth = 0.88F;
constexpr float panelShareOfHeight = 0.4F;

} // namespace

MessageBox::MessageBox(const Style& style, const std::string& text, const std::string& title,
                       std::function<void()> onClose) {
    const Size frame = director().view().frameSize();

    auto& dimmer = add<Sprite>(frame.centre(), style.dimmer);
    dimmer.setScale({frame.width / dimmer.size().width, frame.height / dimmer.size().height});
    dimmer.setOpacity(dimmerOpacity);

    auto& panel = add<Sprite>(frame.centre(), style.panel);
    // The smaller ratio respects both limits and keeps the proportions: a 400 by 400 panel in a
    // 1000 by 500 frame gets min(2.2, 0.5) = 0.5.
    panel.setScale(std::min(frame.width * panelShareOfWidth / panel.size().width,
                            frame.height * panelShareOfHeight / panel.size().height));
    const float middle = panel.size().width / 2;
    panel.add<Label>({middle, style.titleY}, style.title, title);
    panel.add<Label>({middle, style.textY}, style.text, text);
    // The menu stays at the panel's origin and is given no size, so the button's position counts
    // in panel coordinates.
    panel.add<Menu>({}).addButton({middle, style.buttonY}, style.button, std::move(onClose));
}

} // namespace engine
