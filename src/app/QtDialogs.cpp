#include "QtDialogs.h"

#include <QMessageBox>

namespace zandor {

namespace {
// The game ends the lines of its messages with carriage returns, as the
// desktop's message boxes take them; a Qt label breaks lines at line feeds.
QString boxText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
} // namespace

void QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon)
{
    const QMessageBox::Icon shown = icon == MessageIcon::Warning    ? QMessageBox::Warning
                                    : icon == MessageIcon::Question ? QMessageBox::Question
                                                                    : QMessageBox::Information;
    QMessageBox box(shown, QString::fromStdString(title), boxText(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), boxText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace zandor
