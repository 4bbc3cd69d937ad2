#include "QtOptionsWindow.h"

#include <QPointer>

#include "GameWindow.h"
#include "LanguageChooser.h"
#include "StatisticText.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cmath>

namespace zandor {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kDesignWidth = 800;
constexpr int kEnter = 13;

QString qs(const std::string& s) { return QString::fromStdString(s); }

void colour(QWidget* w, const TextStyle& style, QPalette::ColorRole text, QPalette::ColorRole back)
{
    QPalette p = w->palette();
    p.setColor(text, QColor::fromRgb(style.colour));
    if (style.background != TextStyle::kNoBackground) {
        p.setColor(back, QColor::fromRgb(style.background));
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

QtOptionsWindow::QtOptionsWindow(OptionsWindow& model, GameWindow& main, SettingsStore* languageStore)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      model_(model), main_(main)
{
    const QRectF design = main.designArea();
    if (design.width() > 0)
        scale_ = design.width() / kDesignWidth;
    setWindowModality(Qt::WindowModal); // the game window takes no input meanwhile
    setAttribute(Qt::WA_DeleteOnClose, false);

    for (Control& c : model_.tree.controls()) {
        QWidget* parent = c.parent() ? byControl_.at(c.parent()) : this;
        QWidget* w = make(c, parent);
        widgets_.emplace_back(&c, w);
        byControl_[&c] = w;
    }
    const Place& place = model_.place;
    QSize size = pixels({0, 0, place.width, place.height}).size();
    if (languageStore) {
        // The language row under the designed window, in the window's own font.
        const QFont font = fontOf(TextStyle{FontRole::Sans, 8.25, false, 0, Align::Left, false});
        auto* chooser = new LanguageChooser(*languageStore, font, this);
        const int margin = pixels({0, 0, 120, 0}).width();
        const int row = std::max(chooser->sizeHint().height(), pixels({0, 0, 0, 360}).height());
        chooser->setGeometry(margin, size.height(), size.width() - 2 * margin, row);
        size.rheight() += row + margin / 2;
    }
    setFixedSize(size);

    // Placed as designed from the corner of the game's picture, within the screen.
    QPoint corner = main.mapToGlobal(design.topLeft().toPoint()) +
                    QPoint(int(std::lround(place.left / kTwipsPerPixel * scale_)),
                           int(std::lround(place.top / kTwipsPerPixel * scale_)));
    if (const QScreen* screen = main.screen()) {
        const QRect room = screen->availableGeometry();
        corner.setX(std::max(room.left(), std::min(corner.x(), room.right() - width())));
        corner.setY(std::max(room.top(), std::min(corner.y(), room.bottom() - height())));
    }
    move(corner);
    // The large mode is one click away: its pictures are made meanwhile.
    if (const QScreen* screen = main.screen())
        main.renderAheadLater(screen->size() * main.devicePixelRatioF());

    syncLater_.setSingleShot(true);
    connect(&syncLater_, &QTimer::timeout, this, [this] {
        if (model_.loaded)
            sync();
    });
    model_.tree.onChange = [this](const Control&) { syncLater_.start(0); };
    sync();
}

QtOptionsWindow::~QtOptionsWindow()
{
    model_.tree.onChange = nullptr;
    main_.forgetAhead();
}

QRect QtOptionsWindow::pixels(const Place& t) const
{
    const auto px = [this](int twips) { return int(std::lround(twips / kTwipsPerPixel * scale_)); };
    return QRect(px(t.left), px(t.top), px(t.width), px(t.height));
}

QFont QtOptionsWindow::fontOf(const TextStyle& style) const
{
    QFont f = main_.fonts().font(style);
    f.setPixelSize(std::max(1, int(std::lround(style.points * 96.0 / 72.0 * scale_))));
    return f;
}

QWidget* QtOptionsWindow::make(Control& c, QWidget* parent)
{
    QWidget* w = nullptr;
    const QFont font = fontOf(c.style());
    switch (c.kind()) {
    case ControlKind::Frame:
        w = new QGroupBox(parent);
        break;
    case ControlKind::Option: {
        auto* option = new QRadioButton(parent);
        // The caption close to its button, as the designed widths expect; the
        // button as large as the scaled text.
        option->setStyleSheet(QStringLiteral("QRadioButton { spacing: %1px; } QRadioButton::indicator { width: %2px; "
                                             "height: %2px; }")
                                  .arg(std::lround(3 * scale_))
                                  .arg(std::lround(13 * scale_)));
        // Every option is a stop of Tab, and the arrows move the focus over a
        // group without choosing (a player slot switched by moving over it
        // would take its credit with it): Space or Enter chooses. The model
        // decides which option is selected, so Qt keeps none exclusive.
        option->setAutoExclusive(false);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, &c] { forward([&c] { c.click(); }); });
        w = option;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        button->installEventFilter(this); // Enter presses the button that has the focus
        connect(button, &QPushButton::clicked, this, [this, &c] { forward([&c] { c.click(); }); });
        w = button;
        break;
    }
    case ControlKind::TextBox:
        if (c.text().find('\n') != std::string::npos) {
            // A note of several lines, for reading.
            auto* note = new QPlainTextEdit(parent);
            note->setReadOnly(true);
            note->setFocusPolicy(Qt::NoFocus);
            note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            note->setFrameShape(QFrame::NoFrame);
            note->document()->setDocumentMargin(std::max(1.0, 2 * scale_));
            colour(note, c.style(), QPalette::Text, QPalette::Base);
            w = note;
        } else {
            auto* line = new QLineEdit(parent);
            line->installEventFilter(this); // typed keys reach the model first
            connect(line, &QLineEdit::textEdited, this,
                    [&c](const QString& text) { c.setText(text.toStdString()); });
            w = line;
        }
        break;
    default: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        colour(label, c.style(), QPalette::WindowText, QPalette::Window);
        w = label;
        break;
    }
    }
    w->setObjectName(qs(c.name()) + (c.index() || c.kind() == ControlKind::Option ? QString::number(c.index()) : QString()));
    w->setFont(font);
    w->setGeometry(pixels(c.place()));
    return w;
}

QWidget* QtOptionsWindow::widgetOf(const Control& control) const
{
    const auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : it->second;
}

void QtOptionsWindow::syncOne(const Control& c, QWidget* w)
{
    const QString text = qs(c.text());
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        frame->setTitle(text);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        option->setText(text);
        // Named for a screen reader while it shows no word (the win counter's).
        option->setAccessibleName(text.trimmed().isEmpty() ? qs(c.tag()) : QString());
        if (option->isChecked() != c.value()) {
            // The model decides which option is selected, none included.
            const QSignalBlocker quiet(option);
            option->setChecked(c.value());
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        button->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (line->text() != text)
            line->setText(text);
    } else if (auto* note = qobject_cast<QPlainTextEdit*>(w)) {
        if (note->toPlainText() != text)
            note->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // A statistic's number stands apart from its words, at the label's
        // right edge, so that the numbers of the statistics form one column.
        auto* number = label->findChild<QLabel*>(QStringLiteral("number"), Qt::FindDirectChildrenOnly);
        const auto statistic = StatisticText::split(c.text());
        if (statistic && !number) {
            number = new QLabel(label);
            number->setObjectName(QStringLiteral("number"));
            number->setTextFormat(Qt::PlainText);
            number->setAlignment(Qt::AlignRight | Qt::AlignTop);
            number->setGeometry(label->rect());
            number->show();
        }
        label->setText(statistic ? qs(statistic->words) : text);
        if (number)
            number->setText(statistic ? qs(statistic->number) : QString());
    }
    w->setVisible(c.visible());
    w->setEnabled(c.enabled());
}

void QtOptionsWindow::sync()
{
    syncLater_.stop();
    setWindowTitle(qs(model_.caption));
    for (const auto& [control, widget] : widgets_)
        syncOne(*control, widget);
    if (model_.focusRequests != focusSeen_) {
        focusSeen_ = model_.focusRequests;
        if (QWidget* w = model_.focus ? widgetOf(*model_.focus) : nullptr)
            w->setFocus(Qt::OtherFocusReason);
    }
}

void QtOptionsWindow::forward(const std::function<void()>& call)
{
    // The handler may wait (a message box) and close this window meanwhile.
    main_.toGame([self = QPointer<QtOptionsWindow>(this), call] {
        call();
        if (self && self->model_.loaded)
            self->sync();
    });
}

void QtOptionsWindow::closeEvent(QCloseEvent* event)
{
    // The program is ending (its windows are closed as it quits): let it.
    if (!event->spontaneous())
        return;
    // The close box: the model's close event decides, and hides the window.
    event->ignore();
    if (model_.loaded)
        forward([this] { model_.queryUnload(); });
}

void QtOptionsWindow::reject()
{
    if (model_.loaded)
        forward([this] { model_.queryUnload(); });
}

bool QtOptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option && key->key() == Qt::Key_Space && option->isChecked())
        return true; // chosen already: Space does not take it back
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        if (!enter)
            return false;
        if (qobject_cast<QRadioButton*>(button) && button->isChecked())
            return true; // chosen already
        button->click();
        return true;
    }
    if (!qobject_cast<QLineEdit*>(watched))
        return false;
    const QString text = key->text();
    int code = enter ? kEnter : text.size() == 1 ? text.at(0).unicode() : 0;
    if (code == 0)
        return false; // not a typed character: the box handles it (arrows, erasing)
    for (const auto& [control, widget] : widgets_) {
        if (widget == watched) {
            forward([control = control, &code] { control->keyPress(code); });
            break;
        }
    }
    return code == 0; // swallowed by the model
}

} // namespace zandor
