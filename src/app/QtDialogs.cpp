#include "QtDialogs.h"

#include <QApplication>
#include "StartupTrace.h"

#include "core/Scheduler.h"

#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <memory>

namespace zandor {

namespace {
// The game ends the lines of its messages with carriage returns, as the
// desktop's message boxes take them; a Qt label breaks lines at line feeds.
QString shown(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
} // namespace

QWidget* QtDialogs::owner() const
{
    // Over the game's window the player is using (the options window, say).
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_;
}

void QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon)
{
    if (beforeShowing)
        beforeShowing();
    const QMessageBox::Icon kind = icon == MessageIcon::Warning    ? QMessageBox::Warning
                                  : icon == MessageIcon::Question ? QMessageBox::Question
                                  : icon == MessageIcon::None     ? QMessageBox::NoIcon
                                                                  : QMessageBox::Information;
    StartupTrace::mark("message", text);
    if (withoutDisplay) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    auto* box = new QMessageBox(kind, QString::fromStdString(title), shown(text), QMessageBox::Ok, owner());
    box->setTextFormat(Qt::PlainText);
    answer(box);
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title)
{
    if (withoutDisplay)
        return false;
    if (beforeShowing)
        beforeShowing();
    auto* box = new QMessageBox(QMessageBox::Question, QString::fromStdString(title), shown(text),
                                QMessageBox::Yes | QMessageBox::No, owner());
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    StartupTrace::mark("question", text);
    return answer(box) == QMessageBox::Yes;
}

int QtDialogs::answer(QMessageBox* box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    auto answered = std::make_shared<int>(-1);
    QObject::connect(box, &QMessageBox::finished, box, [answered, scheduler = scheduler_](int result) {
        *answered = result < 0 ? 0 : result;
        if (scheduler)
            scheduler->wake();
    });
    box->show();
    if (!scheduler_)
        return -1;
    // A handler stopped at this wait (the game ended) takes its box with it.
    struct Close {
        QPointer<QMessageBox> box;
        ~Close()
        {
            if (box)
                box->close();
        }
    } close{box};
    scheduler_->waitFor([answered] { return *answered >= 0; });
    return *answered;
}

} // namespace zandor
