#pragma once

#include <QStyledItemDelegate>
#include <vector>

namespace qtfront {

// The model role that holds a list row with its TABs (line breaks show as blanks).
inline constexpr int kTabbedTextRole = Qt::UserRole + 1;

// Where the pieces of a row between its TABs start, in pixels from the text's
// left edge: each TAB moves on to the next standard tab stop of a list box,
// every eight average character widths of its font.
std::vector<int> tabbedPieceStarts(const QString& row, const QFontMetrics& metrics);

// Paints list box rows so that their TAB-separated columns stand at the
// standard tab stops, whatever the font's exact glyph widths.
class TabStopDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace qtfront
