#pragma once

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Timer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A one-line text field. A touch that ends on it opens the system's text input; Enter closes it.
class EditBox final : public Node {
public:
    struct Style {
        Size size;
        const char* background = "";
        TextStyle text;
        TextStyle placeholder;
        std::size_t maxCharacters = 0;
    };

    EditBox(const Style& style, const std::string& placeholder);
    ~EditBox() override;

    /// Well-formed UTF-8 without control characters.
    const std::string& text() const { return label_->text(); }
    /// An inactive box has its keyboard closed and takes no touches.
    void setActive(bool active);
    void closeKeyboard();

    void type(std::string_view text);
    void press(Key key);

private:
    bool takeTouch(const Touch& touch) override;
    void openKeyboard();
    bool isEditing() const;
    void refresh();

    Style style_;
    std::vector<std::string> characters_;
    Label* label_;
    Label* placeholder_;
    Node* caret_;
    Timer blink_{*this};
    std::optional<std::int64_t> finger_;
    bool active_ = true;
};

} // namespace engine
