/*
 * Converts the form model's values into what Qt takes: twip measures into rounded pixels, fonts
 * with their families mapped and a default size, packed colours into a QColor or a palette colour,
 * pictures into images over the model's pixels, and pointers into cursor shapes. The functions
 * keep no state; toQColor alone reads something beyond its argument, the application palette.
 */
#include "qt/appearance.h"

#include <QApplication>
#include <cmath>

namespace qtfront {

namespace {

// The high bit marks a system colour; the low byte then picks a palette role through systemRole
// instead of giving red.
constexpr platform::Color kSystemColorFlag = 0x80000000;

QString familyFor(const std::string& name) {
    // Matching ignores case; any other name passes through as written.
    const QString lower = QString::fromStdString(name).toLower();
    if (lower == "courier" || lower == "courier new") return "Liberation Mono";
    if (lower == "times new roman") return "Liberation Serif";
    if (lower == "ms sans serif" || lower == "arial") return "Liberation Sans";
    return QString::fromStdString(name);
}

// An index without a case here gives nothing, and toQColor then gives nothing too.
std::optional<QPalette::ColorRole> systemRole(int index) {
    switch (index) {
        case 5:
            return QPalette::Base;
        case 8:
            return QPalette::WindowText;
        case 12:
            return QPalette::Dark;
        case 15:
            return QPalette::Button;
        case 18:
            return QPalette::ButtonText;
        default:
            return std::nullopt;
    }
}

}  // namespace

int toPixels(platform::Twips twips) {
    // std::lround rounds halves away from zero, so 22.5 pixels becomes 23 and -22.5 becomes -23.
    return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel));
}

QRect toPixelRect(platform::Twips left, platform::Twips top, platform::Twips width,
                  platform::Twips height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QFont toQFont(const platform::Font& font) {
    QFont result(familyFor(font.name));
    result.setStyleHint(font.name == "Courier" || font.name == "Courier New" ? QFont::Monospace
                                                                             : QFont::AnyStyle);
    // A size of zero or less falls back to 8.25 points.
    result.setPointSizeF(font.size > 0 ? font.size : 8.25);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

std::optional<QColor> toQColor(platform::Color color) {
    if ((color & kSystemColorFlag) != 0) {
        const auto role = systemRole(static_cast<int>(color & 0xFF));
        if (!role) return std::nullopt;
        return QApplication::palette().color(*role);
    }
    // The low byte is red, the next green, the next blue: 0x0000FF gives (255, 0, 0) and 0xFF0000
    // gives (0, 0, 255).
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void setPaletteColor(QPalette& palette, QPalette::ColorRole role, platform::Color color) {
    if (const auto resolved = toQColor(color)) palette.setColor(role, *resolved);
}

QImage toQImage(const platform::PicturePtr& picture) {
    // The pixel count is multiplied in std::size_t, so a large width and height cannot overflow
    // int before the comparison.
    if (!picture || picture->width <= 0 || picture->height <= 0 ||
        picture->argb.size() < static_cast<std::size_t>(picture->width) * picture->height)
        return {};
    // The image reads the model's pixels where they are, and holds the picture
    // until its last copy is gone.
    auto* holder = new platform::PicturePtr(picture);
    return QImage(
        reinterpret_cast<const uchar*>(picture->argb.data()), picture->width, picture->height,
        static_cast<qsizetype>(picture->width) * 4, QImage::Format_ARGB32,
        [](void* held) { delete static_cast<platform::PicturePtr*>(held); }, holder);
}

std::optional<Qt::CursorShape> toCursorShape(platform::MousePointer pointer) {
    switch (pointer) {
        case platform::MousePointer::Arrow:
            return Qt::ArrowCursor;
        case platform::MousePointer::Hourglass:
            return Qt::WaitCursor;
        case platform::MousePointer::Default:
            break;
    }
    // Default gives nothing, which ControlView::apply turns into unsetCursor.
    return std::nullopt;
}

}  // namespace qtfront
