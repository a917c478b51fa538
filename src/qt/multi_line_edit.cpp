/*
 * Keeps very long lines in a QPlainTextEdit as several paragraphs yet reads and copies them as the
 * one line. replaceText and insertLines cut each line longer than kLongLine into pieces of about
 * kPiece characters, preferring a cut just after a blank, and mark every piece after the first
 * with a block property; text() joins marked paragraphs with no line break. textPosition and
 * documentPosition convert between positions in the document and in that text, which copying
 * relies on; the key handlers keep Enter and deletions working across joins. Word wrap switches to
 * breaking anywhere while any run without blanks is longer than kLongestWord.
 */
#include "qt/multi_line_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <vector>

namespace qtfront {

namespace {

// No word is longer; a longer run is broken anywhere.
constexpr int kLongestWord = 1000;
// A piece ends at a blank this close before its cut, if there is one.
constexpr int kBlankSearch = 200;
// Marks a paragraph that continues the line of the paragraph before it.
constexpr int kContinuesLine = QTextFormat::UserProperty;

bool continuesLine(const QTextBlock& block) {
    return block.blockFormat().boolProperty(kContinuesLine);
}

QTextBlockFormat continuing(QTextBlockFormat format, bool continues) {
    if (continues)
        format.setProperty(kContinuesLine, true);
    else
        format.clearProperty(kContinuesLine);
    return format;
}

// Any whitespace, line breaks included, ends a run. E.g. 1000 letters in a row give false, 1001
// give true.
bool hasRunLongerThanAWord(QStringView text) {
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord) return true;
    }
    return false;
}

// One line as its paragraphs: itself, or pieces of about kPiece characters.
std::vector<QStringView> piecesOf(QStringView line) {
    // Lines of up to kLongLine characters stay whole; longer ones are cut repeatedly until the
    // rest is at most kPiece long.
    if (line.size() <= MultiLineEdit::kLongLine) return {line};
    std::vector<QStringView> pieces;
    while (line.size() > MultiLineEdit::kPiece) {
        qsizetype cut = MultiLineEdit::kPiece;
        // Looks back from the kPiece mark, over at most kBlankSearch characters, for a blank, and
        // cuts just after it, so the blank ends the earlier piece. E.g. a blank at index kPiece -
        // 10 gives a first piece of kPiece - 9 characters; with no blank the cut lands at exactly
        // kPiece.
        for (qsizetype at = cut; at > MultiLineEdit::kPiece - kBlankSearch; --at)
            if (line[at - 1] == u' ') {
                cut = at;
                break;
            }
        pieces.push_back(line.first(cut));
        line = line.sliced(cut);
    }
    pieces.push_back(line);
    return pieces;
}

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

QString MultiLineEdit::text() const {
    QString text;
    text.reserve(document()->characterCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // A line break goes only before a paragraph that starts a line of its own; pieces follow
        // each other directly.
        if (block != document()->begin() && !continuesLine(block)) text += u'\n';
        text += block.text();
    }
    // A line break within a paragraph (Shift+Enter) is a line break too.
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void MultiLineEdit::replaceText(const QString& text) {
    const bool longRun = hasRunLongerThanAWord(text);
    // With a long run, WrapAnywhere is set before the text arrives; the word-boundary mode is set
    // only after the text is in place.
    if (longRun) breakLines(QTextOption::WrapAnywhere);
    QString shown;
    // Room for one paragraph break per kPiece characters, plus one.
    shown.reserve(text.size() + text.size() / kPiece + 1);
    std::vector<int> continuingParagraphs;
    int paragraph = 0;
    // Splitting keeps empty lines, e.g. "a\n\nb" gives three lines and an empty text one empty
    // line.
    for (QStringView line : QStringView(text).split(u'\n')) {
        bool firstPiece = true;
        for (QStringView piece : piecesOf(line)) {
            if (paragraph > 0) shown += u'\n';
            // Paragraph numbers of pieces that continue a line; they are marked once the text is
            // in.
            if (!firstPiece) continuingParagraphs.push_back(paragraph);
            shown += piece;
            firstPiece = false;
            ++paragraph;
        }
    }
    // When no line was cut, the position conversions skip their scan.
    hasPieces_ = !continuingParagraphs.empty();
    // Undo is off while text and marks go in, so none of it becomes an undo step.
    document()->setUndoRedoEnabled(false);
    setPlainText(shown);
    // One edit for all the marks: the widget follows once, not at every mark.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (int number : continuingParagraphs) {
        cursor.setPosition(document()->findBlockByNumber(number).position());
        cursor.setBlockFormat(continuing(cursor.blockFormat(), true));
    }
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
    if (!longRun) breakLines(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineEdit::breakLinesFor(const QString& text) {
    breakLines(hasRunLongerThanAWord(text) ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MultiLineEdit::breakLines(QTextOption::WrapMode mode) {
    // Set only when different, since setting the mode makes the widget lay the text out again.
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

// Each join between pieces is a position of the document that the text lacks.
int MultiLineEdit::textPosition(int documentPosition) const {
    // Every paragraph before and including the one holding the position counts. E.g. pieces "ab"
    // and "cd" sit at document 0..1 and 3..4; document 3 has one join before it and is text
    // position 2.
    if (!hasPieces_) return documentPosition;
    const int paragraphStart = document()->findBlock(documentPosition).position();
    int joins = 0;
    for (QTextBlock block = document()->begin().next();
         block.isValid() && block.position() <= paragraphStart; block = block.next())
        if (continuesLine(block)) ++joins;
    return documentPosition - joins;
}

// Walks the paragraphs, keeping each one's start in the text. With pieces "ab" and "cd", text
// position 2 maps to document 2, the end of "ab", and text 3 maps to document 4.
int MultiLineEdit::documentPosition(int textPosition) const {
    if (!hasPieces_) return textPosition;
    int joins = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && continuesLine(block)) ++joins;
        const int start = block.position() - joins;
        if (textPosition < start + block.length())
            return block.position() + std::max(0, textPosition - start);
    }
    // A position past the end of the text gives the document's last position.
    return document()->characterCount() - 1;
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        // Backspace and Delete at a join are handled first, and then nothing else happens.
        if (deleteAcrossJoin(event)) return;
        // A new line in a piece: the paragraph after it starts a line of its own.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        QTextCursor cursor = textCursor();
        // insertBlock copies the current paragraph's format, so the mark is cleared explicitly;
        // otherwise the new paragraph would still join the line. Shift+Enter goes to the base
        // handler, which breaks the line inside the paragraph.
        if (enter && !(event->modifiers() & Qt::ShiftModifier) && continuesLine(cursor.block())) {
            cursor.insertBlock(continuing(cursor.blockFormat(), false));
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Backspace at the start of a piece and Delete at the end of one delete the
// character beyond the join, as they would in the one line.
bool MultiLineEdit::deleteAcrossJoin(QKeyEvent* event) {
    // Only bare keys are handled; keypad keys count as bare.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) return false;
    const auto joinBefore = [&] { return cursor.atBlockStart() && continuesLine(cursor.block()); };
    const auto joinAfter = [&] {
        return cursor.atBlockEnd() && cursor.block().next().isValid() &&
               continuesLine(cursor.block().next());
    };
    if (event->key() == Qt::Key_Backspace && joinBefore()) {
        // Steps back over empty pieces in a row, then deletes the character before. E.g. pieces
        // "ab" and "cd" with the cursor before "c" leave "a" and "cd".
        while (joinBefore() && cursor.movePosition(QTextCursor::PreviousCharacter)) {
        }
        cursor.deletePreviousChar();
    } else if (event->key() == Qt::Key_Delete && joinAfter()) {
        // Steps forward over empty pieces, then deletes the next character, the mirror of
        // Backspace.
        while (joinAfter() && cursor.movePosition(QTextCursor::NextCharacter)) {
        }
        cursor.deleteChar();
    } else {
        return false;
    }
    setTextCursor(cursor);
    return true;
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    // Read-only widgets and data without text get the base behaviour.
    if (isReadOnly() || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    QString text = source->text();
    // CRLF first, then lone CRs, so every line ending becomes a single LF and one CRLF gives one
    // break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // Pasting can only switch wrapping to WrapAnywhere here; it never switches back.
    if (hasRunLongerThanAWord(text)) breakLines(QTextOption::WrapAnywhere);
    QTextCursor cursor = textCursor();
    // One edit block makes the whole paste a single undo step, the removal of the selection
    // included.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertLines(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineEdit::insertLines(QTextCursor& cursor, const QString& text) {
    bool firstLine = true;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Each later line starts a paragraph of its own, with the mark cleared from the copied
        // format.
        if (!firstLine) cursor.insertBlock(continuing(cursor.blockFormat(), false));
        bool firstPiece = true;
        for (QStringView piece : piecesOf(line)) {
            if (!firstPiece) {
                // Every piece after the first continues the line, and from now on the conversions
                // scan for joins.
                cursor.insertBlock(continuing(cursor.blockFormat(), true));
                hasPieces_ = true;
            }
            cursor.insertText(piece.toString());
            firstPiece = false;
        }
        firstLine = false;
    }
}

QMimeData* MultiLineEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    // Selection ends are turned into text positions, so the copied text has no breaks at joins.
    // E.g. selecting document 1..4 over "ab" and "cd" copies text 1..3, "bc".
    const int from = textPosition(cursor.selectionStart());
    const int to = textPosition(cursor.selectionEnd());
    auto* data = new QMimeData;
    data->setText(text().mid(from, to - from));
    return data;
}

}  // namespace qtfront
