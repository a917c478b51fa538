// Text boxes: a QLineEdit, or a QPlainTextEdit when multi-line.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <utility>

#include "platform/forms/controls.h"
#include "qt/control_view_factory.h"
#include "qt/multi_line_edit.h"
#include "qt/simple_widgets.h"
#include "qt/text_conversion.h"

namespace qtfront {

using platform::Alignment;
using platform::Property;
using platform::ScrollBars;

namespace {

Qt::Alignment toQtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

class TextBoxView final : public ControlView {
  public:
    TextBoxView(FormView& form, platform::TextBox& box, QWidget* parent)
        : ControlView(form, box), box_(box) {
        if (box.multiLine())
            buildMultiLine(parent);
        else
            buildSingleLine(parent);
        auto* clicks = new ClickFilter(line_ ? static_cast<QWidget*>(line_)
                                             : static_cast<QWidget*>(plain_->viewport()));
        clicks->onClick = [this] { fromUser([this] { box_.userClick(); }); };
        catchUpBeforeInput(widget());
        if (plain_) catchUpBeforeInput(plain_->viewport());
    }

    QWidget* widget() const override {
        return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
    }
    QWidget* focusWidget() const override { return widget(); }

    void apply(Property property, int index) override {
        switch (property) {
            case Property::Text:
                if (heldBack()) {
                    holdText();
                } else if (std::exchange(textWaits_, false)) {
                    show(modelText());
                    applySelection();
                } else if (applyText()) {
                    // A text the user typed is in the widget already: its caret stays.
                    applySelection();
                }
                break;
            case Property::Locked:
                applyLocked();
                break;
            case Property::Selection:
                if (heldBack())
                    hold(property);
                else
                    applySelection();
                break;
            default:
                ControlView::apply(property, index);
        }
    }

  protected:
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

    void applyOwn() override {
        const Qt::Alignment alignment = toQtAlignment(box_.alignment());
        if (line_) {
            line_->setAlignment(alignment | Qt::AlignVCenter);
        } else if (plain_) {
            QTextOption option = plain_->document()->defaultTextOption();
            option.setAlignment(alignment);
            plain_->document()->setDefaultTextOption(option);
            const ScrollBars bars = box_.scrollBars();
            const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
            const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
            plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
            plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
            plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap
                                               : QPlainTextEdit::WidgetWidth);
        }
        applyText();
        applyLocked();
        applySelection();
    }

  private:
    void buildSingleLine(QWidget* parent) {
        line_ = new QLineEdit(parent);
        QObject::connect(line_, &QLineEdit::textEdited, line_, [this] { userTyped(); });
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_,
                         [this] { reportSelection(); });
        QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] { reportSelection(); });
    }

    void buildMultiLine(QWidget* parent) {
        plain_ = new MultiLineEdit(parent);
        plain_->setTabChangesFocus(true);
        QObject::connect(plain_, &QPlainTextEdit::textChanged, plain_, [this] { userTyped(); });
        QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, plain_,
                         [this] { reportSelection(); });
        QObject::connect(plain_, &QPlainTextEdit::selectionChanged, plain_,
                         [this] { reportSelection(); });
    }

    // The widget's text in the model's form.
    std::string widgetText() const {
        return line_ ? fromQString(line_->text()) : fromDisplayText(plain_->text());
    }

    void userTyped() {
        if (detached()) return;
        std::string text;
        if (plain_) {
            // The text is built once: a box may hold a line of megabytes.
            const QString shown = plain_->text();
            plain_->breakLinesFor(shown);
            text = fromDisplayText(shown);
        } else {
            text = fromQString(line_->text());
        }
        if (text == box_.text()) return;
        fromUser([&] { box_.userEdit(std::move(text)); }, [this] { reportSelection(); });
    }

    // Tells the model where the caret and the selection are, in its own positions.
    void reportSelection() {
        if (detached()) return;
        int anchor = 0, position = 0;
        if (line_) {
            position = line_->cursorPosition();
            anchor = line_->hasSelectedText()
                         ? (line_->selectionStart() == position ? line_->selectionEnd()
                                                                : line_->selectionStart())
                         : position;
        } else {
            const QTextCursor cursor = plain_->textCursor();
            anchor = plain_->textPosition(cursor.anchor());
            position = plain_->textPosition(cursor.position());
        }
        const std::string& text = box_.text();
        if (widgetText() != text) return;  // the text change is still on its way to the model
        const int start =
            line_ ? std::min(anchor, position) : modelPosition(text, std::min(anchor, position));
        const int end =
            line_ ? std::max(anchor, position) : modelPosition(text, std::max(anchor, position));
        box_.userSelect(start, end - start);
    }

    // The model's text as the widget shows it.
    QString modelText() const {
        return line_ ? toQString(box_.text()) : toDisplayText(box_.text());
    }

    QString shownText() const { return line_ ? line_->text() : plain_->text(); }

    // True when the widget showed another text.
    bool applyText() {
        if (!line_ && !plain_) return false;
        const QString text = modelText();
        if (shownText() == text) return false;
        show(text);
        return true;
    }

    // The caret, the scroll position and the undo steps start afresh, also when
    // the widget shows that text already.
    void show(const QString& text) {
        if (line_) {
            const QSignalBlocker blocker(line_);
            line_->setText(text);
        } else if (plain_) {
            const QSignalBlocker blocker(plain_);
            plain_->replaceText(text);
        }
    }

    // While the window's painting is held back, a new text waits: laying it out
    // at every change costs far more than the change. Once a change would have
    // given the widget a text it does not show, the widget takes the model's
    // text when the window paints or the user's input reaches it, anew also
    // when the text has changed back meanwhile: the caret, the scroll position
    // and the undo steps start afresh, as at every change before.
    void holdText() {
        if (textWaits_ || shownText() == modelText()) return;
        textWaits_ = true;
        hold(Property::Text);
    }

    void applyLocked() {
        const bool locked = box_.locked();
        if (line_) {
            line_->setReadOnly(locked);
        } else if (plain_) {
            plain_->setReadOnly(locked);
            if (locked)
                plain_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                Qt::TextSelectableByKeyboard);
        }
        if (QWidget* w = widget())
            w->setFocusPolicy(box_.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    void applySelection() {
        const std::string& text = box_.text();
        const int start = box_.selStart();
        const int end = start + box_.selLength();
        if (line_) {
            const QSignalBlocker blocker(line_);
            if (end > start)
                line_->setSelection(start, end - start);
            else
                line_->setCursorPosition(start);
        } else if (plain_) {
            QTextCursor cursor = plain_->textCursor();
            const int anchor = plain_->documentPosition(displayPosition(text, start));
            const int position = plain_->documentPosition(displayPosition(text, end));
            if (cursor.anchor() == anchor && cursor.position() == position) return;
            const QSignalBlocker blocker(plain_);
            cursor.setPosition(anchor);
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            plain_->setTextCursor(cursor);
            plain_->ensureCursorVisible();
        }
    }

    platform::TextBox& box_;
    QPointer<QLineEdit> line_;
    QPointer<MultiLineEdit> plain_;
    bool textWaits_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeTextBoxView(FormView& form, platform::TextBox& box,
                                             QWidget* parent) {
    return std::make_unique<TextBoxView>(form, box, parent);
}

}  // namespace qtfront
