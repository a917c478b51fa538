#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Geometry is in twips (15 twips to a pixel).
using Twips = double;
inline constexpr Twips kTwipsPerPixel = 15;

// Colours as the forms store them: &H00BBGGRR, or a system colour &H800000nn.
using Color = uint32_t;
namespace colors {
inline constexpr Color ApplicationWorkspace = 0x8000000C;
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Black = 0x00000000;
inline constexpr Color Grey = 0x00808080;
inline constexpr Color Blue = 0x00A7603B;  // RGB(59, 96, 167)
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A picture held in memory: 32-bit ARGB pixels, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};
using PicturePtr = std::shared_ptr<const Picture>;

// A picture drawn by code only when it is first needed: the first call of
// picture() draws it, once, and every holder shares what it drew. For
// artwork that a window holds but does not show at once.
class LazyPicture {
  public:
    explicit LazyPicture(std::function<PicturePtr()> draw) : draw_(std::move(draw)) {}

    const PicturePtr& picture() const {
        if (draw_) picture_ = std::exchange(draw_, nullptr)();
        return picture_;
    }
    bool drawn() const { return !draw_; }

  private:
    mutable std::function<PicturePtr()> draw_;
    mutable PicturePtr picture_;
};
using LazyPicturePtr = std::shared_ptr<const LazyPicture>;

// The largest part of a picture that a control can show, in pixels from the
// picture's top left corner.
struct PictureArea {
    int width = 0;
    int height = 0;
};

enum class Alignment { Left, Right, Center };
enum class ScrollBars { None, Horizontal, Vertical, Both };
enum class MousePointer { Default, Arrow, Hourglass };

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    CheckBox,
    OptionButton,
    ListBox,
    ComboBox,
    Frame,
    PictureBox,
    Image,
    TabControl,
    Menu,
    CommonDialog,
};

// What changed on a control, for the front end.
enum class Property {
    Text,     // text box or combo box text
    Caption,  // label, button, check box, option, frame, menu
    Value,    // check box or option button value
    Visible,
    Enabled,
    Geometry,
    Font,
    Colors,
    Picture,
    Locked,
    Selection,     // text box SelStart / SelLength
    ItemInserted,  // index = the new row
    ItemRemoved,   // index = the removed row
    ItemChanged,   // index = the replaced row
    ItemsCleared,
    ListIndex,
    Tab,  // tab control's page in front
    MousePointer,
};

enum class FormKind { MdiFrame, MdiChild, TopLevel };
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

enum class FormProperty { Caption, MousePointer, Picture };

}  // namespace platform
