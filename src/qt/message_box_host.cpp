/*
 * Shows a platform message box request as a modal QMessageBox over the active window and maps the
 * answer back. The request's icon maps one to one, None to no icon; only YesNo gives Yes and No
 * buttons, every other button set gives a single OK. afterClose, when set, runs after the box
 * closes and before the result returns.
 */
#include "qt/message_box_host.h"

#include <QApplication>
#include <QMessageBox>

#include "qt/text_conversion.h"

namespace qtfront {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    // None, and any value not listed above, gives a box without an icon.
    return QMessageBox::NoIcon;
}

}  // namespace

MsgResult QtMessageBoxHost::show(const platform::MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MsgButtons::YesNo;
    QMessageBox box(toQtIcon(request.icon), toQString(request.title), toDisplayText(request.prompt),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text, so a prompt that looks like markup is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int answer = box.exec();
    // Runs for every answer, also when the box was closed with Escape.
    if (afterClose) afterClose();
    // A box with only OK answers OK however it was closed.
    if (!yesNo) return MsgResult::OK;
    // Any answer other than Yes counts as No.
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

}  // namespace qtfront
