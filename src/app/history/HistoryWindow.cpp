#include "HistoryWindow.h"

#include "CreditChart.h"
#include "GameDetail.h"
#include "HistoryText.h"
#include "lifecycle/GameHistory.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zandor {

namespace {
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x24, 0x1b, 0x34));
    p.setColor(QPalette::WindowText, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Base, QColor(0x1a, 0x13, 0x27));
    p.setColor(QPalette::AlternateBase, QColor(0x2a, 0x20, 0x3c));
    p.setColor(QPalette::Text, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Button, QColor(0x3a, 0x2c, 0x52));
    p.setColor(QPalette::ButtonText, QColor(0xf3, 0xea, 0xd8));
    p.setColor(QPalette::Highlight, QColor(0x8a, 0x63, 0x1c));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xfb, 0xf4, 0xe4));
    p.setColor(QPalette::ToolTipText, QColor(0x20, 0x18, 0x2c));
    return p;
}
} // namespace

HistoryWindow::HistoryWindow(const HistoryWindowInput& input) : QDialog(input.parent)
{
    if (input.games) {
        const std::size_t n = std::min(input.games->size(), GameHistory::kKept);
        games_.assign(input.games->begin(), input.games->begin() + static_cast<std::ptrdiff_t>(n));
    }
    setWindowTitle(input.player.empty() ? QStringLiteral("Game history")
                                        : QStringLiteral("Game history \u2014 ") + QString::fromStdString(input.player));
    setPalette(darkPalette());
    setAutoFillBackground(true);

    list_ = new QListWidget;
    list_->setFixedWidth(250);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setAlternatingRowColors(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setMinimumHeight(10 * 36 + 4);
    const int count = static_cast<int>(games_.size());
    const int recalled = std::min<int>(count, GameHistory::kRecalled);
    for (int i = 0; i < recalled; ++i) {
        const GameRecord& g = games_[i];
        auto* item = new QListWidgetItem(QStringLiteral("%1   Game %2\n%3")
                                             .arg(history::timeOfDay(g.time))
                                             .arg(count - i)
                                             .arg(history::summary(g)));
        item->setSizeHint(QSize(230, 36));
        list_->addItem(item);
    }

    detail_ = new GameDetail(input);
    auto* scroll = new QScrollArea;
    scroll->setWidget(detail_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(580);
    scroll->setFocusPolicy(Qt::NoFocus);

    chart_ = new CreditChart(games_);
    chart_->setMinimumHeight(220);
    chart_->setFocusPolicy(Qt::NoFocus);

    auto* caption = new QLabel(recalled > 0 ? QStringLiteral("The last %1 games, newest first").arg(recalled)
                                            : QStringLiteral("No games yet"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Close)->setFocusPolicy(Qt::NoFocus);

    auto* left = new QVBoxLayout;
    left->addWidget(caption);
    left->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(scroll, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addWidget(chart_, 0);
    all->addWidget(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        detail_->setGame(row >= 0 && row < static_cast<int>(games_.size()) ? &games_[row] : nullptr,
                         static_cast<int>(games_.size()) - row);
        chart_->mark(row);
    });
    resize(900, 730);
    if (recalled > 0)
        list_->setCurrentRow(0);
    else
        detail_->setGame(nullptr, 0);
    list_->setFocus();
}

void HistoryWindow::show(int newest)
{
    if (newest >= 0 && newest < list_->count())
        list_->setCurrentRow(newest);
}

int HistoryWindow::shown() const { return list_->currentRow(); }

void HistoryWindow::keyPressEvent(QKeyEvent* e)
{
    // Left and right step through the games too: left to a newer one, right to an older one.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        show(shown() - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        show(shown() + 1);
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

} // namespace zandor
