// The lightest window Qt can put on the screen: 800 x 600, one colour and a
// word painted, nothing loaded. first-content.sh measured on it (APP=...) gives
// the floor that the toolkit itself sets on this machine for start -> content.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class Plain : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(20, 90, 40));
        p.setPen(Qt::white);
        p.drawText(20, 30, QStringLiteral("empty"));
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Plain window;
    window.resize(800, 600);
    window.move(0, 0);
    window.show();
    return app.exec();
}
