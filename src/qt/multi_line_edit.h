#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace qtfront {

// The widget of a multi-line text box, quick with texts of any size.
//
// Qt lays out a paragraph as a whole, at every change of it: a line of
// megabytes would take seconds to show and again at every key. A line longer
// than kLongLine characters is therefore held as paragraphs of about kPiece
// characters, each but the first marked as continuing the line before it.
// The box's text, caret positions, Enter, deleting across a join, pasting and
// copying treat the pieces as the one line they are.
//
// Breaking lines only at word ends costs time that grows with the square of a
// word's length: a text with a run longer than any word is broken anywhere.
class MultiLineEdit final : public QPlainTextEdit {
  public:
    static constexpr int kLongLine = 100000;
    static constexpr int kPiece = 10000;

    explicit MultiLineEdit(QWidget* parent);

    // The text, "\n" between lines. Replacing it forgets the undo steps.
    QString text() const;
    void replaceText(const QString& text);
    // After the user's edit: the way of breaking lines for the text as it is now
    // (the widget's text()).
    void breakLinesFor(const QString& text);

    // Between positions in text() and positions in the widget's document.
    int textPosition(int documentPosition) const;
    int documentPosition(int textPosition) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    void breakLines(QTextOption::WrapMode mode);
    // Inserts a text at the cursor, a long line in pieces.
    void insertLines(QTextCursor& cursor, const QString& text);
    bool deleteAcrossJoin(QKeyEvent* event);

    // Whether a line was ever cut into pieces since the text was last replaced.
    bool hasPieces_ = false;
};

}  // namespace qtfront
