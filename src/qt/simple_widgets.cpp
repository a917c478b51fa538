/*
 * Provides small widgets and event filters that show a picture control's image or report clicks
 * and input. WidgetPicture holds either a ready QImage or the control's lazy picture, and converts
 * the lazy one only when image() is first called at paint time. PicturePanel and ImageWidget each
 * paint through one. ImageWidget, ClickLabel and ClickFilter pass left-button presses and releases
 * to pressed and released; released calls onClick only after a recorded press that ends inside the
 * widget. InputWatch calls beforeInput ahead of the listed input events.
 */
#include "qt/simple_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/controls.h"
#include "qt/appearance.h"

namespace qtfront {

void WidgetPicture::set(QImage image) {
    image_ = std::move(image);
    // Clearing later_ makes this image final, so image() will not replace it with a lazy picture.
    later_.reset();
}

void WidgetPicture::follow(const platform::PictureControl& control) {
    if (platform::LazyPicturePtr later = control.undrawnPicture()) {
        // The old image is dropped at once so it never shows in place of the new picture.
        image_ = QImage();
        later_ = std::move(later);
    } else {
        set(toQImage(control.picture()));
    }
}

const QImage& WidgetPicture::image() {
    // The first call converts the lazy picture, and set clears later_, so every later call returns
    // the cached image.
    if (later_) set(toQImage(later_->picture()));
    return image_;
}

PicturePanel::PicturePanel(QWidget* parent) : QFrame(parent) {}

void PicturePanel::setPicture(QImage picture) {
    picture_.set(std::move(picture));
    update();
}

void PicturePanel::showPictureOf(const platform::PictureControl& box) {
    picture_.follow(box);
    update();
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    if (const QImage& picture = picture_.image(); !picture.isNull()) {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), picture);
    }
    // The frame is painted after the picture, so its border lies over the image's edge.
    QFrame::paintEvent(event);
}

void ClickTracker::released(bool inside) {
    // pressed_ is cleared whether or not this counts as a click, so a later stray release cannot
    // fire onClick.
    const bool click = pressed_ && inside;
    pressed_ = false;
    if (click && onClick) onClick();
}

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::showPictureOf(const platform::PictureControl& image, bool stretch) {
    picture_.follow(image);
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    const QImage& picture = picture_.image();
    if (picture.isNull()) return;
    QPainter painter(this);
    // When stretched, the image is scaled smoothly to the whole widget; otherwise it is drawn at
    // its own size from the top left corner and clipped.
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
    } else {
        painter.drawImage(QPoint(0, 0), picture);
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) released(rect().contains(event->position().toPoint()));
}

// Parenting the filter to the watched widget ties the filter's lifetime to it.
ClickFilter::ClickFilter(QWidget* watched) : QObject(watched) {
    watched->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed();
    } else {
        const auto* widget = static_cast<QWidget*>(watched);
        released(widget->rect().contains(mouse->position().toPoint()));
    }
    // Returning false lets the watched widget still receive every mouse event.
    return false;
}

InputWatch::InputWatch(QWidget* watched) : QObject(watched) {
    watched->installEventFilter(this);
}

bool InputWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::InputMethodQuery:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::FocusIn:
        case QEvent::DragEnter:
        case QEvent::Drop:
            if (beforeInput) beforeInput();
            break;
        default:
            break;
    }
    // Watching never consumes an event, so the widget handles each one as usual.
    return false;
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) released(rect().contains(event->position().toPoint()));
}

}  // namespace qtfront
