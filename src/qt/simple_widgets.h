#pragma once

// Small widgets that paint a form picture or pass a mouse click or input on.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/forms/types.h"

namespace platform {
class PictureControl;
}

namespace qtfront {

// A widget's picture: an image, or a picture that the widget draws when it
// first paints, so that what is never shown is never drawn.
class WidgetPicture {
  public:
    void set(QImage image);
    // The control's picture, drawn at the first paint when the control holds
    // it to be drawn later.
    void follow(const platform::PictureControl& control);
    // The image to paint: a picture still to be drawn is drawn now.
    const QImage& image();

  private:
    QImage image_;
    platform::LazyPicturePtr later_;
};

// A form's client area or a picture box: its picture at the top left, unscaled.
class PicturePanel : public QFrame {
  public:
    explicit PicturePanel(QWidget* parent = nullptr);
    void setPicture(QImage picture);
    void showPictureOf(const platform::PictureControl& box);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    WidgetPicture picture_;
};

// Reports a click: a press and a release inside the widget.
class ClickTracker {
  public:
    std::function<void()> onClick;

  protected:
    void pressed() { pressed_ = true; }
    void released(bool inside);

  private:
    bool pressed_ = false;
};

// An image control: its picture stretched or unscaled; without one an invisible
// click area.
class ImageWidget : public QWidget, public ClickTracker {
  public:
    explicit ImageWidget(QWidget* parent = nullptr);
    void showPictureOf(const platform::PictureControl& image, bool stretch);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    WidgetPicture picture_;
    bool stretch_ = false;
};

// Watches a widget for clicks (press and release inside it) and lets every
// event go on to the widget.
class ClickFilter : public QObject, public ClickTracker {
  public:
    explicit ClickFilter(QWidget* watched);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Runs `beforeInput` before the user's input (a key, a mouse button, the
// wheel, the focus, a drop) reaches a widget, and lets the input go on.
class InputWatch : public QObject {
  public:
    explicit InputWatch(QWidget* watched);
    std::function<void()> beforeInput;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class ClickLabel : public QLabel, public ClickTracker {
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace qtfront
