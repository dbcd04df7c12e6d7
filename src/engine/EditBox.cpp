/*
 * Edits one line of text as a list of characters, from which `refresh` rebuilds what is seen:
 * label, placeholder, caret and blinking. The director's text target says which box is being
 * edited, so a box keeps no flag of its own and only one at a time can have the keyboard. A tap
 * makes the box the target; text and keys then arrive through `type` and `press`.
 */
#include "engine/EditBox.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"

#include <numeric>

namespace engine {
namespace {

constexpr float textInset = 36;
constexpr float caretWidth = 3;
constexpr Seconds caretBlink = 0.5s;

class Caret final : public Node {
public:
    explicit Caret(const TextStyle& text) {
        setSize({caretWidth, text.size});
        setTint(text.color);
    }

private:
    void paint(const Canvas& canvas) override {
        canvas.draw({.image = nullptr, .centre = size().centre(), .size = size(), .tint = tint()});
    }
};

Size measure(const TextStyle& style, const std::string& text) {
    return director().view().measureText({assetFile(style.font), static_cast<int>(style.size)}, text);
}

/// Centred up and down in the box, starting `inset` from its left edge.
Label& addLine(Node& box, TextStyle style, float inset, const std::string& text) {
    // One line high, so that centring the label centres its text. As the width is the whole box,
    // shifting the centre shifts the left edge equally: 400 wide with an inset of 36 puts the
    // centre at 236 and the edge at 36.
    style.box = {box.size().width, measure(style, "").height};
    style.align = Align::Left;
    return box.add<Label>(box.size().centre() + Vec2{inset, 0}, style, text);
}

} // namespace

EditBox::EditBox(const Style& style, const std::string& placeholder) : style_(style) {
    setSize(style.size);
    auto& background = add<Sprite>(size().centre(), style.background);
    background.setScale({size().width / background.size().width, size().height / background.size().height});
    placeholder_ = &addLine(*this, style.placeholder, 0, placeholder);
    label_ = &addLine(*this, style.text, textInset, "");
    caret_ = &add<Caret>({}, style.text);
    refresh();
}

EditBox::~EditBox() {
    // The director holds a bare pointer, which must not outlive the box.
    if (isEditing()) {
        director().setTextTarget(nullptr);
    }
}

void EditBox::setActive(bool active) {
    active_ = active;
    if (!active) {
        closeKeyboard();
    }
}

void EditBox::closeKeyboard() {
    if (isEditing()) {
        // Must come before `refresh`, which asks `isEditing` and would otherwise keep the caret.
        director().setTextTarget(nullptr);
        refresh();
    }
}

void EditBox::type(std::string_view text) {
    for (std::string& character : utf8::printableCharacters(text)) {
        // The limit counts list entries, not bytes. What exceeds it is dropped, and what fitted
        // stays.
        if (characters_.size() < style_.maxCharacters) {
            characters_.push_back(std::move(character));
        }
    }
    refresh();
}

void EditBox::press(Key key) {
    if (key == Key::Backspace && !characters_.empty()) {
        characters_.pop_back();
        refresh();
    } else if (key == Key::Enter) {
        closeKeyboard();
    }
}

bool EditBox::takeTouch(const Touch& touch) {
    const bool onBox = active_ && isShown() && contains(touch.point);
    if (touch.phase == Touch::Phase::Began && onBox) {
        finger_ = touch.finger;
    }
    // The box follows the latest finger that began on it, even once that finger has left it, and
    // does not take the others.
    if (finger_ != touch.finger) {
        return false;
    }
    if (touch.isLast()) {
        finger_.reset();
    }
    // A cancelled touch is let go of above but opens nothing.
    if (touch.phase == Touch::Phase::Ended && onBox) {
        openKeyboard();
    }
    return true;
}

void EditBox::openKeyboard() {
    // This may be the same box, which then closes and opens again.
    if (EditBox* other = director().textTarget()) {
        other->closeKeyboard();
    }
    director().setTextTarget(this);
    refresh();
}

bool EditBox::isEditing() const {
    return director().textTarget() == this;
}

void EditBox::refresh() {
    label_->setText(std::accumulate(characters_.begin(), characters_.end(), std::string()));
    placeholder_->setVisible(characters_.empty() && !isEditing());
    // Comes after `setText`, because `text()` reads the label. Text 100 wide puts the caret at x =
    // 36 + 100 + 3 = 139.
    caret_->setPosition({textInset + measure(style_.text, text()).width + caretWidth, size().height / 2});
    caret_->setVisible(isEditing());
    if (isEditing()) {
        blink_.every(caretBlink, [this] { caret_->setVisible(!caret_->isVisible()); });
    } else {
        blink_.cancel();
    }
}

} // namespace engine
