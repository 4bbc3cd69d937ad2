#pragma once
// A named control of a game window, held as plain data: what a player would see
// of it (visible, enabled, text, picture, place) and the handlers its mouse events
// run. The Qt front end draws these and forwards mouse input to them; nothing
// here needs a display.
#include "PictureRef.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zandor {

class ControlTree;

enum class ControlKind : std::uint8_t {
    Image,      // a picture, optionally stretched to its place
    PictureBox, // a container with a background picture; children are placed in twips
    Label,      // a text
    Panel,      // a framed text panel
    Button,     // a push button with a caption or picture
    Line,       // a thick straight line between two end points
    Hidden,     // exists only for the program (never drawn)
    Frame,      // a captioned frame around other controls; children are placed in twips
    Option,     // an option button: one of the option buttons of its container is selected
    TextBox,    // a box the player types text into
};

enum class FontRole : std::uint8_t { Sans, Serif, Comic, Fat };
enum class Align : std::uint8_t { Left, Centre, Right };

// How a text control looks; fixed at creation.
struct TextStyle {
    FontRole font = FontRole::Sans;
    double points = 9.75;
    bool bold = true;
    std::uint32_t colour = 0xFFFFFF; // #RRGGBB
    Align align = Align::Left;
    bool autoSize = false;
    // A text wider than the control's place is drawn in a smaller font that fits
    // it (one line), so it never runs into what lies beside it.
    bool shrinkToFit = false;
    std::uint32_t background = kNoBackground; // #RRGGBB, or none (the container shows through)

    static constexpr std::uint32_t kNoBackground = 0xFFFFFFFF;
};

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
};

struct LineEnds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LineEnds&) const = default;
};

class Control {
public:
    Control(ControlTree& tree, std::string name, int index, ControlKind kind, Control* parent, int order);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }
    ControlKind kind() const { return kind_; }
    Control* parent() const { return parent_; }
    // Index in creation order: later controls of the same parent lie on top.
    int order() const { return order_; }

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    const std::string& text() const { return text_; }
    const std::string& tooltip() const { return tooltip_; }
    const std::string& tag() const { return tag_; }
    const PictureRef& picture() const { return picture_; }
    const Place& place() const { return place_; }
    const LineEnds& ends() const { return ends_; }
    std::uint32_t colour() const { return colour_; }
    const TextStyle& style() const { return style_; }
    bool stretch() const { return stretch_; }
    // An option button's value: true while it is the selected one of its container.
    bool value() const { return value_; }
    // True when the control and every container around it are visible.
    bool shown() const;

    void setVisible(bool on);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setEnabled(bool on);
    void setText(std::string text);
    void setTooltip(std::string text) { tooltip_ = std::move(text); }
    void setTag(std::string text) { tag_ = std::move(text); }
    void setPicture(PictureRef picture);
    void setPicture(const std::string& set, int index) { setPicture(PictureRef{set, index, 0}); }
    void setPlace(Place place);
    void move(int left, int top);
    void setEnds(LineEnds ends);
    void setColour(std::uint32_t rgb);
    void setStyle(TextStyle style) { style_ = style; }
    void setStretch(bool on) { stretch_ = on; }
    // Selecting an option button, by the program or by the player's click, clears
    // the other option buttons of its container and raises its click event; an
    // option button already selected stays as it is and raises nothing. Clearing
    // raises nothing.
    void setValue(bool on);

    // Mouse events, forwarded by the front end. A control that is disabled or not
    // shown receives none of them, except the release of a press it took: that
    // reaches it while it is enabled, even when the press hid it (the pressed look).
    std::function<void(int button)> onMouseDown;
    std::function<void(int button)> onMouseUp;
    std::function<void()> onMouseMove;
    std::function<void()> onClick;
    // A typed key (its character code) reaching the control; the handler may
    // change it, 0 swallows it.
    std::function<void(int& keyCode)> onKeyPress;

    bool reachable() const { return enabled_ && shown(); }
    void mouseDown(int button = 1);
    void mouseUp(int button = 1);
    void mouseMove();
    // A click by the player: ignored while unreachable. On an option button it
    // selects the button.
    void click();
    void keyPress(int& keyCode);
    // A press by the program: runs the click handler whatever the state.
    void press();

private:
    void changed();

    ControlTree& tree_;
    std::string name_;
    int index_;
    ControlKind kind_;
    Control* parent_;
    int order_;
    bool visible_ = true;
    bool enabled_ = true;
    bool stretch_ = false;
    bool value_ = false;
    std::string text_, tooltip_, tag_;
    PictureRef picture_;
    Place place_;
    LineEnds ends_;
    std::uint32_t colour_ = 0;
    TextStyle style_;
};

} // namespace zandor
