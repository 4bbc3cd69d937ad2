#include "QtDialogs.h"

#include "StartupTrace.h"

#include <QMessageBox>

namespace zandor {

void QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon)
{
    const QMessageBox::Icon shown = icon == MessageIcon::Warning    ? QMessageBox::Warning
                                    : icon == MessageIcon::Question ? QMessageBox::Question
                                                                    : QMessageBox::Information;
    QMessageBox box(shown, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, parent_);
    StartupTrace::mark("message", text);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    StartupTrace::mark("question", text);
    return box.exec() == QMessageBox::Yes;
}

} // namespace zandor
